/*
 * Runs make_field_macro into a caller's buffer and compares the whole C string, so letters,
 * unchanged digits and underscores and the final NUL all count.
 */
#include "ddl/names.h"

#include <gtest/gtest.h>

namespace ddl {
namespace {

TEST(FieldMacro, UpperCasesTheWholeName) {
  const char sixty[] = "abcdefghijklmnopqrstuvwxyz_0123456789abcdefghijklmnopqrstuvw";
  const char sixty_upper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789ABCDEFGHIJKLMNOPQRSTUVW";
  // Sixty characters and a NUL fill kNameSize exactly.
  static_assert(sizeof sixty == kNameSize);
  char macro[kMacroNameSize];
  make_field_macro(macro, "cu_Name2");
  EXPECT_STREQ(macro, "CU_NAME2");
  make_field_macro(macro, sixty);
  EXPECT_STREQ(macro, sixty_upper);
}

TEST(FieldMacro, AShorterNameKeepsNothingOfALongerOne) {
  char macro[kMacroNameSize];
  make_field_macro(macro, "cu_balance");
  make_field_macro(macro, "id");
  EXPECT_STREQ(macro, "ID");
}

}  // namespace
}  // namespace ddl
