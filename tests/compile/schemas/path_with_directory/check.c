/* The files of data.v2/order-lines.ddl, included by their own names from
 * another directory: the .i must find its .h, and the guards must be plain
 * identifiers made from the file's own name. */
#ifdef SECOND_UNIT
#include "order-lines.h"
#include "check.h"

const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return lnfldv;
}
#else
#include "order-lines.i"
#include "order-lines.h"
#include "check.h"

#if !defined(ORDER_LINES_H) || !defined(ORDER_LINES_I)
#error the include guards are not named after the file
#endif

int main(void)
{
	static order_line_t line;
	struct record_check check;

	begin_record(&check, "order_line", lnfldv, LNFLDC);
	SCALAR_FIELD(check, line, LN_ORDER, ln_order, long, t_long,
		     VL_FKEY, "lnorder.ndx");
	SCALAR_FIELD(check, line, LN_NUMBER, ln_number, int, t_int, 0, "");
	ARRAY_FIELD(check, line, LN_TEXT, ln_text, char, [30], t_string, 0, "");
	end_record(&check, 3);
	check_text("ORDER_LINE", ORDER_LINE, "lines.dat");
	check_same("lnfldv of the second unit", fields_seen_elsewhere(0), lnfldv);
	return check_result();
}
#endif
