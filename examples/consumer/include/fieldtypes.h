/* What the application's schemas leave to it: the C type and the type code
 * of their user type, and a dimension. Include this before any generated
 * header or include file. */
#ifndef FIELDTYPES_H
#define FIELDTYPES_H

typedef long money_t;	/* the C type of t_money fields: an amount in cents */

enum { t_money = 100 };	/* the type code of t_money */

#define TEXT_LEN 30	/* the dimension of an order line's text, ol_text */

#endif
