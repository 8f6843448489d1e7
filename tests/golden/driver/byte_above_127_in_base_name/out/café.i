#ifndef CAF___I	/* prevent multiple includes */
#define CAF___I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "café.h"

#endif	/* #ifndef CAF___I */
