#!/usr/bin/env bash
# Makes the .deb package of a build tree with cpack and checks it without
# installing it: its control fields, its files with their modes and owners,
# its documents, both programs run from the unpacked tree, and lintian's
# verdict. No package database is read or written, and nothing needs root:
#   deb.sh CPACK BUILD_TREE VERSION SCHEMA WORK_DIR
set -u
. "$(dirname "$0")/lib.sh"
require_tool dpkg-deb dpkg-shlibdeps file gzip man

cpack=$1 build_tree=$2 version=$3 schema=$4 work=$5
rm -rf "$work"
mkdir -p "$work"
(cd "$build_tree" && "$cpack" -G DEB -B "$work") >"$work/cpack.log" 2>&1 ||
  fail_with_log "$work/cpack.log" "cpack -G DEB failed"
debs=("$work"/skemac_"$version"_*.deb)
deb=${debs[0]}
[ ${#debs[@]} = 1 ] && [ -f "$deb" ] || fail "no single skemac_${version}_*.deb in $work"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = skemac ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
# dpkg-shlibdeps names the libraries the programs link against.
for library in libc6; do
  [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends: $(field Depends) lacks $library"
done

# Every entry with its mode and owner; the targets file is named after the
# build type.
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' |
  sed 's/skemacTargets-[a-z]*\.cmake$/skemacTargets-CONFIG.cmake/' | sort -k3 >"$work/contents.txt"
sort -k3 >"$work/expected.txt" <<'LIST'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/margo
-rwxr-xr-x root/root ./usr/bin/skemac
drwxr-xr-x root/root ./usr/lib/
drwxr-xr-x root/root ./usr/lib/cmake/
drwxr-xr-x root/root ./usr/lib/cmake/skemac/
-rw-r--r-- root/root ./usr/lib/cmake/skemac/SkemacGenerate.cmake
-rw-r--r-- root/root ./usr/lib/cmake/skemac/SkemacRun.cmake
-rw-r--r-- root/root ./usr/lib/cmake/skemac/skemacConfig.cmake
-rw-r--r-- root/root ./usr/lib/cmake/skemac/skemacConfigVersion.cmake
-rw-r--r-- root/root ./usr/lib/cmake/skemac/skemacTargets-CONFIG.cmake
-rw-r--r-- root/root ./usr/lib/cmake/skemac/skemacTargets.cmake
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/skemac/
-rw-r--r-- root/root ./usr/share/doc/skemac/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/skemac/copyright
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/skemac
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/margo.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/skemac.1.gz
LIST
diff -u "$work/expected.txt" "$work/contents.txt" >&2 || fail "the package holds other entries"

root=$work/root
dpkg-deb -x "$deb" "$root"
# gzip -9n: no file name, no time stamp, best compression.
expect_gzip_9n() {
  [ "$(od -An -tx1 -N9 "$1" | tr -d ' ')" = 1f8b08000000000002 ] || fail "$1 is not made by gzip -9n"
}
doc=$root/usr/share/doc/skemac
expect_gzip_9n "$doc/changelog.gz"
[ "$(gzip -dc "$doc/changelog.gz" | head -n 1)" = "skemac ($version) unstable; urgency=medium" ] ||
  fail "the changelog's latest entry is not version $version: $(gzip -dc "$doc/changelog.gz" | head -n 1)"
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"

for program in skemac margo; do
  [[ "$(file -b "$root/usr/bin/$program")" == *", stripped" ]] || fail "usr/bin/$program is not stripped"
  expect_gzip_9n "$root/usr/share/man/man1/$program.1.gz"
  found=$(MANPATH=$root/usr/share/man man -w "$program")
  [ "$found" = "$root/usr/share/man/man1/$program.1.gz" ] || fail "man -w $program: $found"
done

# Both programs as a user runs them from PATH.
export PATH=$root/usr/bin:$PATH
hash -r
mkdir "$work/run"
cd "$work/run" || fail "no $work/run"
[ "$(command -v skemac)" = "$root/usr/bin/skemac" ] || fail "skemac on PATH is $(command -v skemac)"
usage=$(skemac)
status=$?
[ "$usage" = "Usage: skemac ddlfile" ] && [ $status = 1 ] || fail "skemac without arguments: $usage, status $status"
cp "$schema" .
base=$(basename "$schema" .ddl)
skemac "$base.ddl" 2>skemac.err || fail_with_log skemac.err "the packaged skemac failed on $base.ddl"
[ -s "$base.h" ] && [ -s "$base.i" ] && [ ! -s skemac.err ] || fail "the packaged skemac wrote no outputs"
printf 'alpha\n\nbeta\n' >job.txt
MARGO_PRINTER=$work/run/printed margo job.txt || fail "the packaged margo failed"
printf '          alpha\n          \n          beta\n\f' | cmp - printed || fail "the packaged margo printed other bytes"
cd "$work" || fail "no $work"

# lintian: no error, and no warning but the tags listed here, each after a
# comment with its reason (none today). Its scratch files go below the work
# directory.
allowed_warnings=()
if ! command -v lintian >/dev/null 2>&1; then
  [ "${CI:-}" = true ] && fail "lintian is not installed"
  echo "SKIP: lintian is not installed (the package's contents passed)" >&2
  rm -rf "$work"
  exit 77
fi
mkdir "$work/lintian-tmp"
TMPDIR=$work/lintian-tmp lintian --fail-on error "$deb" >"$work/lintian.txt" 2>"$work/lintian.err"
case $? in
  0) ;;
  2) fail_with_log "$work/lintian.txt" "lintian reports errors" ;;
  *) fail_with_log "$work/lintian.err" "lintian could not check the package" ;;
esac
reported=$(grep -E '^[EW]: ' "$work/lintian.txt" | sed 's/^\([EW]\): skemac: \([^ ]*\).*/\1 \2/')
for allowed in "${allowed_warnings[@]}"; do
  reported=$(grep -v -x -F "W $allowed" <<<"$reported")
done
[ -z "$reported" ] || fail_with_log "$work/lintian.txt" "lintian reports: $(tr '\n' ' ' <<<"$reported")"
cd / && rm -rf "$work"
