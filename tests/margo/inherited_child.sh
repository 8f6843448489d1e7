#!/usr/bin/env bash
# margo started by a process that already has a child of its own: that
# child, which ends before the print command, becomes margo's, and margo must
# still wait for its print command and report how that one ended.
#   inherited_child.sh MARGO
set -u
margo=$(realpath "$1")

source "$(dirname "$0")/../support/work_directory.sh"

printf 'one line\n' > job.txt
# The shell starts a child that ends while the print command still runs,
# then becomes margo.
MARGO_PRINTER='|cat > printer.out; sleep 1; exit 3' \
  bash -c 'sleep 0.2 & exec "$1" job.txt' _ "$margo" \
  > stdout 2> stderr
status=$?
[ "$status" = 255 ] || fail "status $status, expected 255"
printf 'margo: error writing to printer: print command exited with status 3\n' > expected.err
cmp -s stderr expected.err || { fail "messages differ"; diff expected.err stderr; }
printf '          one line\n\f' > expected.out
cmp -s printer.out expected.out || fail "the job differs"
exit $failed
