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
const vlfield_t rfldv[] = {
	{offsetof(r_t, r_no),
	 sizeofm(r_t, r_no),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, id),
	 sizeofm(r_t, id),
	 t_int,
	 VL_FKEY,
	 "id.ndx"
	},
};

/* field definition list */
const vlfield_t sfldv[] = {
	{offsetof(s_t, s_no),
	 sizeofm(s_t, s_no),
	 t_int,
	 0,
	 ""
	},
	{offsetof(s_t, id),
	 sizeofm(s_t, id),
	 t_int,
	 VL_FKEY,
	 "id.ndx"
	},
};

#endif	/* #ifndef SCHEMA_I */
