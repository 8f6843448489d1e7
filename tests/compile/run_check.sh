#!/usr/bin/env bash
# Compiles one schema's generated code with one compiler in one language mode
# and runs its check program:
#   run_check.sh SCHEMA_DIR SKEMAC COMPILER STANDARD
#
# A schema folder holds one ddl file (possibly in a subdirectory), check.c
# (the check program: main and, under SECOND_UNIT, the second translation
# unit) and, when the run reports missing names, the expected stderr.
# skemac runs in a copy of the folder; the check program is compiled in
# another directory with -I pointing at the ddl file's directory, as a user
# of the generated files compiles them. Exit status 77 is a skip (a missing
# compiler outside CI).
set -u

schema_dir=$(cd "$1" && pwd)
skemac=$2
compiler=$3
standard=$4
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "$compiler: not found on this machine"
  [ "${CI:-}" = true ] && exit 1
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/schema" "$scratch/build"

ddl_path=$(cd "$schema_dir" && find . -name '*.ddl' | sed 's|^\./||')
if [ "$(printf '%s\n' "$ddl_path" | wc -l)" -ne 1 ] || [ -z "$ddl_path" ]; then
  echo "$schema_dir: expected exactly one ddl file, found: $ddl_path"
  exit 1
fi
mkdir -p "$scratch/schema/$(dirname "$ddl_path")"
cp "$schema_dir/$ddl_path" "$scratch/schema/$ddl_path"

if ! (cd "$scratch/schema" && "$skemac" "$ddl_path") 2>"$scratch/stderr"; then
  echo "skemac $ddl_path failed:"
  cat "$scratch/stderr"
  exit 1
fi
expected_stderr=/dev/null
[ -f "$schema_dir/stderr" ] && expected_stderr=$schema_dir/stderr
if ! diff -u "$expected_stderr" "$scratch/stderr"; then
  echo "skemac $ddl_path: unexpected standard error (above)"
  exit 1
fi

case $standard in
  c++*) suffix=cpp ;;
  *) suffix=c ;;
esac
cp "$schema_dir/check.c" "$scratch/build/check.$suffix"
cp "$here/checks.c" "$scratch/build/checks.$suffix"
flags=(-std="$standard" -pedantic -Wall -Wextra -Werror
       -I "$here/include" -I "$here" -I "$scratch/schema/$(dirname "$ddl_path")")

cd "$scratch/build" || exit 1
run() {
  echo "+ $*"
  "$@" || exit 1
}
run "$compiler" "${flags[@]}" -c check.$suffix -o main.o
run "$compiler" "${flags[@]}" -DSECOND_UNIT -c check.$suffix -o second.o
run "$compiler" "${flags[@]}" -c checks.$suffix -o checks.o
run "$compiler" main.o second.o checks.o -o check
run ./check
