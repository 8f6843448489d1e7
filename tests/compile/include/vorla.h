/* Test stand-in for the record database library's header: just the names
 * that skemac's generated code uses. It includes nothing, so the generated
 * .i file has to bring in offsetof itself. */
#ifndef VORLA_H
#define VORLA_H

/* Data type codes of the fields, one per predefined type name, macros as
 * the library has them; none is 0, so that an element left zero-filled
 * matches no field. */
#define t_char (1)
#define t_charv (2)
#define t_uchar (3)
#define t_ucharv (4)
#define t_short (5)
#define t_shortv (6)
#define t_ushort (7)
#define t_ushortv (8)
#define t_int (9)
#define t_intv (10)
#define t_uint (11)
#define t_uintv (12)
#define t_long (13)
#define t_longv (14)
#define t_ulong (15)
#define t_ulongv (16)
#define t_float (17)
#define t_floatv (18)
#define t_double (19)
#define t_doublev (20)
#define t_ldouble (21)
#define t_ldoublev (22)
#define t_pointer (23)
#define t_pointerv (24)
#define t_string (25)
#define t_cistring (26)
#define t_binary (27)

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
