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
	{offsetof(forms_t, a),
	 sizeofm(forms_t, a),
	 t_int,
	 VL_FKEY,
	 "a.ndx"
	},
	{offsetof(forms_t, b),
	 sizeofm(forms_t, b),
	 t_short,
	 VL_FKEY | VL_FUNIQ,
	 "b.ndx"
	},
	{offsetof(forms_t, c),
	 sizeofm(forms_t, c),
	 money,
	 0,
	 ""
	},
	{offsetof(forms_t, d),
	 sizeofm(forms_t, d),
	 date,
	 0,
	 ""
	},
	{offsetof(forms_t, e),
	 sizeofm(forms_t, e),
	 t_string,
	 0,
	 ""
	},
	{offsetof(forms_t, f),
	 sizeofm(forms_t, f),
	 t_uchar,
	 0,
	 ""
	},
	{offsetof(forms_t, g),
	 sizeofm(forms_t, g),
	 t_char,
	 0,
	 ""
	},
	{offsetof(forms_t, h),
	 sizeofm(forms_t, h),
	 t_pointer,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
