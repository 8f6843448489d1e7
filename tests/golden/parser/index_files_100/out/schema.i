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
const vlfield_t k1fldv[] = {
	{offsetof(r_t, k1),
	 sizeofm(r_t, k1),
	 t_int,
	 VL_FKEY,
	 "k1.ndx"
	},
	{offsetof(r_t, k100),
	 sizeofm(r_t, k100),
	 t_int,
	 VL_FKEY | VL_FUNIQ,
	 "k100.ndx"
	},
};

#endif	/* #ifndef SCHEMA_I */
