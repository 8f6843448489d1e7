#ifndef B_H	/* prevent multiple includes */
#define B_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef B_H */
