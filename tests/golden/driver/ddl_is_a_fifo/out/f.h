#ifndef F_H	/* prevent multiple includes */
#define F_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define F	"f.dat"

/* record definition */
typedef struct {
	int a;
} f_t;

/* field names */
#define A		(0)
#define AFLDC		(1)

/* field definition list */
extern const vlfield_t afldv[AFLDC];

#endif	/* #ifndef F_H */
