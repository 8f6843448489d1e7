/* Prints the field table of every record the program was built with. */
#include <stdio.h>

#include "fieldtypes.h"
#include "customer.h"
#include "orders.h"

/* One printed record: fields points to field_count definitions, whose offsets count from the start
   of a record of size bytes. */
struct record_table {
	const char *name;
	const char *data_file;
	size_t size;
	int field_count;
	const vlfield_t *fields;
};

/* A record added to a schema is printed only once it has a row here. */
static const struct record_table records[] = {
	{"customer", CUSTOMER, sizeof(customer_t), CUFLDC, cufldv},
	{"order_head", ORDER_HEAD, sizeof(order_head_t), ORFLDC, orfldv},
	{"order_line", ORDER_LINE, sizeof(order_line_t), OLFLDC, olfldv},
};

static void print_field(int number, const vlfield_t *field)
{
	/* %lu takes an unsigned long, and size_t may be another type, hence the casts. */
	printf("  %d: offset %lu, size %lu, type %d", number,
	       (unsigned long)field->offset, (unsigned long)field->size, field->type);
	/* Flags 1 print "key" and flags 3 "unique key"; without VL_FKEY there is no index file to
	   show. */
	if (field->flags & VL_FKEY)
		printf(", %s, index %s", (field->flags & VL_FUNIQ) ? "unique key" : "key",
		       field->index_file);
	printf("\n");
}

int main(void)
{
	size_t r;
	int f;

	for (r = 0; r < sizeof records / sizeof records[0]; r++) {
		const struct record_table *record = &records[r];

		printf("%s: data file %s, %d fields, %lu bytes\n", record->name,
		       record->data_file, record->field_count, (unsigned long)record->size);
		for (f = 0; f < record->field_count; f++)
			print_field(f, &record->fields[f]);
	}
	return 0;
}
