/* Dimensions given as numbers and as identifiers: the identifiers are macros
 * of the program that includes the generated files, one of them an
 * expression. */
#define NAMELEN		30
#define GRID_CELLS	(8 * 8)
#define WEIGHT_COUNT	3

#ifdef SECOND_UNIT
#include "dimensions.h"
#include "check.h"

const vlfield_t *fields_seen_elsewhere(int record)
{
	(void)record;
	return gdfldv;
}
#else
#include "dimensions.i"
#include "check.h"

int main(void)
{
	static grid_t grid;
	struct record_check check;

	begin_record(&check, "grid", gdfldv, GDFLDC);
	ARRAY_FIELD(check, grid, GD_NAME, gd_name, char, [30], t_string,
		    VL_FKEY, "gdname.ndx");
	ARRAY_FIELD(check, grid, GD_TOTALS, gd_totals, long, [12], t_long, 0, "");
	ARRAY_FIELD(check, grid, GD_CELLS, gd_cells, int, [64], t_int, 0, "");
	ARRAY_FIELD(check, grid, GD_FLAG, gd_flag, char, [1], t_char, 0, "");
	ARRAY_FIELD(check, grid, GD_PAGE, gd_page, unsigned char, [4096],
		    t_binary, 0, "");
	ARRAY_FIELD(check, grid, GD_WEIGHTS, gd_weights, double, [3], t_double,
		    0, "");
	SCALAR_FIELD(check, grid, GD_COUNT, gd_count, short, t_short, 0, "");
	end_record(&check, 7);
	check_text("GRID", GRID, "grid.dat");
	check_same("gdfldv of the second unit", fields_seen_elsewhere(0), gdfldv);
	return check_result();
}
#endif
