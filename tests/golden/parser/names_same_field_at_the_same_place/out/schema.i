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
	 0,
	 ""
	},
	{offsetof(customer_t, name),
	 sizeofm(customer_t, name),
	 t_string,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t sufldv[] = {
	{offsetof(supplier_t, su_id),
	 sizeofm(supplier_t, su_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(supplier_t, name),
	 sizeofm(supplier_t, name),
	 t_string,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
