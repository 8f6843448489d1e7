#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define CUSTOMER	"cust.dat"

/* record definition */
typedef struct {
	long cu_id;
	char name[40];
} customer_t;

/* field names */
#define CU_ID		(0)
#define NAME		(1)
#define CUFLDC		(2)

/* field definition list */
extern const vlfield_t cufldv[CUFLDC];

/* vorla name */
#define SUPPLIER	"supp.dat"

/* record definition */
typedef struct {
	long su_id;
	char name[40];
} supplier_t;

/* field names */
#define SU_ID		(0)
#define NAME		(1)
#define SUFLDC		(2)

/* field definition list */
extern const vlfield_t sufldv[SUFLDC];

#endif	/* #ifndef SCHEMA_H */
