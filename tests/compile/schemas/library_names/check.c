/* The C library's headers beside the outputs: the main unit includes them
 * all before the .i file, the second unit only those of the C types and
 * dimensions before the .h file and the others after it. Their macros,
 * EOF, errno and BUFSIZ among them, must keep their meaning. */
#ifdef SECOND_UNIT
#include <stddef.h>
#include <stdio.h>
#include <time.h>
#endif
#include <assert.h>
#include <ctype.h>
#include <errno.h>
#include <float.h>
#include <limits.h>
#include <locale.h>
#include <math.h>
#include <setjmp.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#ifndef SECOND_UNIT
#include <stddef.h>
#include <stdio.h>
#include <time.h>
#endif

enum user_type_code { t_time = 100, t_file, t_size, t_count };

#ifdef SECOND_UNIT
#include "library_names.h"
#include "check.h"

const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return evfldv;
}
#else
#include "library_names.i"
#include "check.h"

int main(void)
{
	static event_t event;
	struct record_check check;

	begin_record(&check, "event", evfldv, EVFLDC);
	SCALAR_FIELD(check, event, EV_AT, ev_at, time_t, t_time, 0, "");
	SCALAR_FIELD(check, event, EV_LOG, ev_log, FILE, t_file, 0, "");
	SCALAR_FIELD(check, event, EV_SIZE, ev_size, size_t, t_size, 0, "");
	SCALAR_FIELD(check, event, EV_COUNT, ev_count, int, t_count, 0, "");
	SCALAR_FIELD(check, event, LOG, log, double, t_double, 0, "");
	SCALAR_FIELD(check, event, EXP, exp, double, t_double, 0, "");
	SCALAR_FIELD(check, event, ROUND, round, double, t_double, 0, "");
	SCALAR_FIELD(check, event, CLOCK_T, clock_t, long, t_long, 0, "");
	ARRAY_FIELD(check, event, EV_NAME, ev_name, char, [BUFSIZ], t_string, 0, "");
	ARRAY_FIELD(check, event, EV_NOTE, ev_note, char, [BUFSIZ], t_string, 0, "");
	end_record(&check, 10);
	check_text("EVENT", EVENT, "events.dat");
	check_same("evfldv of the second unit", fields_seen_elsewhere(0), evfldv);
	/* The library's macros are as the headers define them. */
	errno = 0;
	check_same("EOF", (const void *)(EOF < 0 && errno == 0 ? &event : NULL), &event);
	return check_result();
}
#endif
