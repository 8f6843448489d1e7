/* The customer schema: one record with a unique key, a key array and a field
 * of a user type. */
typedef struct {
	long units;
	int cents;
} money_t;
enum user_type_code { t_money = 100 };

#ifdef SECOND_UNIT
#include "customer.h"
#include "check.h"

const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return cufldv;
}
#else
#include "customer.i"
#include "customer.h"	/* a second time: the guard keeps it out */
#include "check.h"

int main(void)
{
	static customer_t customer;
	struct record_check check;

	begin_record(&check, "customer", cufldv, CUFLDC);
	SCALAR_FIELD(check, customer, CU_ID, cu_id, long, t_long,
		     VL_FKEY | VL_FUNIQ, "cuid.ndx");
	ARRAY_FIELD(check, customer, CU_NAME, cu_name, char, [40], t_string,
		    VL_FKEY, "cuname.ndx");
	SCALAR_FIELD(check, customer, CU_BALANCE, cu_balance, money_t, t_money,
		     0, "");
	end_record(&check, 3);
	check_text("CUSTOMER", CUSTOMER, "cust.dat");
	check_same("cufldv of the second unit", fields_seen_elsewhere(0), cufldv);
	return check_result();
}
#endif
