#ifndef SCHEMA_I	/* prevent multiple includes */
#define SCHEMA_I

#include <quarn.h>	/* ansi compatiblity macros */

/* ansi headers */
#ifdef AC_HDRS
#include <stddef.h>
#endif

/* libray headers */
#include <vorla.h>

/* local headers */
#include "schema.h"

/* field definition list */
const vlfield_t flfldv[] = {
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_00_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_00_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_char,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_01_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_01_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx01/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_02_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_02_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_02_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY | VL_FUNIQ,
	 "ndx02/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_03_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_03_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_04_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_04_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_cistring,
	 VL_FKEY,
	 "ndx04/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_05_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_05_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx05/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_06_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_06_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_06_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_07_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_07_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx07/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_08_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_08_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ldoublev,
	 VL_FKEY | VL_FUNIQ,
	 "ndx08/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_09_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_09_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_10_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_10_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_10_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY,
	 "ndx10/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_11_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_11_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx11/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_12_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_12_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_char,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_13_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_13_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx13/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_14_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_14_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_14_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY | VL_FUNIQ,
	 "ndx14/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_15_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_15_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_16_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_16_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_cistring,
	 VL_FKEY,
	 "ndx16/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_17_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_17_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx17/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_18_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_18_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_18_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_19_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_19_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx19/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_20_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_20_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ldoublev,
	 VL_FKEY | VL_FUNIQ,
	 "ndx20/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_21_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_21_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_22_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_22_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_22_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY,
	 "ndx22/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_23_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_23_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx23/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_24_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_24_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_char,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_25_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_25_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx25/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_26_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_26_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_26_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY | VL_FUNIQ,
	 "ndx26/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_27_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_27_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_28_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_28_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_cistring,
	 VL_FKEY,
	 "ndx28/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_29_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_29_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx29/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_30_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_30_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_30_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_31_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_31_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx31/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_32_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_32_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ldoublev,
	 VL_FKEY | VL_FUNIQ,
	 "ndx32/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_33_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_33_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_34_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_34_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_34_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY,
	 "ndx34/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_35_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_35_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx35/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_36_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_36_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_char,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_37_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_37_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx37/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_38_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_38_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_38_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY | VL_FUNIQ,
	 "ndx38/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_39_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_39_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_40_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_40_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_cistring,
	 VL_FKEY,
	 "ndx40/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_41_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_41_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx41/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_42_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_42_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_42_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_43_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_43_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx43/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_44_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_44_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ldoublev,
	 VL_FKEY | VL_FUNIQ,
	 "ndx44/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_45_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_45_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_46_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_46_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_46_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY,
	 "ndx46/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_47_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_47_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx47/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_48_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_48_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_char,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_49_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_49_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx49/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_50_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_50_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_50_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY | VL_FUNIQ,
	 "ndx50/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_51_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_51_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_52_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_52_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_cistring,
	 VL_FKEY,
	 "ndx52/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_53_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_53_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx53/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_54_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_54_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_54_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_55_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_55_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ushortv,
	 VL_FKEY,
	 "ndx55/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_56_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_56_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_ldoublev,
	 VL_FKEY | VL_FUNIQ,
	 "ndx56/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_57_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_57_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_pointer,
	 0,
	 ""
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_58_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_58_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 user_type_58_uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu,
	 VL_FKEY,
	 "ndx58/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
	{offsetof(the_largest_record_the_language_allows_abcde_t, fl_59_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 sizeofm(the_largest_record_the_language_allows_abcde_t, fl_59_nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn),
	 t_binary,
	 VL_FKEY | VL_FUNIQ,
	 "ndx59/iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
	},
};

#endif	/* #ifndef SCHEMA_I */
