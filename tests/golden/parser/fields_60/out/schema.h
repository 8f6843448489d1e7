/*
 * Declares one record type of sixty int members together with a macro for the index of each member
 * and an external constant array with one element per member. The three parts share one order:
 * member f00 goes with F00 and index 0, f59 with F59 and index 59.
 */
#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define R	"r.dat"

/* record definition */
typedef struct {
	/* The first member's name is also the stem of the count macro and the array name: f00 gives
	   F00FLDC and f00fldv, so renaming it changes both. */
	int f00;
	int f01;
	int f02;
	int f03;
	int f04;
	int f05;
	int f06;
	int f07;
	int f08;
	int f09;
	int f10;
	int f11;
	int f12;
	int f13;
	int f14;
	int f15;
	int f16;
	int f17;
	int f18;
	int f19;
	int f20;
	int f21;
	int f22;
	int f23;
	int f24;
	int f25;
	int f26;
	int f27;
	int f28;
	int f29;
	int f30;
	int f31;
	int f32;
	int f33;
	int f34;
	int f35;
	int f36;
	int f37;
	int f38;
	int f39;
	int f40;
	int f41;
	int f42;
	int f43;
	int f44;
	int f45;
	int f46;
	int f47;
	int f48;
	int f49;
	int f50;
	int f51;
	int f52;
	int f53;
	int f54;
	int f55;
	int f56;
	int f57;
	int f58;
	int f59;
} r_t;

/* field names */
#define F00		(0)
#define F01		(1)
#define F02		(2)
#define F03		(3)
#define F04		(4)
#define F05		(5)
#define F06		(6)
#define F07		(7)
#define F08		(8)
#define F09		(9)
#define F10		(10)
#define F11		(11)
#define F12		(12)
#define F13		(13)
#define F14		(14)
#define F15		(15)
#define F16		(16)
#define F17		(17)
#define F18		(18)
#define F19		(19)
#define F20		(20)
#define F21		(21)
#define F22		(22)
#define F23		(23)
#define F24		(24)
#define F25		(25)
#define F26		(26)
#define F27		(27)
#define F28		(28)
#define F29		(29)
#define F30		(30)
#define F31		(31)
#define F32		(32)
#define F33		(33)
#define F34		(34)
#define F35		(35)
#define F36		(36)
#define F37		(37)
#define F38		(38)
#define F39		(39)
#define F40		(40)
#define F41		(41)
#define F42		(42)
#define F43		(43)
#define F44		(44)
#define F45		(45)
#define F46		(46)
#define F47		(47)
#define F48		(48)
#define F49		(49)
#define F50		(50)
#define F51		(51)
#define F52		(52)
#define F53		(53)
#define F54		(54)
#define F55		(55)
#define F56		(56)
#define F57		(57)
#define F58		(58)
#define F59		(59)
/* One more than the last index, 59 + 1 = 60; it is the bound of f00fldv, so valid subscripts run
   from F00 to F00FLDC - 1. */
#define F00FLDC		(60)

/* field definition list */
extern const vlfield_t f00fldv[F00FLDC];

#endif	/* #ifndef SCHEMA_H */
