/* Test stand-in for the record database library's header: just the names
 * that skemac's generated code uses. It includes nothing, so the generated
 * .i file has to bring in offsetof itself. */
#ifndef VORLA_H
#define VORLA_H

/* Data type codes of the fields, one per predefined type name; none is 0,
 * so that an element left zero-filled matches no field. */
enum vl_type_code {
	t_char = 1, t_charv, t_uchar, t_ucharv,
	t_short, t_shortv, t_ushort, t_ushortv,
	t_int, t_intv, t_uint, t_uintv,
	t_long, t_longv, t_ulong, t_ulongv,
	t_float, t_floatv, t_double, t_doublev,
	t_ldouble, t_ldoublev, t_pointer, t_pointerv,
	t_string, t_cistring, t_binary
};

/* Key flags of a field. */
#define VL_FKEY		1
#define VL_FUNIQ	2

/* One field of a record, in the order of the generated initialisers. */
typedef struct {
	unsigned int offset;
	unsigned int size;
	int type;
	int flags;
	const char *index_file;
} vlfield_t;

/* The size of a member of a structure type. */
#define sizeofm(type, member)	sizeof(((type *)0)->member)

#endif
