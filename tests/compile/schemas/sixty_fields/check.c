/* A record of 60 fields: numbers 0 to 59 and a count of 60. */
#ifdef SECOND_UNIT
#include "sixty_fields.h"
#include "check.h"

/* Lives in the object built with SECOND_UNIT, apart from main, and returns the list as
   sixty_fields.h makes it known. The schema has one record, so the argument is ignored. */
const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return lgfldv;
}
#else
#include "sixty_fields.i"
#include "check.h"

int main(void)
{
	/* The types repeat every ten fields, so the last digit of a number gives the type: 0 long, 1
	   int, 2 char, 3 double, 4 short, 5 char[8], 6 unsigned short, 7 float, 8 unsigned long, 9
	   unsigned char[3]. Field 37 ends in 7 and is a float. */
	static ledger_t ledger;
	struct record_check check;

	begin_record(&check, "ledger", lgfldv, LGFLDC);
	/* Keys sit at the first field, at 30 and at the last, and break the pattern of the other
	   lines, which have no flags and an empty index name. */
	SCALAR_FIELD(check, ledger, LG_00, lg_00, long, t_long, VL_FKEY | VL_FUNIQ, "lg00.ndx");
	SCALAR_FIELD(check, ledger, LG_01, lg_01, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_02, lg_02, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_03, lg_03, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_04, lg_04, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_05, lg_05, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_06, lg_06, unsigned short, t_ushort, 0, "");
	SCALAR_FIELD(check, ledger, LG_07, lg_07, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_08, lg_08, unsigned long, t_ulong, 0, "");
	/* Three bytes before the next long leave a gap. With 8-byte long and double aligned to 8,
	   4-byte int and float and 2-byte short, members in this order put lg_09 at offsets 48 to 50
	   and lg_10 at 56. */
	ARRAY_FIELD(check, ledger, LG_09, lg_09, unsigned char, [3], t_binary, 0, "");
	SCALAR_FIELD(check, ledger, LG_10, lg_10, long, t_long, 0, "");
	SCALAR_FIELD(check, ledger, LG_11, lg_11, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_12, lg_12, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_13, lg_13, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_14, lg_14, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_15, lg_15, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_16, lg_16, unsigned short, t_ushort, 0, "");
	SCALAR_FIELD(check, ledger, LG_17, lg_17, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_18, lg_18, unsigned long, t_ulong, 0, "");
	ARRAY_FIELD(check, ledger, LG_19, lg_19, unsigned char, [3], t_binary, 0, "");
	SCALAR_FIELD(check, ledger, LG_20, lg_20, long, t_long, 0, "");
	SCALAR_FIELD(check, ledger, LG_21, lg_21, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_22, lg_22, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_23, lg_23, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_24, lg_24, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_25, lg_25, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_26, lg_26, unsigned short, t_ushort, 0, "");
	SCALAR_FIELD(check, ledger, LG_27, lg_27, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_28, lg_28, unsigned long, t_ulong, 0, "");
	ARRAY_FIELD(check, ledger, LG_29, lg_29, unsigned char, [3], t_binary, 0, "");
	/* The only key of the three without VL_FUNIQ. It has keyless fields on both sides, so flags or
	   a name attached to a neighbouring entry would show up. */
	SCALAR_FIELD(check, ledger, LG_30, lg_30, long, t_long, VL_FKEY, "lg30.ndx");
	SCALAR_FIELD(check, ledger, LG_31, lg_31, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_32, lg_32, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_33, lg_33, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_34, lg_34, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_35, lg_35, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_36, lg_36, unsigned short, t_ushort, 0, "");
	/* With the sizes given at lg_09, each group of ten takes 56 bytes, so this member lies at 3 *
	   56 + 36 = 204. */
	SCALAR_FIELD(check, ledger, LG_37, lg_37, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_38, lg_38, unsigned long, t_ulong, 0, "");
	ARRAY_FIELD(check, ledger, LG_39, lg_39, unsigned char, [3], t_binary, 0, "");
	SCALAR_FIELD(check, ledger, LG_40, lg_40, long, t_long, 0, "");
	SCALAR_FIELD(check, ledger, LG_41, lg_41, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_42, lg_42, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_43, lg_43, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_44, lg_44, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_45, lg_45, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_46, lg_46, unsigned short, t_ushort, 0, "");
	SCALAR_FIELD(check, ledger, LG_47, lg_47, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_48, lg_48, unsigned long, t_ulong, 0, "");
	ARRAY_FIELD(check, ledger, LG_49, lg_49, unsigned char, [3], t_binary, 0, "");
	SCALAR_FIELD(check, ledger, LG_50, lg_50, long, t_long, 0, "");
	SCALAR_FIELD(check, ledger, LG_51, lg_51, int, t_int, 0, "");
	SCALAR_FIELD(check, ledger, LG_52, lg_52, char, t_char, 0, "");
	SCALAR_FIELD(check, ledger, LG_53, lg_53, double, t_double, 0, "");
	SCALAR_FIELD(check, ledger, LG_54, lg_54, short, t_short, 0, "");
	ARRAY_FIELD(check, ledger, LG_55, lg_55, char, [8], t_string, 0, "");
	SCALAR_FIELD(check, ledger, LG_56, lg_56, unsigned short, t_ushort, 0, "");
	SCALAR_FIELD(check, ledger, LG_57, lg_57, float, t_float, 0, "");
	SCALAR_FIELD(check, ledger, LG_58, lg_58, unsigned long, t_ulong, 0, "");
	/* A key on the last entry, number 59, where a list that ends one field early would lose both
	   the flags and the index name. */
	ARRAY_FIELD(check, ledger, LG_59, lg_59, unsigned char, [3], t_binary, VL_FKEY | VL_FUNIQ, "lg59.ndx");
	/* The count is one more than the highest number, because numbering starts at 0. */
	end_record(&check, 60);
	check_text("LEDGER", LEDGER, "ledger.dat");
	/* Compares the list seen through the header with the one main got from sixty_fields.i; they
	   must be the same object, not two equal copies. */
	check_same("lgfldv of the second unit", fields_seen_elsewhere(0), lgfldv);
	return check_result();
}
#endif
