#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R1	"d1.dat"

/* record definition */
typedef struct {
	int a;
} r1_t;

/* field names */
#define A		(0)
#define AFLDC		(1)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

/* vorla name */
#define R50	"d50.dat"

/* record definition */
typedef struct {
	int b;
} r50_t;

/* field names */
#define B		(0)
#define BFLDC		(1)

/* field definition list */
extern const vlfield_t bfldv[BFLDC];

#endif	/* #ifndef SCHEMA_H */
