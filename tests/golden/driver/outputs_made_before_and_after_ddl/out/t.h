#ifndef T_H	/* prevent multiple includes */
#define T_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef T_H */
