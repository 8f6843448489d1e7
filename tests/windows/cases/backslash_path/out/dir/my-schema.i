#ifndef MY_SCHEMA_I	/* prevent multiple includes */
#define MY_SCHEMA_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "my-schema.h"

#endif	/* #ifndef MY_SCHEMA_I */
