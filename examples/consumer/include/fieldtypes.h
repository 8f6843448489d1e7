/* The application's own field types, used by its schemas: include this
 * before any generated header. */
#ifndef FIELDTYPES_H
#define FIELDTYPES_H

typedef long money_t;	/* an amount in cents */

enum { t_money = 100 };	/* type code of money_t fields */

#define TEXT_LEN 30	/* length of an order line's text */

#endif
