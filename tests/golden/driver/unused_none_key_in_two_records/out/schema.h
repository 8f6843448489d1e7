#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	int r_no;
	int id;
} r_t;

/* field names */
#define R_NO		(0)
#define ID		(1)
#define RFLDC		(2)

/* field definition list */
extern const vlfield_t rfldv[RFLDC];

/* vorla name */
#define S	"s.dat"

/* record definition */
typedef struct {
	int s_no;
	int id;
} s_t;

/* field names */
#define S_NO		(0)
#define ID		(1)
#define SFLDC		(2)

/* field definition list */
extern const vlfield_t sfldv[SFLDC];

#endif	/* #ifndef SCHEMA_H */
