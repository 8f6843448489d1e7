#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	int a;
	int b;
	int d;
} r_t;

/* field names */
#define A		(0)
#define B		(1)
#define D		(2)
#define AFLDC		(3)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

#endif	/* #ifndef SCHEMA_H */
