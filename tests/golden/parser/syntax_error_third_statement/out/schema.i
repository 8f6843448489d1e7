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
const vlfield_t a1fldv[] = {
	{offsetof(a_t, a1),
	 sizeofm(a_t, a1),
	 t_int,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t b1fldv[] = {
	{offsetof(b_t, b1),
	 sizeofm(b_t, b1),
	 t_long,
	 0,
	 ""
	},
};

