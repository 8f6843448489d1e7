#!/usr/bin/env bash
# The rules of skemac_generate, in a small project built with Ninja against
# an installed copy of skemac:
#   generate_rules.sh CMAKE BUILD_TREE STANDIN_INCLUDE_DIR WORK_DIR
# output names up to the first "." of the schema's name, one directory per
# OUTPUT_DIR, OUT_VAR, skemac run on the bare name in a scratch directory of
# the output directory, which is gone afterwards,
# SKEMAC_EXECUTABLE in place of the package's skemac (and running it again
# when it changes), and the configure errors for outputs that two schemas
# would share or that would overwrite their own schema.
set -u
. "$(dirname "$0")/lib.sh"
require_tool ninja cc

cmake=$1 build_tree=$2 standin=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
prefix="$work/installed prefix"
source="$work/rules source"
build="$work/rules build"
tool="$work/tool dir/logging skemac"
tool_log="$work/tool.log"

"$cmake" --install "$build_tree" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail_with_log "$work/install.log" "cmake --install failed"

mkdir -p "$source/sub" "$(dirname "$tool")"
cat >"$source/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(rules C)
find_package(skemac CONFIG REQUIRED)
foreach(program one two)
  add_executable(${program} ${program}.c)
  target_include_directories(${program} PRIVATE "${STANDIN}")
endforeach()
skemac_generate(TARGET one SCHEMAS a.ddl OUT_VAR one_files)
skemac_generate(TARGET two SCHEMAS sub/a.v2.ddl OUTPUT_DIR gen2 OUT_VAR two_files)
message(STATUS "one: ${one_files}")
message(STATUS "two: ${two_files}")
if(CASE STREQUAL "shared_output")
  skemac_generate(TARGET two SCHEMAS sub/a.v2.ddl)
elseif(CASE STREQUAL "own_output")
  skemac_generate(TARGET two SCHEMAS b.h)
endif()
CMAKE
printf '%s\n' 'data file "a.dat" contains a_rec;' 'record a_rec { t_int ax; };' >"$source/a.ddl"
printf '%s\n' 'data file "b.dat" contains b_rec;' 'record b_rec { t_long bx; };' >"$source/sub/a.v2.ddl"
printf '%s\n' 'record b { t_int b; };' >"$source/b.h"
printf '%s\n' '#include "a.i"' \
  'int main(void) { return AXFLDC == 1 && axfldv[AX].size == sizeof(int) ? 0 : 1; }' >"$source/one.c"
printf '%s\n' '#include "a.i"' \
  'int main(void) { return BXFLDC == 1 && bxfldv[BX].size == sizeof(long) ? 0 : 1; }' >"$source/two.c"
printf '%s\n' '#!/usr/bin/env bash' "printf '%s|%s\\n' \"\$PWD\" \"\$*\" >>'$tool_log'" \
  "exec '$prefix/bin/skemac' \"\$@\"" >"$tool"
chmod +x "$tool"

configure() {
  local dir=$1
  shift
  "$cmake" -S "$source" -B "$dir" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" -DSTANDIN="$standin" "$@" \
    >"$work/configure.log" 2>&1
}

configure "$build" -DSKEMAC_EXECUTABLE="$tool" || fail_with_log "$work/configure.log" "configuring failed"
for line in "-- one: $build/skemac_gen/a.h;$build/skemac_gen/a.i" "-- two: $build/gen2/a.h;$build/gen2/a.i"; do
  grep -q -F -x -e "$line" "$work/configure.log" || fail_with_log "$work/configure.log" "no line \"$line\""
done
"$cmake" --build "$build" >"$work/build.log" 2>&1 || fail_with_log "$work/build.log" "building failed"
"$build/one" || fail "one was built from the wrong a.h"
"$build/two" || fail "two was built from the wrong a.h"
expected_runs=$(printf '%s\n' "$build/gen2/a.skemac|a.v2.ddl" "$build/skemac_gen/a.skemac|a.ddl")
[ "$(sort "$tool_log")" = "$expected_runs" ] || fail "SKEMAC_EXECUTABLE ran as: $(cat "$tool_log")"
[ "$(ls -A "$build/gen2")" = "$(printf '%s\n' a.h a.i)" ] || fail "gen2 holds $(ls -A "$build/gen2")"

: >"$tool_log"
touch "$tool"
"$cmake" --build "$build" >"$work/build.log" 2>&1 || fail_with_log "$work/build.log" "rebuilding failed"
[ "$(sort "$tool_log")" = "$expected_runs" ] || fail "touching SKEMAC_EXECUTABLE remade: $(cat "$tool_log")"

expect_configure_error() {
  local case=$1 message=$2
  if configure "$work/$case build" -DCASE="$case"; then fail "$case: configuring succeeded"; fi
  [ "$(cmake_error_text "$work/configure.log")" = "$message" ] ||
    fail_with_log "$work/configure.log" "$case: the error is not \"$message\""
}
expect_configure_error shared_output \
  "skemac_generate: $source/sub/a.v2.ddl and $source/a.ddl would both write $work/shared_output build/skemac_gen/a.h"
expect_configure_error own_output "skemac_generate: $source/b.h would be overwritten by its own output"
rm -rf "$work"
