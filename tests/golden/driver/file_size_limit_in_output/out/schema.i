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
const vlfield_t k00fldv[] = {
	{offsetof(r00_t, k00_id),
	 sizeofm(r00_t, k00_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r00_t, k00_name),
	 sizeofm(r00_t, k00_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r00_t, k00_total),
	 sizeofm(r00_t, k00_total),
	 t_double,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t k01fldv[] = {
	{offsetof(r01_t, k01_id),
	 sizeofm(r01_t, k01_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r01_t, k01_name),
	 sizeofm(r01_t, k01_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r01_t, k01_total),
	 sizeofm(r01_t, k01_total),
	 t_double,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t k02fldv[] = {
	{offsetof(r02_t, k02_id),
	 sizeofm(r02_t, k02_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r02_t, k02_name),
	 sizeofm(r02_t, k02_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r02_t, k02_total),
	 sizeofm(r02_t, k02_total),
	 t_double,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t k03fldv[] = {
	{offsetof(r03_t, k03_id),
	 sizeofm(r03_t, k03_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r03_t, k03_name),
	 sizeofm(r03_t, k03_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r03_t, k03_total),
	 sizeofm(r03_t, k03_total),
	 t_double,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t k04fldv[] = {
	{offsetof(r04_t, k04_id),
	 sizeofm(r04_t, k04_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r04_t, k04_name),
	 sizeofm(r04_t, k04_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r04_t, k04_total),
	 sizeofm(r04_t, k04_total),
	 t_double,
	 0,
	 ""
	},
};

/* field definition list */
const vlfield_t k05fldv[] = {
	{offsetof(r05_t, k05_id),
	 sizeofm(r05_t, k05_id),
	 t_long,
	 0,
	 ""
	},
	{offsetof(r05_t, k05_name),
	 sizeofm(r05_t, k05_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(r05_t, k05_total),
	 s