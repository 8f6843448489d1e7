#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	int k1;
	int k100;
} r_t;

/* field names */
#define K1		(0)
#define K100		(1)
#define K1FLDC		(2)

/* field definition list */
extern const vlfield_t k1fldv[K1FLDC];

#endif	/* #ifndef SCHEMA_H */
