#!/usr/bin/env bash
# margo --version names the project's version, as the build has it, on the
# standard output and nothing else; no file is opened, no printer either,
# even where a file of that name exists. A standard output that refuses it
# fails the run, buffered or not.
#   version.sh MARGO VERSION
set -u
margo=$(realpath "$1")
version=$2

source "$(dirname "$0")/../support/work_directory.sh"

printf 'alpha\n' > --version
MARGO_PRINTER=printer.out "$margo" --version > stdout 2> stderr < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "status $status"
diff <(echo "margo $version") stdout || fail "the version line differs"
[ ! -s stderr ] || { fail "output on the standard error"; cat stderr; }
[ ! -e printer.out ] || fail "the printer was opened"

# An unbuffered standard output that refuses the line fails the run as a
# buffered one does, though nothing is left for the final flush to write.
# stdbuf preloads its library, which a sanitizer's runtime must be told to
# accept in front of it.
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 stdbuf -o0 bash -c 'exec -a margo "$0" --version' "$margo" > /dev/full 2> stderr < /dev/null
status=$?
[ "$status" -eq 1 ] || fail "unbuffered, full: status $status"
diff <(echo "margo: error writing to standard output: No space left on device") stderr ||
  fail "unbuffered, full: the message differs"
exit $failed
