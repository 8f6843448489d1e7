#!/usr/bin/env bash
# skemac on file systems set up in a private mount namespace (needs root and
# unshare; skipped otherwise):
# - an output that is a link to a file of another file system with the same
#   inode number as the ddl file is written, as device and inode numbers
#   together tell files apart;
# - with /dev hidden, a standard stream found closed cannot be given
#   /dev/null: the run stops with status 1 before it opens any file.
#   file_systems.sh SKEMAC
set -u
skemac=$(realpath "$1")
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

expected_h=$(printf '#ifndef SCHEMA_H\t/* prevent multiple includes */\n#define SCHEMA_H\n\n'
             printf '/* libray headers */\n#include <vorla.h>\n\n#endif\t/* #ifndef SCHEMA_H */\n')

# Two fresh tmpfs file systems number their first files alike.
cd "$scratch" && mkdir same_inode && cd same_inode || exit 1
unshare --mount bash -c '
  mkdir ddl other && mount -t tmpfs ddl ddl && mount -t tmpfs other other || exit 2
  : > ddl/schema.ddl && : > other/target && ln -s ../other/target ddl/schema.h
  [ "$(stat -c %i ddl/schema.ddl)" = "$(stat -c %i other/target)" ] || exit 3
  "$0" ddl/schema.ddl > stdout 2> stderr
  echo $? > status
  cp other/target header' "$skemac"
case $? in
  2 | 3) echo "skipped: two tmpfs mounts with alike inode numbers cannot be had"; exit 77 ;;
esac
[ "$(cat status)" = 0 ] || fail "same inode: status $(cat status)"
[ -s stdout ] || [ -s stderr ] && fail "same inode: messages $(cat stdout stderr)"
[ "$(cat header)" = "$expected_h" ] || fail "same inode: the linked file is not the header"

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
