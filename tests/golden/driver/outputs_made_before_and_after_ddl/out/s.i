#ifndef S_I	/* prevent multiple includes */
#define S_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "s.h"

#endif	/* #ifndef S_I */
