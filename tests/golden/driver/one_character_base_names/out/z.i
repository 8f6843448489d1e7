#ifndef Z_I	/* prevent multiple includes */
#define Z_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "z.h"

#endif	/* #ifndef Z_I */
