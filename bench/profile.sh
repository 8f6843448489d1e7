#!/usr/bin/env bash
# Where skemac and margo spend their instructions: Release builds with debug
# information, run under callgrind on the 2,000-record ddl file and on 10 MB
# of text; prints the functions by their own cost and by inclusive cost.
#
#   bench/profile.sh
#
# BENCH_PROFILE_DIR (default build-bench-profile) may be set.
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$bench_dir")
build_dir=${BENCH_PROFILE_DIR:-$source_dir/build-bench-profile}
work_dir=$build_dir/profile-work
top=${BENCH_PROFILE_TOP:-25}

command -v valgrind >/dev/null || {
  [ "$(id -u)" -eq 0 ] || { echo "profile.sh: please install valgrind" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends valgrind
}

cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g \
  -DSKEMAC_BUILD_TESTS=OFF -DSKEMAC_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build_dir" --target skemac margo make_inputs >/dev/null

mkdir -p "$work_dir"
cd "$work_dir"
"$build_dir/bench/make_inputs" ddl 2000 20 r2000.ddl
"$build_dir/bench/make_inputs" text 10000000 text.txt

# summary FILE INCLUSIVE: the program's total and its top functions, with the
# directories taken off the names.
summary() {
  callgrind_annotate --auto=no --threshold=100 --inclusive="$2" "$1" |
    awk '/PROGRAM TOTALS/ { print; next } /file:function/ { table = 1; next } table && NF && !/^---/' |
    sed -e "s|$source_dir/||g" -e 's|\./[^ ]*/||' -e 's| \[[^]]*\]$||' | sed -n "1,$((top + 1))p"
}

# profile NAME COMMAND...: one callgrind run and its two summaries.
profile() {
  local name=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$name.callgrind" "$@" >/dev/null 2>"$name.log"
  echo "== $name $*: functions by their own instructions"
  summary "$name.callgrind" no
  echo
  echo "== $name: functions by inclusive instructions"
  summary "$name.callgrind" yes
  echo
}

profile skemac "$build_dir/ddl/skemac" r2000.ddl
MARGO_PRINTER=margo.out profile margo "$build_dir/printer/margo" text.txt
rm -f r2000.h r2000.i margo.out
