#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define A	""

/* record definition */
typedef struct {
	int a1;
} a_t;

/* field names */
#define A1		(0)
#define A1FLDC		(1)

/* field definition list */
extern const vlfield_t a1fldv[A1FLDC];

/* vorla name */
#define B	""

/* record definition */
typedef struct {
	long b1;
} b_t;

/* field names */
#define B1		(0)
#define B1FLDC		(1)

/* field definition list */
extern const vlfield_t b1fldv[B1FLDC];

