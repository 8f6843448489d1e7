#ifndef CUST_I	/* prevent multiple includes */
#define CUST_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "cust.h"

#endif	/* #ifndef CUST_I */
