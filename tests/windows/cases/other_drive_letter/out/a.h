#ifndef A_H	/* prevent multiple includes */
#define A_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef A_H */
