#ifndef E_I	/* prevent multiple includes */
#define E_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "e.h"

#endif	/* #ifndef E_I */
