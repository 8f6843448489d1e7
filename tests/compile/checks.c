/* The checks of check.h: every mismatch is printed with the record and
 * field it concerns, and counted. */
#include <stdio.h>
#include <string.h>

#include <vorla.h>

#include "check.h"

/* Totals across all records, read by check_result at the end. */
static int checks_made;
static int checks_failed;

/* Passing a null pointer to printf's %s is undefined, so mismatch messages go through this. */
static const char *shown(const char *text)
{
	return text != NULL ? text : "(null)";
}

/* A null text is a mismatch, even against an empty string; expected itself must not be null. */
static int same_text(const char *text, const char *expected)
{
	return text != NULL && strcmp(text, expected) == 0;
}

static void expect_number(const struct record_check *check, const char *field,
			  const char *what, long value, long expected)
{
	checks_made++;
	if (value == expected)
		return;
	printf("%s.%s: %s is %ld, expected %ld\n", check->record, field, what,
	       value, expected);
	checks_failed++;
}

/* Keeps the pointers without copying, so the name and list must stay valid until end_record. */
void begin_record(struct record_check *check, const char *record,
		  const vlfield_t *fields, long field_count)
{
	check->record = record;
	check->fields = fields;
	check->field_count = field_count;
	check->next_number = 0;
	check->next_offset = 0;
}

/* Must be called in schema order, since each call is measured against the state left by the one
   before. */
void check_field(struct record_check *check, const char *field, long number,
		 long offset, long size, int type, int flags, const char *index_file)
{
	const vlfield_t *entry;

	expect_number(check, field, "field number", number, check->next_number);
	/* Advances by one whatever number was given: numbers 0, 2, 3 are compared with 0, 1, 2, giving
	   two mismatches. */
	check->next_number++;
	/* Returns before the list is indexed, as there is no entry to compare. */
	if (number < 0 || number >= check->field_count) {
		printf("%s.%s: field number %ld is outside the list of %ld\n",
		       check->record, field, number, check->field_count);
		checks_failed++;
		return;
	}
	/* Gaps are allowed for alignment padding: after a one-byte member at 0, offset 8 passes, but
	   offset 0 is reported. */
	if (offset < check->next_offset) {
		printf("%s.%s: member at offset %ld stands before the end of the one"
		       " before it (%ld)\n", check->record, field, offset,
		       check->next_offset);
		checks_failed++;
	}
	check->next_offset = offset + size;

	entry = &check->fields[number];
	expect_number(check, field, "offset", (long)entry->offset, offset);
	expect_number(check, field, "size", (long)entry->size, size);
	expect_number(check, field, "type code", entry->type, type);
	expect_number(check, field, "key flags", entry->flags, flags);
	checks_made++;
	if (!same_text(entry->index_file, index_file)) {
		printf("%s.%s: index file is \"%s\", expected \"%s\"\n",
		       check->record, field, shown(entry->index_file), index_file);
		checks_failed++;
	}
}

void end_record(struct record_check *check, long schema_field_count)
{
	/* "count" fills the field's place in the message, as in "item.count: field count macro is 3,
	   expected 4". */
	expect_number(check, "count", "field count macro", check->field_count,
		      schema_field_count);
	expect_number(check, "count", "number of fields checked", check->next_number,
		      schema_field_count);
}

void check_text(const char *what, const char *text, const char *expected)
{
	checks_made++;
	if (same_text(text, expected))
		return;
	printf("%s is \"%s\", expected \"%s\"\n", what, shown(text), expected);
	checks_failed++;
}

/* Compares addresses, not contents, so an equal copy still fails. */
void check_same(const char *what, const void *address, const void *expected)
{
	checks_made++;
	if (address == expected)
		return;
	printf("%s: another object\n", what);
	checks_failed++;
}

int check_result(void)
{
	if (checks_failed > 0) {
		printf("%d of %d checks failed\n", checks_failed, checks_made);
		/* A fixed 1 instead of the failure count, which an exit status would truncate: 256 would
		   become 0. */
		return 1;
	}
	printf("%d checks passed\n", checks_made);
	return 0;
}
