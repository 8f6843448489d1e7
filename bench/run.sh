#!/usr/bin/env bash
# Builds Release skemac and margo in a build directory of their own, makes the
# benchmark inputs, times both programs side by side with cat (and margo with
# pr) under hyperfine, measures peak memory, runs the micro-benchmarks, and
# writes the results into bench/README.md.
#
#   bench/run.sh                 the full run
#   BENCH_RUNS=5 bench/run.sh    fewer timed runs, for a quick look
#
# BENCH_BUILD_DIR (default build-bench) and BENCH_WARMUP (3) may be set too.
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$bench_dir")
build_dir=${BENCH_BUILD_DIR:-$source_dir/build-bench}
work_dir=$build_dir/bench-work
readme=$bench_dir/README.md
runs=${BENCH_RUNS:-20}
warmup=${BENCH_WARMUP:-3}
text_bytes=100000000
fields_per_record=20

fail() {
  echo "run.sh: $*" >&2
  exit 1
}

# Debian packages the run needs; installed when missing and we are root.
install_missing() {
  local packages=(cmake ninja-build g++ libbenchmark-dev hyperfine time coreutils)
  local missing=() package
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  [ "$(id -u)" -eq 0 ] || fail "please install: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" ||
    { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

build() {
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKEMAC_BUILD_TESTS=OFF -DSKEMAC_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir" --target skemac margo make_inputs micro_bench
  skemac=$build_dir/ddl/skemac
  margo=$build_dir/printer/margo
  [ -x "$skemac" ] && [ -x "$margo" ] || fail "skemac or margo was not built"
}

make_inputs() {
  local make=$build_dir/bench/make_inputs
  mkdir -p "$work_dir"
  : >"$work_dir/empty.ddl"
  "$make" ddl 100 $fields_per_record "$work_dir/r100.ddl"
  "$make" ddl 2000 $fields_per_record "$work_dir/r2000.ddl"
  "$make" ddl 20000 $fields_per_record "$work_dir/r20000.ddl"
  "$make" ddl 50 60 "$work_dir/w50x60.ddl"
  "$make" text $text_bytes "$work_dir/text.txt"
}

# Every input must run cleanly: a benchmark of error paths measures nothing.
# Only the records behind the 50th, which have names of their own, report
# their missing data file names.
check_inputs() {
  local ddl lines expected
  for ddl in empty r100 r2000 r20000 w50x60; do
    "$skemac" $ddl.ddl 2>check.err || fail "skemac $ddl.ddl failed: $(head -3 check.err)"
    grep -v '^Data file name for record [a-z]*[0-9]* missing\.$' check.err >check.other || true
    [ -s check.other ] && fail "skemac $ddl.ddl reported: $(head -3 check.other)"
  done
  rm -f check.other
  MARGO_PRINTER=margo.out "$margo" text.txt || fail "margo text.txt failed"
  lines=$(wc -l <text.txt)
  expected=$(($(stat -c %s text.txt) + 10 * lines + 1))
  [ "$(stat -c %s margo.out)" -eq "$expected" ] || fail "margo wrote an unexpected size"
  rm -f check.err margo.out ./*.h ./*.i
}

# compare LABEL OUTPUTS NAME COMMAND [NAME COMMAND]...: one hyperfine run of
# the commands side by side; the outputs are removed before every run.
compare() {
  local label=$1 outputs=$2
  shift 2
  local arguments=()
  while [ $# -gt 0 ]; do
    arguments+=(-n "$1" "$2")
    shift 2
  done
  hyperfine --style basic --warmup "$warmup" --min-runs "$runs" \
    --prepare "rm -f $outputs" --export-csv "$label.csv" "${arguments[@]}"
}

# median LABEL NAME: the median in seconds of one command of a comparison.
median() {
  awk -F, -v name="$2" '
    NR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") column = i; next }
    $1 == name { print $column }' "$1.csv"
}

time_everything() {
  local ddl
  for ddl in empty r100 r2000 r20000 w50x60; do
    compare $ddl "$ddl.h $ddl.i cat.out" skemac "'$skemac' $ddl.ddl" cat "cat $ddl.ddl > cat.out"
  done
  compare text "margo.out cat.out pr.out" \
    margo "MARGO_PRINTER=margo.out '$margo' text.txt" \
    cat "cat text.txt > cat.out" \
    pr "pr -t -o 10 text.txt > pr.out"
  rm -f ./*.h ./*.i cat.out margo.out pr.out
}

# peak_kb COMMAND...: the maximum resident set size, in kilobytes: the median
# of five runs, since a single run's figure varies by some pages.
peak_kb() {
  for run in 1 2 3 4 5; do
    /usr/bin/time -v -o peak.txt "$@" >/dev/null 2>&1
    awk -F': ' '/Maximum resident set size/ { print $2 }' peak.txt
  done | sort -n | sed -n 3p
  rm -f peak.txt
}

declare -A peak
measure_memory() {
  local ddl
  for ddl in empty r100 r2000 r20000 w50x60; do
    peak[skemac.$ddl]=$(peak_kb "$skemac" $ddl.ddl)
    peak[cat.$ddl]=$(peak_kb cat $ddl.ddl)
  done
  peak[margo.text]=$(MARGO_PRINTER=margo.out peak_kb "$margo" text.txt)
  peak[cat.text]=$(peak_kb cat text.txt)
  peak[pr.text]=$(peak_kb pr -t -o 10 text.txt)
  rm -f ./*.h ./*.i margo.out
}

# ratio A B: A / B to two places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.2f ms", s * 1000 }'; }
# verdict VALUE LIMIT: whether VALUE is at most LIMIT.
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "met" : "**not met**") }'; }
# below VALUE LIMIT: whether VALUE is under LIMIT.
below() { awk -v v="$1" -v l="$2" 'BEGIN { print (v < l ? "met" : "**not met**") }'; }

goal_row() {  # goal_row GOAL TARGET FIGURE VERDICT
  printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"
}

skemac_row() {  # skemac_row DDL DESCRIPTION TARGET LIMIT
  local skemac_median cat_median r
  skemac_median=$(median "$1" skemac)
  cat_median=$(median "$1" cat)
  r=$(ratio "$skemac_median" "$cat_median")
  goal_row "skemac, $2" "$3" "${r}x cat ($(ms "$skemac_median") vs $(ms "$cat_median"))" \
    "$([ -n "$4" ] && verdict "$r" "$4" || echo reported)"
}

# The commit the programs were built from, and whether their sources differ.
source_commit() {
  local commit
  commit=$(git -C "$source_dir" rev-parse --short HEAD 2>/dev/null) || { printf unknown; return; }
  printf %s "$commit"
  git -C "$source_dir" diff --quiet HEAD -- ddl printer || printf ' (with local changes)'
}

# The shared libraries a program loads, or a note that it loads none.
shared_libraries() {
  if ldd "$1" >/dev/null 2>&1; then
    ldd "$1" | awk '{ print $1 }' | tr '\n' ' '
  else
    printf 'no shared libraries (statically linked)'
  fi
}

size_of() { stat -c %s "$1" | awk '{ printf "%.2f MB", $1 / 1e6 }'; }

write_results() {
  local margo_median cat_median pr_median r_cat r_pr r_flat r_cat_mem ddl
  margo_median=$(median text margo)
  cat_median=$(median text cat)
  pr_median=$(median text pr)
  r_cat=$(ratio "$margo_median" "$cat_median")
  r_pr=$(ratio "$margo_median" "$pr_median")
  r_flat=$(ratio "${peak[skemac.r20000]}" "${peak[skemac.r100]}")
  r_cat_mem=$(ratio "${peak[skemac.r20000]}" "${peak[cat.r20000]}")
  echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC') at commit $(source_commit)" \
    "on $(nproc) x $(lscpu | awk -F': +' '/Model name/ { print $2; exit }'), Linux $(uname -r);" \
    "$(hyperfine --version), $runs runs or more after $warmup warm-ups, medians."
  echo
  echo "| Goal | Target | Figure | |"
  echo "|---|---|---|---|"
  skemac_row r20000 "20,000 records" "<= 10x cat" 10
  skemac_row r2000 "2,000 records" "reported" ""
  skemac_row r100 "100 records" "<= 1.5x cat" 1.5
  skemac_row w50x60 "50 records of 60 fields" "<= 1.5x cat" 1.5
  skemac_row empty "empty file (start-up)" "reported" ""
  goal_row "margo, 100 MB" "<= 3x cat" "${r_cat}x cat ($(ms "$margo_median") vs $(ms "$cat_median"))" \
    "$(verdict "$r_cat" 3)"
  goal_row "margo, 100 MB" "faster than pr -t -o 10" "${r_pr}x pr ($(ms "$pr_median"))" \
    "$(below "$r_pr" 1)"
  goal_row "skemac peak memory, 20,000 vs 100 records" "<= 1.1x" \
    "${r_flat}x (${peak[skemac.r20000]} kB vs ${peak[skemac.r100]} kB)" "$(verdict "$r_flat" 1.1)"
  goal_row "skemac peak memory, 20,000 records vs cat" "<= 2x cat" \
    "${r_cat_mem}x (${peak[skemac.r20000]} kB vs ${peak[cat.r20000]} kB)" "$(verdict "$r_cat_mem" 2)"
  echo
  echo "Every input, with peak resident memory (kB):"
  echo
  echo "| Input | Size | skemac | cat | skemac peak | cat peak |"
  echo "|---|---|---|---|---|---|"
  for ddl in empty r100 r2000 r20000 w50x60; do
    printf '| %s.ddl | %s | %s | %s | %s | %s |\n' $ddl "$(size_of $ddl.ddl)" \
      "$(ms "$(median $ddl skemac)")" "$(ms "$(median $ddl cat)")" \
      "${peak[skemac.$ddl]}" "${peak[cat.$ddl]}"
  done
  echo
  echo "| Input | Size | margo | cat | pr -t -o 10 | margo peak | cat peak | pr peak |"
  echo "|---|---|---|---|---|---|---|---|"
  printf '| text.txt | %s | %s | %s | %s | %s | %s | %s |\n' "$(size_of text.txt)" \
    "$(ms "$margo_median")" "$(ms "$cat_median")" "$(ms "$pr_median")" \
    "${peak[margo.text]}" "${peak[cat.text]}" "${peak[pr.text]}"
  echo
  echo "skemac links: $(shared_libraries "$skemac")"
  echo
  echo "Micro-benchmarks (\`$(basename "$build_dir")/bench/micro_bench\`):"
  echo
  echo '```'
  "$build_dir/bench/micro_bench" --benchmark_color=false --benchmark_min_time=0.2 2>&1 |
    grep -v '^\*\*\*'
  echo '```'
}

# Puts the results between the markers of the README, keeping the rest.
update_readme() {
  local results=$1
  awk -v results="$results" '
    /<!-- results:begin -->/ { print; while ((getline line < results) > 0) print line; skip = 1; next }
    /<!-- results:end -->/ { skip = 0 }
    !skip { print }' "$readme" >"$readme.new"
  mv "$readme.new" "$readme"
}

install_missing
build
make_inputs
cd "$work_dir"
check_inputs
time_everything
measure_memory
write_results >results.md
update_readme "$work_dir/results.md"
cat results.md
