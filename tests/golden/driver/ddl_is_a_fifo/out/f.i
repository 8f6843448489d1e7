#ifndef F_I	/* prevent multiple includes */
#define F_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "f.h"

/* field definition list */
const vlfield_t afldv[] = {
	{offsetof(f_t, a),
	 sizeofm(f_t, a),
	 t_int,
	 0,
	 ""
	},
};

#endif	/* #ifndef F_I */
