#ifndef _7_I	/* prevent multiple includes */
#define _7_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "7.h"

#endif	/* #ifndef _7_I */
