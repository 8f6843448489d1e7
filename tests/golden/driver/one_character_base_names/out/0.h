#ifndef _0_H	/* prevent multiple includes */
#define _0_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef _0_H */
