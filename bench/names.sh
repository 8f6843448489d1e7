#!/usr/bin/env bash
# The goals of the name table and the start-up: skemac of one commit set
# against cat and against the tree before the name checks, on inputs whose
# every record brings names of its own, from 2,000 to 200,000 records.
#
#   bench/names.sh [COMMIT]   COMMIT (default HEAD) against BENCH_BASE
#
# Every figure is the median of BENCH_ROUNDS (5) hyperfine runs, one after
# another, of BENCH_RUNS (20) runs of each command (the 20,000-record file:
# BENCH_RUNS in all; the 200,000-record file: BENCH_LARGE_RUNS rounds of one).
# Both trees are taken from git (git archive) and built Release in
# build-bench-names/; the inputs come from this checkout's make_inputs, so
# every commit measured reads the same bytes. BENCH_BASE (default 5f66cbe,
# the tree before the name checks), BENCH_RUNS (20), BENCH_LARGE_RUNS (9, for
# the 200,000-record file), BENCH_WARMUP (3), BENCH_NAMES_DIR, BENCH_WORK_DIR
# (where the inputs and outputs go, about 1 GB; default build-bench-names/work),
# BENCH_CALLGRIND (the inputs counted under callgrind; "" for none) and
# BENCH_ALSO (a third commit, timed and counted in the same runs, for the
# table of every input) may be set.
# Prints a Markdown report, also left in build-bench-names/results-COMMIT.md.
set -euo pipefail

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$bench_dir")
build_dir=${BENCH_NAMES_DIR:-$source_dir/build-bench-names}
work_dir=${BENCH_WORK_DIR:-$build_dir/work}
runs=${BENCH_RUNS:-20}
rounds=${BENCH_ROUNDS:-5}
large_runs=${BENCH_LARGE_RUNS:-9}
warmup=${BENCH_WARMUP:-3}
callgrind_inputs=${BENCH_CALLGRIND-empty r100 w50x60 r2000 r20000}
fields_per_record=20
wide_records=50
wide_fields=60
# Each record of the inputs defines its four names and one a field.
names_per_record=$((4 + fields_per_record))

# The goals.
limit_startup=1.00       # the empty file, against cat
limit_small=1.5          # 100 records and 50 records of 60 fields, against cat
limit_growth=1.5         # time per record at 200,000 records against 2,000
limit_base=1.6           # 20,000 records against the tree before the checks
limit_bytes_per_name=64  # peak memory at 200,000 records

fail() {
  echo "names.sh: $*" >&2
  exit 1
}

command -v hyperfine >/dev/null && [ -x /usr/bin/time ] ||
  fail "hyperfine and time are needed (bench/run.sh installs them)"
[ -z "$callgrind_inputs" ] || command -v valgrind >/dev/null || fail "valgrind is needed"

subject=$(git -C "$source_dir" rev-parse --short "${1:-HEAD}")
base=$(git -C "$source_dir" rev-parse --short "${BENCH_BASE:-5f66cbe}")
also=""
[ -n "${BENCH_ALSO:-}" ] && also=$(git -C "$source_dir" rev-parse --short "$BENCH_ALSO")
# The programs measured, by the names the results give them.
declare -A program
programs=(skemac base)
[ -n "$also" ] && programs+=(also)

# build_commit COMMIT: skemac of that commit, built from its own files.
build_commit() {
  local tree=$build_dir/src-$1 build=$build_dir/build-$1
  if [ ! -d "$tree" ]; then
    mkdir -p "$tree.new"
    git -C "$source_dir" archive "$1" | tar -x -C "$tree.new"
    mv "$tree.new" "$tree"
  fi
  cmake -S "$tree" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKEMAC_BUILD_TESTS=OFF -DSKEMAC_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" --target skemac >/dev/null
  [ -x "$build/ddl/skemac" ] || fail "skemac of $1 was not built"
}

build_inputs_tool() {
  cmake -S "$source_dir" -B "$build_dir/build-inputs" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSKEMAC_BUILD_TESTS=OFF -DSKEMAC_BUILD_BENCHMARKS=ON >/dev/null
  cmake --build "$build_dir/build-inputs" --target make_inputs >/dev/null
  make=$build_dir/build-inputs/bench/make_inputs
}

declare -A records=([empty]=0 [r100]=100 [w50x60]=$wide_records [r2000]=2000 [r20000]=20000
  [r200000]=200000)
inputs=(empty r100 w50x60 r2000 r20000 r200000)

make_inputs() {
  local ddl
  mkdir -p "$work_dir"
  : >"$work_dir/empty.ddl"
  for ddl in r100 r2000 r20000 r200000; do
    "$make" ddl "${records[$ddl]}" $fields_per_record "$work_dir/$ddl.ddl"
  done
  "$make" ddl $wide_records $wide_fields "$work_dir/w50x60.ddl"
}

# Every record's names are new: as many distinct names as the records define.
check_names() {
  local defined distinct
  "$make" names 200000 $fields_per_record names.txt
  defined=$(wc -l <names.txt)
  distinct=$(sort -u names.txt | wc -l)
  rm -f names.txt
  [ "$defined" -eq $((200000 * names_per_record)) ] && [ "$distinct" -eq "$defined" ] ||
    fail "200,000 records define $defined names, $distinct of them distinct"
}

# Every input is accepted by both trees. The records behind the 50th report
# their missing data file names, and nothing else is reported.
check_inputs() {
  local ddl name skemac
  for name in "${programs[@]}"; do
    skemac=${program[$name]}
    for ddl in "${inputs[@]}"; do
      "$skemac" $ddl.ddl 2>check.err || fail "$skemac $ddl.ddl failed: $(head -3 check.err)"
      grep -v '^Data file name for record [a-z]*[0-9]* missing\.$' check.err >check.other || true
      [ -s check.other ] && fail "$skemac $ddl.ddl reported: $(head -3 check.other)"
    done
  done
  rm -f check.err check.other ./*.h ./*.i
}

# compare ROUNDS RUNS DDL [WARMUP]: skemac of each tree and cat side by side, in
# ROUNDS hyperfine runs of RUNS runs each one after another, so that a spell
# of load on the shared machine falls on every command alike rather than on
# one. Without a shell (a shell's start-up, measured and taken off, leaves
# figures near zero on the small files of a loaded machine); cat's output
# goes to /dev/null. The outputs are removed before every run.
compare() {
  local rounds=$1 ddl=$3 warmups=${4:-$warmup} name round commands=()
  for name in "${programs[@]}"; do commands+=(-n $name "${program[$name]} $ddl.ddl"); done
  for ((round = 1; round <= rounds; ++round)); do
    hyperfine -N --style basic --warmup "$warmups" --runs "$2" \
      --prepare "rm -f $ddl.h $ddl.i" --export-csv "$ddl.$round.csv" "${commands[@]}" \
      -n cat "cat $ddl.ddl"
  done
}

# median DDL NAME: the median in seconds of one command on one input: the
# median of its rounds' medians.
median() {
  awk -F, -v name="$2" '
    FNR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") column = i; next }
    $1 == name { print $column }' "$1".*.csv |
    sort -g | awk '{ value[NR] = $1 } END { print (value[int((NR + 1) / 2)] + value[int(NR / 2) + 1]) / 2 }'
}

time_everything() {
  local ddl
  rm -f ./*.csv
  for ddl in empty r100 w50x60 r2000; do compare "$rounds" "$runs" $ddl; done
  compare "$rounds" "$((runs / rounds > 2 ? runs / rounds : 2))" r20000
  compare "$large_runs" 1 r200000 1
  rm -f ./*.h ./*.i
}

# peak_kb COUNT COMMAND...: the median of COUNT runs' maximum resident set size.
peak_kb() {
  local count=$1
  shift
  for ((run = 0; run < count; ++run)); do
    /usr/bin/time -v -o peak.txt "$@" >/dev/null 2>&1
    awk -F': ' '/Maximum resident set size/ { print $2 }' peak.txt
  done | sort -n | sed -n "$(((count + 1) / 2))p"
  rm -f peak.txt
}

declare -A peak instructions
measure_memory() {
  local ddl count name
  for ddl in "${inputs[@]}"; do
    count=5
    [ $ddl = r200000 ] && count=3
    for name in "${programs[@]}"; do
      peak[$name.$ddl]=$(peak_kb $count "${program[$name]}" $ddl.ddl)
    done
  done
  rm -f ./*.h ./*.i
}

# Instructions of every tree under callgrind, the programs counted at once.
count_instructions() {
  local ddl name
  mkdir -p callgrind
  for ddl in $callgrind_inputs; do
    for name in "${programs[@]}"; do
      mkdir -p callgrind/$name
      cp $ddl.ddl callgrind/$name/
      (cd callgrind/$name && valgrind --tool=callgrind --callgrind-out-file=$ddl.out \
        "${program[$name]}" $ddl.ddl >/dev/null 2>&1) &
    done
    wait
    for name in "${programs[@]}"; do
      instructions[$name.$ddl]=$(awk '/^summary:/ { print $2 }' callgrind/$name/$ddl.out)
    done
  done
  rm -rf callgrind
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
ms() { awk -v s="$1" 'BEGIN { printf "%.2f ms", s * 1000 }'; }
per_record() { awk -v s="$1" -v n="$2" 'BEGIN { printf "%.2f", s * 1e6 / n }'; }
millions() { awk -v n="$1" 'BEGIN { printf "%.3f M", n / 1e6 }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k * 1024 / 1e6 }'; }
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "met" : "**not met**") }'; }
goal_row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }

against_cat() {  # against_cat DDL DESCRIPTION LIMIT
  local s c r
  s=$(median $1 skemac)
  c=$(median $1 cat)
  r=$(ratio "$s" "$c")
  goal_row "$2" "<= ${3}x cat" "${r}x ($(ms "$s") vs $(ms "$c"))" "$(verdict "$r" "$3")"
}

write_results() {
  local ddl small large growth s b r names bytes change
  small=$(per_record "$(median r2000 skemac)" 2000)
  large=$(per_record "$(median r200000 skemac)" 200000)
  growth=$(ratio "$large" "$small")
  s=$(median r20000 skemac)
  b=$(median r20000 base)
  r=$(ratio "$s" "$b")
  names=$((200000 * names_per_record))
  bytes=$(awk -v k="${peak[skemac.r200000]}" -v n=$names 'BEGIN { printf "%.1f", k * 1024 / n }')
  echo "Commit $subject against $base${also:+ (and $also)}, $(date -u '+%Y-%m-%d %H:%M UTC');" \
    "$(nproc) x $(lscpu | awk -F': +' '/Model name/ { print $2; exit }');" \
    "load average at the start ${load_before}, at the end $(cut -d' ' -f1-3 /proc/loadavg);" \
    "$(hyperfine --version); the median of $rounds rounds' medians of $runs runs after $warmup" \
    "warm-ups ($((runs / rounds > 2 ? runs / rounds : 2)) runs a round on 20,000 records," \
    "$large_runs rounds of one after one warm-up on 200,000)."
  echo
  echo "| Goal | Target | Figure | |"
  echo "|---|---|---|---|"
  against_cat empty "empty file" $limit_startup
  against_cat r100 "100 records" $limit_small
  against_cat w50x60 "50 records of 60 fields" $limit_small
  goal_row "time per record, 200,000 vs 2,000 records" "<= ${limit_growth}x" \
    "${growth}x ($large µs vs $small µs)" "$(verdict "$growth" $limit_growth)"
  goal_row "20,000 records vs $base" "<= ${limit_base}x" "${r}x ($(ms "$s") vs $(ms "$b"))" \
    "$(verdict "$r" $limit_base)"
  goal_row "peak memory a name, 200,000 records" "<= $limit_bytes_per_name bytes" \
    "$bytes bytes ($(mb "${peak[skemac.r200000]}") for $(millions $names) names)" \
    "$(verdict "$bytes" $limit_bytes_per_name)"
  echo
  echo "Every input: medians, time per record, peak resident memory (kB):"
  echo
  local name head=("" "" "" "") rows
  for name in "${programs[@]}"; do
    head[0]+=" ${label[$name]} |"
    head[1]+=" ${label[$name]} µs a record |"
    head[2]+=" ${label[$name]} peak |"
    head[3]+="---|---|---|"
  done
  echo "| Input | Size |${head[0]} cat |${head[1]}${head[2]}"
  echo "|---|---|${head[3]}---|"
  for ddl in "${inputs[@]}"; do
    rows=("" "" "")
    for name in "${programs[@]}"; do
      rows[0]+=" $(ms "$(median $ddl $name)") |"
      if [ "${records[$ddl]}" -gt 0 ]; then
        rows[1]+=" $(per_record "$(median $ddl $name)" "${records[$ddl]}") |"
      else
        rows[1]+=" |"
      fi
      rows[2]+=" ${peak[$name.$ddl]} |"
    done
    printf '| %s.ddl | %s |%s %s |%s%s\n' $ddl \
      "$(stat -c %s $ddl.ddl | awk '{ printf "%.2f MB", $1 / 1e6 }')" \
      "${rows[0]}" "$(ms "$(median $ddl cat)")" "${rows[1]}" "${rows[2]}"
  done
  [ -z "$callgrind_inputs" ] && return
  echo
  echo "Instructions (callgrind, the program's total; the change against $base):"
  echo
  head=("" "")
  for name in "${programs[@]}"; do
    head[0]+=" ${label[$name]} |"
    head[1]+="---|"
  done
  echo "| Input |${head[0]} ${label[skemac]} against $base |"
  echo "|---|${head[1]}---|"
  for ddl in $callgrind_inputs; do
    rows=("")
    for name in "${programs[@]}"; do rows[0]+=" $(millions "${instructions[$name.$ddl]}") |"; done
    change=$(awk -v a="${instructions[skemac.$ddl]}" -v b="${instructions[base.$ddl]}" \
      'BEGIN { printf "%+.1f %%", (a / b - 1) * 100 }')
    printf '| %s.ddl |%s %s |\n' $ddl "${rows[0]}" "$change"
  done
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
declare -A label=([skemac]=$subject [base]=$base [also]=$also)
for name in "${programs[@]}"; do
  build_commit "${label[$name]}"
  program[$name]=$build_dir/build-${label[$name]}/ddl/skemac
done
build_inputs_tool
make_inputs
cd "$work_dir"
check_names
check_inputs
time_everything
measure_memory
count_instructions
write_results >"$build_dir/results-$subject.md"
cat "$build_dir/results-$subject.md"
