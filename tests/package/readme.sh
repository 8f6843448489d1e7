#!/usr/bin/env bash
# The README's first command, run as a newcomer runs it: from a fresh copy of
# the source tree's tracked files, with this build's cmake first on PATH. It
# must build and run skemac without the test framework, so the build it makes
# names no GTest in its cache. The second command's first step, with
# GoogleTest hidden from CMake, must stop with the message that names it.
# The install recipe, with a prefix below WORK_DIR, must install from the
# programs' build alone, without configuring the test suite's. The header
# that the README shows for user types and dimensions must make a schema's
# outputs that use them compile.
#   readme.sh SOURCE_DIR CMAKE WORK_DIR
set -u
. "$(dirname "$0")/lib.sh"
require_tool git ninja cc

source_dir=$1 cmake=$2 work=$3
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  [ "${CI:-}" = true ] && fail "$source_dir is not a git checkout"
  echo "SKIP: $source_dir is not a git checkout" >&2
  exit 77
fi
rm -rf "$work"
copy=$work/source
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z | tar --null --ignore-failed-read -T - -cf -) |
  tar -xf - -C "$copy" || fail "copying the tracked files failed"

# The text of the Nth fenced sh block of the README.
readme_command() {
  awk -v n="$1" '/^```/ { if (inside) exit; if ($0 == "```sh" && ++count == n) inside = 1; next }
                 inside' "$copy/README.md"
}
# readme_block_after START FENCE: the text of the first block fenced as
# FENCE (```sh) after the line that starts with START.
readme_block_after() {
  awk -v start="$1" -v fence="$2" 'index($0, start) == 1 { found = 1; next }
                       found && /^```/ { if (inside) exit; if ($0 == fence) inside = 1; next }
                       inside' "$copy/README.md"
}
first=$(readme_command 1)
second=$(readme_command 2)
[ -n "$first" ] && [ -n "$second" ] || fail "the README holds no two sh blocks"

export PATH=$(dirname "$cmake"):$PATH
(cd "$copy" && bash -c "$first") >"$work/first.out" 2>"$work/first.err" ||
  fail_with_log "$work/first.err" "the README's first command failed: $first"
# What the README shows of the two files.
for line in '#define CUSTOMER	"cust.dat"' 'const vlfield_t cufldv[] = {'; do
  grep -q -x -F "$line" "$work/first.out" || fail_with_log "$work/first.out" "the first command showed no line \"$line\""
done
cache=$copy/build/programs/CMakeCache.txt
[ -f "$cache" ] || fail "the first command made no $cache"
if grep -i gtest "$cache" >&2; then fail "the first command's build looked for GoogleTest"; fi

install=$(readme_block_after "## Installing" '```sh')
[[ $install == *" --prefix /opt/skemac"* ]] || fail "the install recipe names no prefix /opt/skemac: $install"
prefix=$work/prefix
(cd "$copy" && bash -c "${install// \/opt\/skemac/ \"\$1\"}" _ "$prefix") >"$work/install.log" 2>&1 ||
  fail_with_log "$work/install.log" "the install recipe failed: $install"
for file in bin/skemac bin/margo share/man/man1/skemac.1.gz share/man/man1/margo.1.gz; do
  [ -f "$prefix/$file" ] || fail_with_log "$work/install.log" "the install recipe installed no $file"
done
[ -n "$(find "$prefix" -name skemacConfig.cmake)" ] || fail "the install recipe installed no CMake package"
[ ! -e "$copy/build/CMakeCache.txt" ] || fail "the install recipe configured the test suite's build"

user=$work/user_types
mkdir -p "$user"
readme_block_after "A user type and a dimension written as an identifier" '```c' >"$user/types.h"
[ -s "$user/types.h" ] || fail "the README shows no header for user types and dimensions"
printf '%s\n' 'data file "cust.dat" contains customer;' 'record customer {' \
  '	t_money : money_t cu_balance;' '	t_char cu_note[NOTELEN];' '};' >"$user/customer.ddl"
printf '%s\n' '#include "types.h"' '#include "customer.i"' \
  'int main(void) { return cufldv[CU_BALANCE].type == t_money && sizeofm(customer_t, cu_note) == NOTELEN ? 0 : 1; }' \
  >"$user/main.c"
(cd "$user" && "$copy/build/programs/ddl/skemac" customer.ddl) || fail "skemac failed on $user/customer.ddl"
cc -Wall -Werror -I "$copy/examples/consumer/include" -o "$user/main" "$user/main.c" 2>"$user/cc.err" ||
  fail_with_log "$user/cc.err" "the outputs do not compile after the README's header for user types"
"$user/main" || fail "the README's header gave the fields other types or sizes"

configure=${second%% && *}
[ "$configure" = "cmake --preset default" ] || fail "the second command starts with \"$configure\""
if (cd "$copy" && $configure -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON) >"$work/second.log" 2>&1; then
  fail_with_log "$work/second.log" "configuring the test suite without GoogleTest succeeded"
fi
message="The test suite needs GoogleTest (Debian's libgtest-dev), which was not found. To build the two\
 programs alone, use the preset \"programs\" or configure with -DSKEMAC_BUILD_TESTS=OFF."
[ "$(cmake_error_text "$work/second.log")" = "$message" ] ||
  fail_with_log "$work/second.log" "configuring without GoogleTest did not say what is missing"
rm -rf "$work"
