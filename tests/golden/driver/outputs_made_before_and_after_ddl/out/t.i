#ifndef T_I	/* prevent multiple includes */
#define T_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "t.h"

#endif	/* #ifndef T_I */
