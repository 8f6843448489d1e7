#ifndef S_H	/* prevent multiple includes */
#define S_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef S_H */
