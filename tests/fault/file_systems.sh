#!/usr/bin/env bash
# skemac and margo on file systems set up in a private mount namespace (needs
# root and unshare; skipped otherwise):
# - an output that is a link to a file of another file system with the same
#   inode number as the ddl file is written, as device and inode numbers
#   together tell files apart, and margo prints into such a file;
# - with /dev hidden, a standard stream found closed cannot be given
#   /dev/null: the run stops with status 1 before it opens any file.
#   file_systems.sh SKEMAC MARGO
set -u
skemac=$(realpath "$1")
margo=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! unshare --mount true 2>/dev/null; then
  echo "skipped: no private mount namespace (unshare --mount needs root)"
  exit 77
fi
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

expected() {
  printf '#ifndef SCHEMA_%s\t/* prevent multiple includes */\n#define SCHEMA_%s\n\n' "$1" "$1"
  if [ "$1" = H ]; then
    printf '/* libray headers */\n#include <vorla.h>\n\n'
  else
    printf '#include <quarn.h>\t/* ansi compatiblity macros */\n\n/* ansi headers */\n'
    printf '#ifdef AC_HDRS\n#include <stddef.h>\n#endif\n\n/* libray headers */\n'
    printf '#include <vorla.h>\n\n/* local headers */\n#include "schema.h"\n\n'
  fi
  printf '#endif\t/* #ifndef SCHEMA_%s */\n' "$1"
}

# Fresh tmpfs file systems number their first files alike, and the later
# mounted has the higher device number: the outputs link to files of a file
# system mounted before the ddl file's and of one mounted after it.
cd "$scratch" && mkdir same_inode && cd same_inode || exit 1
unshare --mount bash -c '
  mkdir before ddl after || exit 2
  for fs in before ddl after; do mount -t tmpfs $fs $fs || exit 2; done
  : > ddl/schema.ddl && : > before/target && : > after/target || exit 2
  ln -s ../before/target ddl/schema.h && ln -s ../after/target ddl/schema.i || exit 2
  inode=$(stat -c %i ddl/schema.ddl)
  [ "$(stat -c %i before/target)" = $inode ] && [ "$(stat -c %i after/target)" = $inode ] || exit 3
  "$0" ddl/schema.ddl > stdout 2> stderr
  echo $? > status
  cp before/target header && cp after/target include' "$skemac"
case $? in
  2 | 3) echo "skipped: tmpfs mounts with alike inode numbers cannot be had"; exit 77 ;;
esac
[ "$(cat status)" = 0 ] || fail "same inode: status $(cat status)"
[ -s stdout ] || [ -s stderr ] && fail "same inode: messages $(cat stdout stderr)"
cmp -s header <(expected H) || fail "same inode: the file linked as .h does not hold the header"
cmp -s include <(expected I) || fail "same inode: the file linked as .i does not hold the include file"

# Likewise margo prints into a printer file with the inode number of the file
# it prints, on a file system mounted before that file's and on one after.
cd "$scratch" && mkdir margo_same_inode && cd margo_same_inode || exit 1
unshare --mount bash -c '
  mkdir before input after || exit 2
  for fs in before input after; do mount -t tmpfs $fs $fs || exit 2; done
  printf "alpha\n" > input/report.txt && : > before/printer && : > after/printer || exit 2
  inode=$(stat -c %i input/report.txt)
  [ "$(stat -c %i before/printer)" = $inode ] && [ "$(stat -c %i after/printer)" = $inode ] || exit 3
  for fs in before after; do
    MARGO_PRINTER=$fs/printer "$0" input/report.txt > $fs.stdout 2> $fs.stderr
    echo $? > $fs.status
    cp $fs/printer $fs.printed
  done' "$margo"
case $? in
  2 | 3) echo "skipped: tmpfs mounts with alike inode numbers cannot be had"; exit 77 ;;
esac
for fs in before after; do
  [ "$(cat $fs.status)" = 0 ] || fail "margo, printer mounted $fs: status $(cat $fs.status)"
  [ -s $fs.stdout ] || [ -s $fs.stderr ] && fail "margo, printer mounted $fs: messages $(cat $fs.stdout $fs.stderr)"
  cmp -s $fs.printed <(printf '          alpha\n\f') || fail "margo, printer mounted $fs: the printer does not hold the job"
done

for closing in "<&-" ">&-" "2>&-"; do
  rm -rf "${scratch:?}/hidden_dev" && mkdir "$scratch/hidden_dev" && cd "$scratch/hidden_dev" || exit 1
  : > schema.ddl
  unshare --mount bash -c "mount -t tmpfs dev /dev && \"\$0\" schema.ddl > stdout 2> stderr $closing
                           echo \$? > status" "$skemac"
  [ "$(cat status)" = 1 ] || fail "/dev hidden, $closing: status $(cat status)"
  for output in schema.h schema.i; do
    [ -e $output ] && fail "/dev hidden, $closing: $output was made"
  done
done
[ $failed = 0 ] && echo "all file system cases hold"
exit $failed
