#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define EMPLOYEE	"emp.dat"

/* record definition */
typedef struct {
	int empno;
	char name[NAMELEN];
	money_t pay[2];
} employee_t;

/* field names */
#define EMPNO		(0)
#define NAME		(1)
#define PAY		(2)
#define EMPNFLDC		(3)

/* field definition list */
extern const vlfield_t empnfldv[EMPNFLDC];

#endif	/* #ifndef SCHEMA_H */
