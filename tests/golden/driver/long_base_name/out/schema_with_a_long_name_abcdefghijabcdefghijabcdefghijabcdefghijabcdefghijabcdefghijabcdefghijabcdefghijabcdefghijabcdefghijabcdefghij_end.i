#ifndef SCHEMA_WITH_A_LONG_NAME_ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF_I	/* prevent multiple includes */
#define SCHEMA_WITH_A_LONG_NAME_ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "schema_with_a_long_name_abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghij_end.h"

#endif	/* #ifndef SCHEMA_WITH_A_LONG_NAME_ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEF_I */
