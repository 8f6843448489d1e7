#ifndef A_I	/* prevent multiple includes */
#define A_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "a.h"

#endif	/* #ifndef A_I */
