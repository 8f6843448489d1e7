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
const vlfield_t f00fldv[] = {
	{offsetof(r_t, f00),
	 sizeofm(r_t, f00),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f01),
	 sizeofm(r_t, f01),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f02),
	 sizeofm(r_t, f02),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f03),
	 sizeofm(r_t, f03),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f04),
	 sizeofm(r_t, f04),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f05),
	 sizeofm(r_t, f05),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f06),
	 sizeofm(r_t, f06),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f07),
	 sizeofm(r_t, f07),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f08),
	 sizeofm(r_t, f08),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f09),
	 sizeofm(r_t, f09),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f10),
	 sizeofm(r_t, f10),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f11),
	 sizeofm(r_t, f11),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f12),
	 sizeofm(r_t, f12),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f13),
	 sizeofm(r_t, f13),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f14),
	 sizeofm(r_t, f14),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f15),
	 sizeofm(r_t, f15),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f16),
	 sizeofm(r_t, f16),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f17),
	 sizeofm(r_t, f17),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f18),
	 sizeofm(r_t, f18),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f19),
	 sizeofm(r_t, f19),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f20),
	 sizeofm(r_t, f20),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f21),
	 sizeofm(r_t, f21),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f22),
	 sizeofm(r_t, f22),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f23),
	 sizeofm(r_t, f23),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f24),
	 sizeofm(r_t, f24),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f25),
	 sizeofm(r_t, f25),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f26),
	 sizeofm(r_t, f26),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f27),
	 sizeofm(r_t, f27),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f28),
	 sizeofm(r_t, f28),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f29),
	 sizeofm(r_t, f29),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f30),
	 sizeofm(r_t, f30),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f31),
	 sizeofm(r_t, f31),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f32),
	 sizeofm(r_t, f32),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f33),
	 sizeofm(r_t, f33),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f34),
	 sizeofm(r_t, f34),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f35),
	 sizeofm(r_t, f35),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f36),
	 sizeofm(r_t, f36),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f37),
	 sizeofm(r_t, f37),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f38),
	 sizeofm(r_t, f38),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f39),
	 sizeofm(r_t, f39),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f40),
	 sizeofm(r_t, f40),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f41),
	 sizeofm(r_t, f41),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f42),
	 sizeofm(r_t, f42),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f43),
	 sizeofm(r_t, f43),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f44),
	 sizeofm(r_t, f44),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f45),
	 sizeofm(r_t, f45),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f46),
	 sizeofm(r_t, f46),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f47),
	 sizeofm(r_t, f47),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f48),
	 sizeofm(r_t, f48),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f49),
	 sizeofm(r_t, f49),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f50),
	 sizeofm(r_t, f50),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f51),
	 sizeofm(r_t, f51),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f52),
	 sizeofm(r_t, f52),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f53),
	 sizeofm(r_t, f53),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f54),
	 sizeofm(r_t, f54),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f55),
	 sizeofm(r_t, f55),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f56),
	 sizeofm(r_t, f56),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f57),
	 sizeofm(r_t, f57),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f58),
	 sizeofm(r_t, f58),
	 t_int,
	 0,
	 ""
	},
	{offsetof(r_t, f59),
	 sizeofm(r_t, f59),
	 t_int,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
