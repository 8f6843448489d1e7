#ifndef Z_H	/* prevent multiple includes */
#define Z_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef Z_H */
