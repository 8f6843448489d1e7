#ifndef _I	/* prevent multiple includes */
#define _I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include ".h"

#endif	/* #ifndef _I */
