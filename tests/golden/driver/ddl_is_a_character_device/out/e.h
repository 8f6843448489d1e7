#ifndef E_H	/* prevent multiple includes */
#define E_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef E_H */
