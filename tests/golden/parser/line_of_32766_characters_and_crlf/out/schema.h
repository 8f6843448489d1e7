#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	int id;
	char name[40];
} r_t;

/* field names */
#define ID		(0)
#define NAME		(1)
#define IDFLDC		(2)

/* field definition list */
extern const vlfield_t idfldv[IDFLDC];

#endif	/* #ifndef SCHEMA_H */
