/* Several records in one schema, each with its own data file and index
 * files; the last has neither, so its names are empty. */
#ifdef SECOND_UNIT
#include "shop.h"
#include "check.h"

/* Unlike a schema with one record, this one needs the argument: it selects whose field list is
   returned. There is no range check, so callers must pass 0 to 3. */
const vlfield_t *fields_seen_elsewhere(int record)
{
	/* The order here is a contract with the check functions below: 0 is order, 1 order_line, 2
	   item, 3 note. Swapping two entries makes their check_same calls compare different lists. */
	static const vlfield_t *const lists[] = { orfldv, olfldv, itfldv, ntfldv };

	return lists[record];
}
#else
#include "shop.i"
#include "check.h"

static void check_order(void)
{
	static order_t order;
	struct record_check check;

	begin_record(&check, "order", orfldv, ORFLDC);
	SCALAR_FIELD(check, order, OR_NO, or_no, long, t_long,
		     VL_FKEY | VL_FUNIQ, "orno.ndx");
	/* A key without VL_FUNIQ beside the unique or_no, so one record carries both kinds of key,
	   each with its own index file name. */
	SCALAR_FIELD(check, order, OR_CUSTOMER, or_customer, long, t_long,
		     VL_FKEY, "orcust.ndx");
	ARRAY_FIELD(check, order, OR_DATE, or_date, char, [9], t_string, 0, "");
	end_record(&check, 3);
	check_text("ORDER", ORDER, "orders.dat");
	check_same("orfldv of the second unit", fields_seen_elsewhere(0), orfldv);
}

static void check_order_line(void)
{
	static order_line_t line;
	struct record_check check;

	begin_record(&check, "order_line", olfldv, OLFLDC);
	SCALAR_FIELD(check, line, OL_ORDER, ol_order, long, t_long,
		     VL_FKEY, "olorder.ndx");
	SCALAR_FIELD(check, line, OL_LINE, ol_line, int, t_int, 0, "");
	ARRAY_FIELD(check, line, OL_ITEM, ol_item, char, [12], t_string, 0, "");
	SCALAR_FIELD(check, line, OL_QUANTITY, ol_quantity, int, t_int, 0, "");
	end_record(&check, 4);
	/* The %d is part of the expected name and must arrive unexpanded and unescaped. */
	check_text("ORDER_LINE", ORDER_LINE, "lines%d.dat");
	check_same("olfldv of the second unit", fields_seen_elsewhere(1), olfldv);
}

static void check_item(void)
{
	static item_t item;
	struct record_check check;

	begin_record(&check, "item", itfldv, ITFLDC);
	ARRAY_FIELD(check, item, IT_CODE, it_code, char, [12], t_string,
		    VL_FKEY | VL_FUNIQ, "itcode.ndx");
	ARRAY_FIELD(check, item, IT_TEXT, it_text, char, [40], t_string, 0, "");
	SCALAR_FIELD(check, item, IT_PRICE, it_price, double, t_double, 0, "");
	end_record(&check, 3);
	/* The space belongs to the name, which must not be cut at it. */
	check_text("ITEM", ITEM, "item list.dat");
	check_same("itfldv of the second unit", fields_seen_elsewhere(2), itfldv);
}

static void check_note(void)
{
	static note_t note;
	struct record_check check;

	begin_record(&check, "note", ntfldv, NTFLDC);
	/* Still flagged as a key although its index file name is empty: the flag does not depend on
	   the name. */
	SCALAR_FIELD(check, note, NT_ORDER, nt_order, long, t_long, VL_FKEY, "");
	ARRAY_FIELD(check, note, NT_TEXT, nt_text, char, [60], t_string, 0, "");
	end_record(&check, 2);
	check_text("NOTE", NOTE, "");
	check_same("ntfldv of the second unit", fields_seen_elsewhere(3), ntfldv);
}

int main(void)
{
	check_order();
	check_order_line();
	check_item();
	check_note();
	/* The four functions return nothing, so this single call after the last of them supplies the
	   exit status for all the records. */
	return check_result();
}
#endif
