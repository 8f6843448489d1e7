#!/usr/bin/env bash
# A printer whose every write fails with EPERM: the message gives the
# system's reason, whether the failing write comes while the job is copied
# (a job of several blocks) or at the close that flushes it (a short job).
#   sealed_printer.sh MARGO SEALED_PRINTER
set -u
margo=$(realpath "$1")
sealed_printer=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

failed=0
printf 'alpha\n' > short.txt
yes "a line of the large job" | head -n 10000 > large.txt
for job in short.txt large.txt; do
  "$sealed_printer" "$margo" "$job" > stdout 2> stderr
  status=$?
  [ "$status" -eq 255 ] || { echo "FAIL: $job: status $status"; failed=1; }
  [ ! -s stdout ] || { echo "FAIL: $job: output on the console"; cat stdout; failed=1; }
  if ! diff <(echo "margo: error writing to printer: Operation not permitted") stderr; then
    echo "FAIL: $job: the message differs"
    failed=1
  fi
done
exit $failed
