#ifndef _2024_H	/* prevent multiple includes */
#define _2024_H

/* libray headers */
#include <vorla.h>

#endif	/* #ifndef _2024_H */
