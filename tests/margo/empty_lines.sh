#!/usr/bin/env bash
# A file of 65,537 line feeds: more printed lines than the text of one block
# holds. Each must print as ten blanks and its line end, and the form feed
# follow, every byte as built here by awk.
#   empty_lines.sh MARGO
set -u
margo=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

awk 'BEGIN {
  for (n = 0; n < 65537; n++) {
    printf "\n" > "job.txt"
    printf "          \n" > "expected.out"
  }
  printf "\f" > "expected.out"
}'

failed=0
[ "$(wc -c < job.txt)" -eq 65537 ] || { echo "FAIL: job.txt is not 65,537 bytes"; failed=1; }
MARGO_PRINTER=printer.out timeout 60 "$margo" job.txt || { echo "FAIL: status $?"; failed=1; }
if ! cmp printer.out expected.out; then
  echo "FAIL: the output differs"
  failed=1
fi
exit $failed
