#!/usr/bin/env bash
# Builds the consumer example against an installed copy of skemac:
#   consumer.sh GENERATOR CMAKE BUILD_TREE CONSUMER_SOURCE EXPECTED_OUTPUT WORK_DIR
# BUILD_TREE is installed with cmake --install into a prefix below WORK_DIR,
# a copy of the consumer is configured with GENERATOR and built, every path
# with a blank in it, and the builds that follow must do exactly what the
# change before them calls for: each runs skemac at most once on a schema,
# and only on the schemas the change calls for.
set -u
. "$(dirname "$0")/lib.sh"

generator=$1 cmake=$2 build_tree=$3 consumer=$4 expected=$5 work=$6
case $generator in
  Ninja) require_tool ninja ;;
  "Unix Makefiles") require_tool make ;;
esac
require_tool cc

rm -rf "$work"
mkdir -p "$work/source tree"
prefix="$work/installed prefix"
source="$work/source tree/consumer"
build="$work/build tree"
gen="$build/skemac_gen"
outputs=("$gen/customer.h" "$gen/customer.i" "$gen/orders.h" "$gen/orders.i")
objects=("$build/CMakeFiles/field_tables.dir/main.c.o" "$build/CMakeFiles/field_tables.dir/records.c.o")
program="$build/field_tables"
run_log="$work/skemac runs.log"

"$cmake" --install "$build_tree" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail_with_log "$work/install.log" "cmake --install failed"
# The installed skemac is moved aside, and a script in its place logs each
# run before it starts the program under the name it was called by.
skemac_program="$prefix/bin/skemac.program"
mv "$prefix/bin/skemac" "$skemac_program"
printf '%s\n' '#!/usr/bin/env bash' "printf '%s\\n' \"\$*\" >>'$run_log'" \
  "exec -a \"\$0\" '$skemac_program' \"\$@\"" >"$prefix/bin/skemac"
chmod +x "$prefix/bin/skemac"
cp -R "$consumer" "$source"
cp "$source/orders.ddl" "$work/orders.ddl.orig"
source_before=$(snapshot "$source")

"$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_PREFIX_PATH="$prefix" \
  >"$work/configure.log" 2>&1 || fail_with_log "$work/configure.log" "configuring the consumer failed"
skemac_dir=$(sed -n 's/^skemac_DIR:PATH=//p' "$build/CMakeCache.txt")
case $skemac_dir in
  "$prefix"/*) ;;
  *) fail "found the package in $skemac_dir, not below $prefix" ;;
esac

build_consumer() {
  : >"$run_log"
  "$cmake" --build "$build" >"$work/build.log" 2>&1
}
# expect_runs STEP SCHEMA...: the last build ran skemac once on each SCHEMA
# and on no other.
expect_runs() {
  local step=$1
  shift
  [ "$(sort "$run_log")" = "$(printf '%s\n' "$@" | sort)" ] ||
    fail "$step: skemac ran on: $(tr '\n' ' ' <"$run_log")"
}
expect_program_output() {
  "$program" >"$work/output.txt" || fail "field_tables failed ($1)"
  diff -u "$expected" "$work/output.txt" >&2 || fail "field_tables printed the wrong tables ($1)"
}

declare -A stamp
take_stamps() {
  local file
  for file in "${outputs[@]}" "${objects[@]}" "$program"; do
    stamp[$file]=$(stat -c %.9Y "$file")
  done
}
# expect_remade STEP FILE...: each FILE was written since the last stamps.
expect_remade() {
  local step=$1 file
  shift
  for file; do
    [ -e "$file" ] || fail "$step: $file is missing"
    [ "$(stat -c %.9Y "$file")" != "${stamp[$file]}" ] || fail "$step: $file was not remade"
  done
}
expect_kept() {
  local step=$1 file
  shift
  for file; do
    [ "$(stat -c %.9Y "$file")" = "${stamp[$file]}" ] || fail "$step: $file was remade"
  done
}

build_consumer || fail_with_log "$work/build.log" "the first build failed"
expect_runs "first build" customer.ddl orders.ddl
[ "$(ls -A "$gen")" = "$(printf '%s\n' customer.h customer.i orders.h orders.i)" ] ||
  fail "skemac_gen holds $(ls -A "$gen")"
expect_program_output "first build"
for file in "${outputs[@]}"; do
  cp "$file" "$work/$(basename "$file").first"
  if grep -F -q "$work" "$file"; then fail "$file names a path of the build"; fi
done

take_stamps
build_consumer || fail_with_log "$work/build.log" "the no-op build failed"
if grep -E -q '(Generating|Building|Linking) ' "$work/build.log"; then
  fail_with_log "$work/build.log" "the no-op build ran commands"
fi
expect_runs "no-op build"
expect_kept "no-op build" "${outputs[@]}" "${objects[@]}" "$program"

# A touched schema runs skemac once, and the build after it nothing.
touch "$source/orders.ddl"
build_consumer || fail_with_log "$work/build.log" "the build after touching orders.ddl failed"
expect_runs "orders.ddl touched" orders.ddl
expect_kept "orders.ddl touched" "${outputs[@]}" "${objects[@]}" "$program"
build_consumer || fail_with_log "$work/build.log" "the build after the touched schema's failed"
expect_runs "build after orders.ddl touched"

# A comment changed in a schema runs skemac again, but its outputs keep their
# bytes and time stamps, so nothing that includes them is rebuilt.
sed -i 's|^/\* customers and their balances \*/$|/* the customers and their balances */|' \
  "$source/customer.ddl"
cmp -s "$source/customer.ddl" "$consumer/customer.ddl" && fail "the comment in customer.ddl was not changed"
build_consumer || fail_with_log "$work/build.log" "the build after changing a comment failed"
grep -q -F 'Generating customer.h and customer.i' "$work/build.log" ||
  fail_with_log "$work/build.log" "changing a comment did not run skemac"
expect_runs "comment changed" customer.ddl
expect_kept "comment changed" "${outputs[@]}" "${objects[@]}" "$program"

# A new data file name changes customer.h alone: it is replaced and what
# includes it rebuilt; customer.i keeps its time stamp.
sed -i 's|"cust.dat"|"customer.dat"|' "$source/customer.ddl"
build_consumer || fail_with_log "$work/build.log" "the build after renaming the data file failed"
expect_runs "data file renamed" customer.ddl
expect_remade "data file renamed" "$gen/customer.h" "${objects[@]}" "$program"
expect_kept "data file renamed" "$gen/customer.i" "$gen/orders.h" "$gen/orders.i"
take_stamps
build_consumer || fail_with_log "$work/build.log" "the build after the renaming build failed"
expect_runs "build after data file renamed"
expect_kept "build after data file renamed" "${outputs[@]}" "${objects[@]}" "$program"
"$program" | grep -q -F -x "customer: data file customer.dat, 3 fields, 56 bytes" ||
  fail "field_tables does not show the new data file name"
cp "$consumer/customer.ddl" "$source/customer.ddl"
build_consumer || fail_with_log "$work/build.log" "the build after restoring customer.ddl failed"
expect_program_output "customer.ddl restored"

for output in orders.i customer.h; do
  take_stamps
  rm "$gen/$output"
  build_consumer || fail_with_log "$work/build.log" "the build after deleting $output failed"
  expect_runs "$output deleted" "${output%.*}.ddl"
  cmp "$work/$output.first" "$gen/$output" || fail "$output was not remade as before"
  expect_remade "$output deleted" "$program"
  expect_program_output "$output deleted"
done

take_stamps
touch "$prefix/bin/skemac"
build_consumer || fail_with_log "$work/build.log" "the build after touching skemac failed"
for schema in customer orders; do
  grep -q -F "Generating $schema.h and $schema.i" "$work/build.log" ||
    fail_with_log "$work/build.log" "touching skemac did not run it on $schema.ddl"
done
expect_runs "skemac touched" customer.ddl orders.ddl
expect_kept "skemac touched" "${outputs[@]}" "${objects[@]}" "$program"

# A failing skemac leaves no outputs behind, so the next build fails again.
echo 'record broken {' >>"$source/orders.ddl"
for attempt in first second; do
  if build_consumer; then fail_with_log "$work/build.log" "the $attempt build of a broken schema succeeded"; fi
  expect_runs "$attempt build of a broken schema" orders.ddl
  grep -q -F -x "$prefix/bin/skemac: syntax error near line 23." "$work/build.log" ||
    fail_with_log "$work/build.log" "the $attempt build of a broken schema did not show skemac's message"
  for output in orders.h orders.i; do
    [ ! -e "$gen/$output" ] || fail "$output was left after skemac failed ($attempt build)"
  done
done
cp "$work/orders.ddl.orig" "$source/orders.ddl"
build_consumer || fail_with_log "$work/build.log" "the build after mending the schema failed"
expect_runs "schema mended" orders.ddl
expect_program_output "schema mended"

[ "$(snapshot "$source")" = "$source_before" ] || fail "the build changed the consumer's source tree"
rm -rf "$work"
