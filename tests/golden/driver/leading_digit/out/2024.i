#ifndef _2024_I	/* prevent multiple includes */
#define _2024_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "2024.h"

#endif	/* #ifndef _2024_I */
