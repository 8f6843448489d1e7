#!/usr/bin/env bash
# A job of several read and write blocks, printed onto a path and through a
# print command: the output must be the margin-and-pieces transform of the
# file byte for byte, built here by awk from the line lengths, not by margo.
# The lengths mix empty, short and long lines (up to three pieces and an exact
# piece's worth), and every 64 KiB boundary of the file falls inside a long
# line; the last line has no line end.
#   large_job.sh MARGO
set -u
margo=$(realpath "$1")

source "$(dirname "$0")/../support/work_directory.sh"

# job.txt and, for it, expected.out and boundaries.txt: the line found at each
# 64 KiB boundary of job.txt, as "offset-into-the-line line-length".
awk -v block=65536 -v total=400000 '
  BEGIN {
    count = split("0 1 40 98 99 100 150 197 198 250 297 61 7 333 12", lengths, " ")
    alphabet = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    margin = "          "
    next_boundary = block
    for (n = 0; !last; n++) {
      size = lengths[n % count + 1]
      line = ""
      for (i = 0; i < size; i++) line = line substr(alphabet, (n + i) % 62 + 1, 1)
      last = offset + size + 1 >= total
      if (!last) line = line "\n"
      # The line, its line end included, in pieces of 99 behind the margin.
      for (i = 1; i <= length(line); i += 99)
        printf "%s%s", margin, substr(line, i, 99) > "expected.out"
      while (next_boundary < offset + length(line)) {
        printf "%d %d\n", next_boundary - offset, size > "boundaries.txt"
        next_boundary += block
      }
      printf "%s", line > "job.txt"
      offset += length(line)
    }
    printf "\f" > "expected.out"
  }'

[ "$(tail -c 1 job.txt | od -An -c | tr -d ' ')" != '\n' ] || fail "job.txt ends in a line end"
[ "$(wc -l < boundaries.txt)" -eq 6 ] || fail "job.txt spans other than seven blocks"
# Each boundary inside a line of several pieces, not at a piece's start.
awk '$1 % 99 == 0 || $2 < 99 { print "FAIL: boundary at " $1 " of a line of " $2; bad = 1 }
     END { exit bad }' boundaries.txt || failed=1

MARGO_PRINTER=onto.out timeout 60 "$margo" job.txt || fail "onto a path: status $?"
cmp onto.out expected.out || fail "onto a path: the output differs"
MARGO_PRINTER='|cat > piped.out' timeout 60 "$margo" job.txt || fail "through a command: status $?"
cmp piped.out expected.out || fail "through a command: the output differs"
exit $failed
