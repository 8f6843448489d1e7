#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R00	"r00.dat"

/* record definition */
typedef struct {
	long k00_id;
	char k00_name[30];
	double k00_total;
} r00_t;

/* field names */
#define K00_ID		(0)
#define K00_NAME	(1)
#define K00_TOTAL	(2)
#define K00FLDC		(3)

/* field definition list */
extern const vlfield_t k00fldv[K00FLDC];

/* vorla name */
#define R01	"r01.dat"

/* record definition */
typedef struct {
	long k01_id;
	char k01_name[30];
	double k01_total;
} r01_t;

/* field names */
#define K01_ID		(0)
#define K01_NAME	(1)
#define K01_TOTAL	(2)
#define K01FLDC		(3)

/* field definition list */
extern const vlfield_t k01fldv[K01FLDC];

/* vorla name */
#define R02	"r02.dat"

/* record definition */
typedef struct {
	long k02_id;
	char k02_name[30];
	double k02_total;
} r02_t;

/* field names */
#define K02_ID		(0)
#define K02_NAME	(1)
#define K02_TOTAL	(2)
#define K02FLDC		(3)

/* field definition list */
extern const vlfield_t k02fldv[K02FLDC];

/* vorla name */
#define R03	"r03.dat"

/* record definition */
typedef struct {
	long k03_id;
	char k03_name[30];
	double k03_total;
} r03_t;

/* field names */
#define K03_ID		(0)
#define K03_NAME	(1)
#define K03_TOTAL	(2)
#define K03FLDC		(3)

/* field definition list */
extern const vlfield_t k03fldv[K03FLDC];

/* vorla name */
#define R04	"r04.dat"

/* record definition */
typedef struct {
	long k04_id;
	char k04_name[30];
	double k04_total;
} r04_t;

/* field names */
#define K04_ID		(0)
#define K04_NAME	(1)
#define K04_TOTAL	(2)
#define K04FLDC		(3)

/* field definition list */
extern const vlfield_t k04fldv[K04FLDC];

/* vorla name */
#define R05	"r05.dat"

/* record definition */
typedef struct {
	long k05_id;
	char k05_name[30];
	double k05_total;
} r05_t;

/* field names */
#define K05_ID		(0)
#define K05_NAME	(1)
#define K05_TOTAL	(2)
#define K05FLDC		(3)

/* field definition list */
extern const vlfield_t k05fldv[K05FLDC];

/* vorla name */
#define R06	"r06.dat"