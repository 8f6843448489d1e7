#!/usr/bin/env bash
# margo on printers that fail from outside:
# - a printer whose every write fails with EPERM: the message gives the
#   system's reason, whether the failing write comes while the job is copied
#   (a job of several blocks) or at the close that flushes it (a short job);
# - a print command that cannot be given its job for lack of memory: status
#   1, and no command is started (not even on margo's own standard input);
# - a print command whose pipe cannot be made a stream for lack of memory:
#   status 1, and no end of the pipe is left open;
# - a print command whose end cannot be waited for: the job is not known to
#   be printed, so the failed wait's reason, status 255;
# - no memory for the copy's working storage: status 1, and the printer is
#   never opened.
# The last two not under a sanitizer, which brings waitpid and malloc of its
# own.
#   printer_failures.sh MARGO SEALED_PRINTER SPAWN_INTERPOSER WAIT_INTERPOSER
#                       ALLOCATION_INTERPOSER STREAM_INTERPOSER
set -u
margo=$(realpath "$1")
sealed_printer=$(realpath "$2")
interposer=$(realpath "$3")
wait_interposer=$(realpath "$4")
allocation_interposer=$(realpath "$5")
stream_interposer=$(realpath "$6")

source "$(dirname "$0")/../support/work_directory.sh"

# check LABEL STATUS MESSAGE: the last run's status, its one line on the
# standard error and nothing on the standard output.
check() {
  [ "$status" -eq "$2" ] || fail "$1: status $status"
  [ ! -s stdout ] || { fail "$1: output on the console"; cat stdout; }
  diff <(echo "$3") stderr || fail "$1: the message differs"
}

printf 'alpha\n' > short.txt
yes "a line of the large job" | head -n 10000 > large.txt
for job in short.txt large.txt; do
  "$sealed_printer" "$margo" "$job" > stdout 2> stderr
  status=$?
  check "sealed printer, $job" 255 "margo: error writing to printer: Operation not permitted"
done

printf 'typed at the console\n' > console.txt
# A sanitizer's runtime would otherwise insist on coming first.
LD_PRELOAD=$interposer ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
  MARGO_PRINTER='|cat > job.out' timeout 60 "$margo" short.txt < console.txt > stdout 2> stderr
status=$?
check "no memory for the command" 1 "margo: cannot open printer cat > job.out: Cannot allocate memory"
[ ! -e job.out ] || fail "no memory for the command: the print command was started"

LD_PRELOAD=$stream_interposer ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 \
  MARGO_PRINTER='|cat > job.out' timeout 60 "$margo" short.txt < console.txt > stdout 2> stderr
status=$?
check "no memory for the job's stream" 1 "margo: cannot open printer cat > job.out: Cannot allocate memory"
[ ! -e job.out ] || fail "no memory for the job's stream: the print command was started"

if ! grep -q -a __asan_init "$margo"; then
  MARGO_PRINTER='|cat > job.out' timeout 60 env LD_PRELOAD="$wait_interposer" "$margo" \
    short.txt > stdout 2> stderr
  status=$?
  check "a failed wait" 255 "margo: error writing to printer: No child processes"
  rm -f job.out

  LD_PRELOAD=$allocation_interposer MARGO_PRINTER=job.out "$margo" short.txt > stdout 2> stderr
  status=$?
  check "no memory for the copy" 1 "margo: error reading short.txt: Cannot allocate memory"
  [ ! -e job.out ] || fail "no memory for the copy: the printer was opened"
fi
exit $failed
