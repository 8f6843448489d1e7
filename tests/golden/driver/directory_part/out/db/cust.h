#ifndef CUST_H	/* prevent multiple includes */
#define CUST_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef CUST_H */
