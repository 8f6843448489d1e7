#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	int a;
} r_t;

/* field names */
#define A		(0)
#define AFLDC		(1)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

#endif	/* #ifndef SCHEMA_H */
