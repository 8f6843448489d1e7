#ifndef MY_SCHEMA_H	/* prevent multiple includes */
#define MY_SCHEMA_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef MY_SCHEMA_H */
