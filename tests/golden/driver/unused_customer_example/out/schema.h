#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define CUSTOMER	""

/* record definition */
typedef struct {
	long cu_id;
	char cu_name[40];
	money_t cu_balance;
} customer_t;

/* field names */
#define CU_ID		(0)
#define CU_NAME		(1)
#define CU_BALANCE	(2)
#define CUFLDC		(3)

/* field definition list */
extern const vlfield_t cufldv[CUFLDC];

#endif	/* #ifndef SCHEMA_H */
