#ifndef SCHEMA_I	/* prevent multiple includes */
#define SCHEMA_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "schema.h"

/* field definition list */
const vlfield_t afldv[] = {
	{offsetof(a_t, a_text),
	 sizeofm(a_t, a_text),
	 t_string,
	 0,
	 ""
	},
};

