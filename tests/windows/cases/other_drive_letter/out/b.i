#ifndef B_I	/* prevent multiple includes */
#define B_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "b.h"

#endif	/* #ifndef B_I */
