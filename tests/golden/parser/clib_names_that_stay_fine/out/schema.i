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
const vlfield_t evfldv[] = {
	{offsetof(event_t, ev_at),
	 sizeofm(event_t, ev_at),
	 t_time,
	 0,
	 ""
	},
	{offsetof(event_t, ev_log),
	 sizeofm(event_t, ev_log),
	 t_file,
	 0,
	 ""
	},
	{offsetof(event_t, ev_size),
	 sizeofm(event_t, ev_size),
	 t_size,
	 0,
	 ""
	},
	{offsetof(event_t, ev_done),
	 sizeofm(event_t, ev_done),
	 t_flag,
	 0,
	 ""
	},
	{offsetof(event_t, ev_count),
	 sizeofm(event_t, ev_count),
	 t_count,
	 0,
	 ""
	},
	{offsetof(event_t, ev_crc),
	 sizeofm(event_t, ev_crc),
	 t_crc,
	 0,
	 ""
	},
	{offsetof(event_t, log),
	 sizeofm(event_t, log),
	 t_double,
	 0,
	 ""
	},
	{offsetof(event_t, exp),
	 sizeofm(event_t, exp),
	 t_double,
	 0,
	 ""
	},
	{offsetof(event_t, round),
	 sizeofm(event_t, round),
	 t_double,
	 0,
	 ""
	},
	{offsetof(event_t, clock_t),
	 sizeofm(event_t, clock_t),
	 t_long,
	 0,
	 ""
	},
	{offsetof(event_t, ev_name),
	 sizeofm(event_t, ev_name),
	 t_string,
	 0,
	 ""
	},
	{offsetof(event_t, ev_note),
	 sizeofm(event_t, ev_note),
	 t_string,
	 0,
	 ""
	},
};

#endif	/* #ifndef SCHEMA_I */
