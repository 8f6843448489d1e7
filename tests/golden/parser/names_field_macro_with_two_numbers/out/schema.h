#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define CUSTOMER	"cust.dat"

/* record definition */
typedef struct {
	long cu_id;
} customer_t;

/* field names */
#define CU_ID		(0)
#define CUFLDC		(1)

/* field definition list */
extern const vlfield_t cufldv[CUFLDC];

