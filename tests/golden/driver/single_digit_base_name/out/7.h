#ifndef _7_H	/* prevent multiple includes */
#define _7_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef _7_H */
