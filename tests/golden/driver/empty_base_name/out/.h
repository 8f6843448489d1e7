#ifndef _H	/* prevent multiple includes */
#define _H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef _H */
