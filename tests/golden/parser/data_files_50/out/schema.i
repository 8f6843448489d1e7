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
	{offsetof(r1_t, a),
	 sizeofm(r1_t, a),
	 t_int,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t bfldv[] = {
	{offsetof(r50_t, b),
	 sizeofm(r50_t, b),
	 t_int,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
