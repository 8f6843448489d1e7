/* Run-time checks of the field definition lists that skemac generates. Each
 * check program includes this after the generated .i (or .h) file and checks
 * every field of every record, in the order of its schema. */
#ifndef CHECK_H
#define CHECK_H

/* The state of the checks of one record. */
struct record_check {
	const char *record;
	const vlfield_t *fields;
	long field_count;	/* the record's count macro */
	long next_number;	/* the number the next field of the schema must have */
	long next_offset;	/* where the member of the field before it ends */
};

void begin_record(struct record_check *check, const char *record,
		  const vlfield_t *fields, long field_count);
void check_field(struct record_check *check, const char *field, long number,
		 long offset, long size, int type, int flags, const char *index_file);
void end_record(struct record_check *check, long schema_field_count);
void check_text(const char *what, const char *text, const char *expected);
void check_same(const char *what, const void *address, const void *expected);
/* The exit status of the check program: 0 when every check passed. */
int check_result(void);

/* The field definition lists as the second translation unit sees them,
 * through the declarations of the .h file alone. */
const vlfield_t *fields_seen_elsewhere(int record);

#define MEMBER_OFFSET(record, member) \
	((long)((const char *)&(record).member - (const char *)&(record)))

/* A field that is no array. The member of the record structure must have
 * exactly the C type ctype, or the pointer initialisation does not compile
 * without a warning. */
#define SCALAR_FIELD(check, record, number, member, ctype, type, flags, index_file) \
	do { \
		ctype *member_of_type = &(record).member; \
		(void)member_of_type; \
		check_field(&(check), #member, number, MEMBER_OFFSET(record, member), \
			    (long)sizeof (record).member, type, flags, index_file); \
	} while (0)

/* An array field: dims is its dimension in brackets, such as [40]. */
#define ARRAY_FIELD(check, record, number, member, ctype, dims, type, flags, index_file) \
	do { \
		ctype (*member_of_type)dims = &(record).member; \
		(void)member_of_type; \
		check_field(&(check), #member, number, MEMBER_OFFSET(record, member), \
			    (long)sizeof (record).member, type, flags, index_file); \
	} while (0)

#endif
