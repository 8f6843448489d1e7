#!/usr/bin/env bash
# Runs the libFuzzer harnesses of a fuzz build:
#   fuzz/run.sh BUILD_DIR [RUNS [SECONDS]]
# Each harness first replays its seed corpus and every saved crash input, then
# fuzzes for at most RUNS inputs and SECONDS seconds (defaults 1000000 and
# 180) from a scratch copy of the corpus, with the ddl dictionary. Any crash,
# leak, timeout or sanitizer report fails the script; the input that caused it
# is left in the scratch folder it names, to be saved in fuzz/crashes/HARNESS/.
set -euo pipefail

build=$(cd "$1" && pwd)
runs=${2:-1000000}
seconds=${3:-180}
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)

for harness in convert_fuzz ddl_fuzz margo_copy_fuzz; do
  program=$build/fuzz/$harness
  corpus=$fuzz_dir/corpus/$harness
  echo "== $harness: replaying $(ls "$corpus" | wc -l) corpus inputs"
  "$program" -runs=0 "$corpus" 2>"$scratch/$harness.replay.log" ||
    { tail -40 "$scratch/$harness.replay.log"; exit 1; }
  crashes=("$fuzz_dir"/crashes/"$harness"/*)
  if [ -e "${crashes[0]}" ]; then
    echo "== $harness: replaying ${#crashes[@]} saved crash inputs"
    "$program" "${crashes[@]}" 2>"$scratch/$harness.crashes.log" ||
      { tail -40 "$scratch/$harness.crashes.log"; exit 1; }
  fi

  mkdir -p "$scratch/$harness/corpus" "$scratch/$harness/artifacts"
  echo "== $harness: fuzzing, at most $runs inputs and $seconds s"
  if ! "$program" -dict="$fuzz_dir/ddl.dict" -runs="$runs" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$scratch/$harness/artifacts/" \
      "$scratch/$harness/corpus" "$corpus" 2>"$scratch/$harness.fuzz.log"; then
    tail -60 "$scratch/$harness.fuzz.log"
    echo "$harness failed; inputs in $scratch/$harness/artifacts/"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$scratch/$harness.fuzz.log"
done
rm -rf "$scratch"
