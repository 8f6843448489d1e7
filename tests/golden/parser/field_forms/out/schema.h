#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define FORMS	"forms.dat"

/* record definition */
typedef struct {
	int a[10];
	short b;
	money_t c[2];
	date_t d;
	char e[NAMELEN];
	char f[32767];
	char g[7];
	void * h;
} forms_t;

/* field names */
#define A		(0)
#define B		(1)
#define C		(2)
#define D		(3)
#define E		(4)
#define F		(5)
#define G		(6)
#define H		(7)
#define AFLDC		(8)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

#endif	/* #ifndef SCHEMA_H */
