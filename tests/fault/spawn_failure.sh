#!/usr/bin/env bash
# A print command that cannot be given its job for lack of memory: margo
# reports it with status 1, and no command is started (not even on margo's
# own standard input).
#   spawn_failure.sh MARGO SPAWN_INTERPOSER
set -u
margo=$(realpath "$1")
interposer=$(realpath "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

printf 'alpha\n' > report.txt
printf 'typed at the console\n' > console.txt
# A sanitizer's runtime would otherwise insist on coming first.
LD_PRELOAD=$interposer ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
  MARGO_PRINTER='|cat > job.out' timeout 60 "$margo" report.txt < console.txt > stdout 2> stderr
status=$?

failed=0
[ "$status" -eq 1 ] || { echo "FAIL: status $status"; failed=1; }
[ ! -s stdout ] || { echo "FAIL: output on the console"; cat stdout; failed=1; }
if ! diff <(echo "margo: cannot open printer cat > job.out: Cannot allocate memory") stderr; then
  echo "FAIL: the message differs"
  failed=1
fi
[ ! -e job.out ] || { echo "FAIL: the print command was started"; failed=1; }
exit $failed
