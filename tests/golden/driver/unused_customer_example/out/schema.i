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
const vlfield_t cufldv[] = {
	{offsetof(customer_t, cu_id),
	 sizeofm(customer_t, cu_id),
	 t_long,
	 VL_FKEY | VL_FUNIQ,
	 "cuid.ndx"
	},
	{offsetof(customer_t, cu_name),
	 sizeofm(customer_t, cu_name),
	 t_string,
	 VL_FKEY,
	 "cuname.ndx"
	},
	{offsetof(customer_t, cu_balance),
	 sizeofm(customer_t, cu_balance),
	 t_money,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
