#!/usr/bin/env bash
# Makes the .tar.gz package of a build tree with cpack, checks its file list
# and runs skemac from the unpacked tree:
#   tgz.sh CPACK BUILD_TREE VERSION SCHEMA WORK_DIR
set -u
. "$(dirname "$0")/lib.sh"
require_tool tar gzip

cpack=$1 build_tree=$2 version=$3 schema=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
(cd "$build_tree" && "$cpack" -G TGZ -B "$work") >"$work/cpack.log" 2>&1 ||
  fail_with_log "$work/cpack.log" "cpack -G TGZ failed"
top=skemac-$version-Linux
archive=$work/$top.tar.gz
[ -f "$archive" ] || fail "no $archive"

tar -tzf "$archive" | grep -v '/$' | sed 's/skemacTargets-[a-z]*\.cmake$/skemacTargets-CONFIG.cmake/' |
  sort >"$work/files.txt"
printf "$top/%s\n" bin/margo bin/skemac \
  lib/cmake/skemac/SkemacGenerate.cmake lib/cmake/skemac/SkemacRun.cmake \
  lib/cmake/skemac/skemacConfig.cmake lib/cmake/skemac/skemacConfigVersion.cmake \
  lib/cmake/skemac/skemacTargets-CONFIG.cmake lib/cmake/skemac/skemacTargets.cmake \
  share/man/man1/margo.1.gz share/man/man1/skemac.1.gz | sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/files.txt" >&2 || fail "the archive holds other files"

tar -xzf "$archive" -C "$work"
mkdir "$work/run"
cp "$schema" "$work/run/"
base=$(basename "$schema" .ddl)
(cd "$work/run" && "$work/$top/bin/skemac" "$base.ddl") || fail "the unpacked skemac failed"
[ -s "$work/run/$base.h" ] && [ -s "$work/run/$base.i" ] || fail "the unpacked skemac wrote no outputs"
rm -rf "$work"
