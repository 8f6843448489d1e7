#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	""

/* record definition */
typedef struct {
	int a;
} r_t;

/* field names */
#define A		(0)
#define AFLDC		(1)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

/* vorla name */
#define S	""

/* record definition */
typedef struct {
	int b;
} s_t;

/* field names */
#define B		(0)
#define BFLDC		(1)

/* field definition list */
extern const vlfield_t bfldv[BFLDC];

#endif	/* #ifndef SCHEMA_H */
