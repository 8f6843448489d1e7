#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define A	"a.dat"

/* record definition */
typedef struct {
	char a_text[NOTE];
} a_t;

/* field names */
#define A_TEXT		(0)
#define AFLDC		(1)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

