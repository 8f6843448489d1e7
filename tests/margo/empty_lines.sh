#!/usr/bin/env bash
# A file of 65,537 line feeds: more printed lines than the text of one block
# holds. Each must print as ten blanks and its line end, and the form feed
# follow, every byte as built here by awk.
#   empty_lines.sh MARGO
set -u
margo=$(realpath "$1")

source "$(dirname "$0")/../support/work_directory.sh"

awk 'BEGIN {
  for (n = 0; n < 65537; n++) {
    printf "\n" > "job.txt"
    printf "          \n" > "expected.out"
  }
  printf "\f" > "expected.out"
}'

[ "$(wc -c < job.txt)" -eq 65537 ] || fail "job.txt is not 65,537 bytes"
MARGO_PRINTER=printer.out timeout 60 "$margo" job.txt || fail "status $?"
cmp printer.out expected.out || fail "the output differs"
exit $failed
