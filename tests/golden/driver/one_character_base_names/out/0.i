#ifndef _0_I	/* prevent multiple includes */
#define _0_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "0.h"

#endif	/* #ifndef _0_I */
