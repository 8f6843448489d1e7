/* Every predefined data type in one record: each member must have the C type
 * of its data type, and each element the type code of its name. */
#ifdef SECOND_UNIT
#include "all_types.h"
#include "check.h"

/* Compiled only when SECOND_UNIT is defined. The build without it holds main, which calls this
   function, so the program links only with both objects. This unit takes smfldv from all_types.h,
   while main takes it from all_types.i. */
const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return smfldv;
}
#else
#include "all_types.i"
#include "check.h"

int main(void)
{
	static sample_t sample;
	struct record_check check;

	/* check has no initializer, so this call must stay ahead of the field lines that use it. */
	begin_record(&check, "sample", smfldv, SMFLDC);
	SCALAR_FIELD(check, sample, SM_CHAR, sm_char, char, t_char, 0, "");
	/* A scalar and its array form have separate codes, t_char and t_charv. The bracketed dimension
	   is an argument by itself, which only a macro can accept. */
	ARRAY_FIELD(check, sample, SM_CHARV, sm_charv, char, [4], t_charv, 0, "");
	SCALAR_FIELD(check, sample, SM_UCHAR, sm_uchar, char, t_uchar, 0, "");
	ARRAY_FIELD(check, sample, SM_UCHARV, sm_ucharv, char, [4], t_ucharv, 0, "");
	SCALAR_FIELD(check, sample, SM_SHORT, sm_short, short, t_short, 0, "");
	ARRAY_FIELD(check, sample, SM_SHORTV, sm_shortv, short, [3], t_shortv, 0, "");
	SCALAR_FIELD(check, sample, SM_USHORT, sm_ushort, unsigned short, t_ushort,
		     0, "");
	ARRAY_FIELD(check, sample, SM_USHORTV, sm_ushortv, unsigned short, [3],
		    t_ushortv, 0, "");
	SCALAR_FIELD(check, sample, SM_INT, sm_int, int, t_int, 0, "");
	ARRAY_FIELD(check, sample, SM_INTV, sm_intv, int, [2], t_intv, 0, "");
	SCALAR_FIELD(check, sample, SM_UINT, sm_uint, unsigned int, t_uint, 0, "");
	ARRAY_FIELD(check, sample, SM_UINTV, sm_uintv, unsigned int, [2], t_uintv,
		    0, "");
	SCALAR_FIELD(check, sample, SM_LONG, sm_long, long, t_long,
		     VL_FKEY | VL_FUNIQ, "smlong.ndx");
	ARRAY_FIELD(check, sample, SM_LONGV, sm_longv, long, [2], t_longv, 0, "");
	SCALAR_FIELD(check, sample, SM_ULONG, sm_ulong, unsigned long, t_ulong,
		     0, "");
	ARRAY_FIELD(check, sample, SM_ULONGV, sm_ulongv, unsigned long, [2],
		    t_ulongv, 0, "");
	SCALAR_FIELD(check, sample, SM_FLOAT, sm_float, float, t_float, 0, "");
	ARRAY_FIELD(check, sample, SM_FLOATV, sm_floatv, float, [2], t_floatv,
		    0, "");
	SCALAR_FIELD(check, sample, SM_DOUBLE, sm_double, double, t_double, 0, "");
	ARRAY_FIELD(check, sample, SM_DOUBLEV, sm_doublev, double, [2], t_doublev,
		    0, "");
	SCALAR_FIELD(check, sample, SM_LDOUBLE, sm_ldouble, long double, t_ldouble,
		     0, "");
	ARRAY_FIELD(check, sample, SM_LDOUBLEV, sm_ldoublev, long double, [2],
		    t_ldoublev, 0, "");
	SCALAR_FIELD(check, sample, SM_POINTER, sm_pointer, void *, t_pointer,
		     0, "");
	ARRAY_FIELD(check, sample, SM_POINTERV, sm_pointerv, void *, [2],
		    t_pointerv, 0, "");
	ARRAY_FIELD(check, sample, SM_STRING, sm_string, char, [20], t_string,
		    VL_FKEY, "smstring.ndx");
	/* Same C type as sm_string, char[20], so the type code has to tell the two apart. */
	ARRAY_FIELD(check, sample, SM_CISTRING, sm_cistring, char, [20],
		    t_cistring, 0, "");
	ARRAY_FIELD(check, sample, SM_BINARY, sm_binary, unsigned char, [8],
		    t_binary, VL_FKEY | VL_FUNIQ, "smbinary.ndx");
	/* Twelve types in scalar and array form give 24 fields; string, cistring and binary bring the
	   count to 27. A field added above changes this number too. */
	end_record(&check, 27);
	check_text("SAMPLE", SAMPLE, "sample.dat");
	/* Both units must name one and the same list; a private copy in each would have a different
	   address. */
	check_same("smfldv of the second unit", fields_seen_elsewhere(0), smfldv);
	return check_result();
}
#endif
