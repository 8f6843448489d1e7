/*
 * Declares two record layouts, `a_t` and `b_t`, of sixty int members apiece, with what is needed
 * to address them field by field. Each record comes with a name string, a struct, one index macro
 * per member and a constant `vlfield_t` table whose length is the last index plus one. The tables
 * are only declared here, so a source file of the program has to define them. Members and indexes
 * run in the same order, and nothing but that order ties them together, so a change to one list
 * calls for the same change in the other.
 */
#ifndef SCHEMA_H	/* prevent multiple includes */
#define SCHEMA_H

/* libray headers */
#include <vorla.h>

/* vorla name */
#define A	"a.dat"

/* record definition */
typedef struct {
	/* Position counts: f00 is member 0 and f59 is member 59, matching the macros F00 to F59 below. */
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
} a_t;

/* field names */
#define F00		(0)
/* The values run without gaps up to 59, so each is a valid subscript of a table of F00FLDC
   entries. */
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
/* One more than the last index, 59 + 1 = 60. It sizes f00fldv, so one further field, numbered 60,
   raises it to 61. */
#define F00FLDC		(60)

/* field definition list */
extern const vlfield_t f00fldv[F00FLDC];

/* vorla name */
#define B	"b.dat"

/* record definition */
typedef struct {
	/* Macros share one namespace across both records, so the members here need names of their own:
	   a second f00 would define F00 again. */
	int g00;
	int g01;
	int g02;
	int g03;
	int g04;
	int g05;
	int g06;
	int g07;
	int g08;
	int g09;
	int g10;
	int g11;
	int g12;
	int g13;
	int g14;
	int g15;
	int g16;
	int g17;
	int g18;
	int g19;
	int g20;
	int g21;
	int g22;
	int g23;
	int g24;
	int g25;
	int g26;
	int g27;
	int g28;
	int g29;
	int g30;
	int g31;
	int g32;
	int g33;
	int g34;
	int g35;
	int g36;
	int g37;
	int g38;
	int g39;
	int g40;
	int g41;
	int g42;
	int g43;
	int g44;
	int g45;
	int g46;
	int g47;
	int g48;
	int g49;
	int g50;
	int g51;
	int g52;
	int g53;
	int g54;
	int g55;
	int g56;
	int g57;
	int g58;
	int g59;
} b_t;

/* field names */
#define G00		(0)
#define G01		(1)
#define G02		(2)
#define G03		(3)
#define G04		(4)
#define G05		(5)
#define G06		(6)
#define G07		(7)
#define G08		(8)
#define G09		(9)
#define G10		(10)
#define G11		(11)
#define G12		(12)
#define G13		(13)
#define G14		(14)
#define G15		(15)
#define G16		(16)
#define G17		(17)
#define G18		(18)
#define G19		(19)
#define G20		(20)
#define G21		(21)
#define G22		(22)
#define G23		(23)
#define G24		(24)
#define G25		(25)
#define G26		(26)
#define G27		(27)
#define G28		(28)
#define G29		(29)
#define G30		(30)
#define G31		(31)
#define G32		(32)
#define G33		(33)
#define G34		(34)
#define G35		(35)
#define G36		(36)
#define G37		(37)
#define G38		(38)
#define G39		(39)
#define G40		(40)
#define G41		(41)
#define G42		(42)
#define G43		(43)
#define G44		(44)
#define G45		(45)
#define G46		(46)
#define G47		(47)
#define G48		(48)
#define G49		(49)
#define G50		(50)
#define G51		(51)
#define G52		(52)
#define G53		(53)
#define G54		(54)
#define G55		(55)
#define G56		(56)
#define G57		(57)
#define G58		(58)
#define G59		(59)
/* Counts this record alone: G00 starts again at 0, so the value is 60 and not 120. */
#define G00FLDC		(60)

/* field definition list */
extern const vlfield_t g00fldv[G00FLDC];

#endif	/* #ifndef SCHEMA_H */
