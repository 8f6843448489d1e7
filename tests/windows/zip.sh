#!/usr/bin/env bash
# Makes the .zip package of a Windows build tree with cpack, checks its file
# list and the line ends of its text files, and runs the unpacked skemac.exe
# under Wine:
#   zip.sh CPACK CMAKE WINE BUILD_TREE VERSION SCHEMA WORK_DIR
set -u
. "$(dirname "$0")/../package/lib.sh"

cpack=$1 cmake=$2 wine=$3 build_tree=$4 version=$5 schema=$6 work=$7
rm -rf "$work"
mkdir -p "$work"
(cd "$build_tree" && "$cpack" -G ZIP -B "$work") >"$work/cpack.log" 2>&1 ||
  fail_with_log "$work/cpack.log" "cpack -G ZIP failed"
top=skemac-$version-win64
archive=$work/$top.zip
[ -f "$archive" ] || fail "no $archive"

(cd "$work" && "$cmake" -E tar xf "$archive") || fail "the archive cannot be unpacked"
(cd "$work" && find "$top" -type f | sed 's/skemacTargets-[a-z]*\.cmake$/skemacTargets-CONFIG.cmake/' |
  sort >files.txt)
printf "$top/%s\n" README.md bin/margo.exe bin/skemac.exe margo.txt skemac.txt \
  lib/cmake/skemac/SkemacGenerate.cmake lib/cmake/skemac/SkemacRun.cmake \
  lib/cmake/skemac/skemacConfig.cmake lib/cmake/skemac/skemacConfigVersion.cmake \
  lib/cmake/skemac/skemacTargets-CONFIG.cmake lib/cmake/skemac/skemacTargets.cmake |
  sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/files.txt" >&2 || fail "the archive holds other files"
grep -q '^NAME' "$work/$top/skemac.txt" || fail "skemac.txt is not the rendered manual page"
# Each text file ends every line with CR LF: it equals itself with CRs
# removed and one put before each LF.
for file in README.md skemac.txt margo.txt; do
  tr -d '\r' <"$work/$top/$file" | sed 's/$/\r/' | cmp -s - "$work/$top/$file" ||
    fail "$file has lines that do not end with CR LF"
done

mkdir "$work/run"
cp "$schema" "$work/run/"
base=$(basename "$schema" .ddl)
(cd "$work/run" && "$wine" "$work/$top/bin/skemac.exe" "$base.ddl") || fail "the unpacked skemac failed"
[ -s "$work/run/$base.h" ] && [ -s "$work/run/$base.i" ] || fail "the unpacked skemac wrote no outputs"
rm -rf "$work"
