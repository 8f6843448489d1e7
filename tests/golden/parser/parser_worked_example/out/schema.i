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
const vlfield_t empnfldv[] = {
	{offsetof(employee_t, empno),
	 sizeofm(employee_t, empno),
	 t_int,
	 VL_FKEY | VL_FUNIQ,
	 "empno.ndx"
	},
	{offsetof(employee_t, name),
	 sizeofm(employee_t, name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(employee_t, pay),
	 sizeofm(employee_t, pay),
	 money,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
