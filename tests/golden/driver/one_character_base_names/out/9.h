#ifndef _9_H	/* prevent multiple includes */
#define _9_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef _9_H */
