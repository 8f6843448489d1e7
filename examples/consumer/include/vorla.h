/* Stand-in for the record database library's header, holding just what the
 * code skemac generates uses: the field definition type, the key flags, the
 * member-size macro and the type codes of the predefined field types. */
#ifndef VORLA_H
#define VORLA_H

#include <stddef.h>

/* One field of a record: where it lies in the record, its size, its type
 * code, its key flags and its index file ("" for a field that is no key). */
typedef struct {
	size_t offset;
	size_t size;
	int type;
	int flags;
	const char *index_file;
} vlfield_t;

#define VL_FKEY		1	/* the field is a key */
#define VL_FUNIQ	2	/* and its values are unique */

#define sizeofm(type, member)	sizeof(((type *)0)->member)

enum {
	t_char = 1, t_charv, t_uchar, t_ucharv,
	t_short, t_shortv, t_ushort, t_ushortv,
	t_int, t_intv, t_uint, t_uintv,
	t_long, t_longv, t_ulong, t_ulongv,
	t_float, t_floatv, t_double, t_doublev,
	t_ldouble, t_ldoublev, t_pointer, t_pointerv,
	t_string, t_cistring, t_binary
};

#endif
