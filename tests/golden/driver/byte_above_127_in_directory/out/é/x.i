#ifndef X_I	/* prevent multiple includes */
#define X_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "x.h"

#endif	/* #ifndef X_I */
