/* User types: the including program defines each C type and each data type
 * code before it includes the generated files. */
typedef unsigned long person_id;
typedef struct {
	short year;
	char month;
	char day;
} date_t;
typedef struct {
	long units;
	int cents;
} money_t;
typedef unsigned char flag_t;
typedef const void *handle_t;
/* Only the first code is set, so the rest follow from it: t_date is 101, t_money 102, t_flag 103
   and t_handle 104. Inserting a name in the middle renumbers those after it. */
enum user_type_code { t_id = 100, t_date, t_money, t_flag, t_handle };

#ifdef SECOND_UNIT
#include "user_types.h"
#include "check.h"

const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return psfldv;
}
#else
#include "user_types.i"
#include "check.h"

int main(void)
{
	static person_t person;
	struct record_check check;

	begin_record(&check, "person", psfldv, PSFLDC);
	SCALAR_FIELD(check, person, PS_ID, ps_id, person_id, t_id,
		     VL_FKEY | VL_FUNIQ, "psid.ndx");
	SCALAR_FIELD(check, person, PS_BORN, ps_born, date_t, t_date,
		     VL_FKEY, "psborn.ndx");
	/* An array of a user type keeps the code of its element, t_money; there is no separate array
	   code as with t_long and t_longv. */
	ARRAY_FIELD(check, person, PS_PAY, ps_pay, money_t, [2], t_money, 0, "");
	SCALAR_FIELD(check, person, PS_ACTIVE, ps_active, flag_t, t_flag, 0, "");
	ARRAY_FIELD(check, person, PS_NAME, ps_name, char, [30], t_string, 0, "");
	/* handle_t hides a pointer to const data, so the member itself stays assignable. */
	SCALAR_FIELD(check, person, PS_PHOTO, ps_photo, handle_t, t_handle, 0, "");
	end_record(&check, 6);
	check_text("PERSON", PERSON, "people.dat");
	check_same("psfldv of the second unit", fields_seen_elsewhere(0), psfldv);
	return check_result();
}
#endif
