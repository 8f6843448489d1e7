#!/usr/bin/env bash
# Makes the .deb package of a build tree with cpack, checks its control
# fields and files, installs it with dpkg -i, runs both programs from PATH
# and removes the package again:
#   deb.sh CPACK BUILD_TREE VERSION SCHEMA WORK_DIR
# Installing needs root (CI runs as root on a machine of its own).
set -u
. "$(dirname "$0")/lib.sh"
require_tool dpkg dpkg-deb dpkg-shlibdeps file gzip flock man

cpack=$1 build_tree=$2 version=$3 schema=$4 work=$5
if [ "$(id -u)" != 0 ]; then
  [ "${CI:-}" = true ] && fail "installing the package needs root"
  echo "SKIP: installing the package needs root" >&2
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
(cd "$build_tree" && "$cpack" -G DEB -B "$work") >"$work/cpack.log" 2>&1 ||
  fail_with_log "$work/cpack.log" "cpack -G DEB failed"
deb=$work/skemac_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = skemac ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer field"
# dpkg-shlibdeps names the libraries both programs link against.
for library in libc6; do
  [[ ", $(field Depends)" == *", $library ("* ]] || fail "Depends: $(field Depends) lacks $library"
done

dpkg-deb -x "$deb" "$work/root"
for program in skemac margo; do
  [ -x "$work/root/usr/bin/$program" ] || fail "no usr/bin/$program"
  [[ "$(file -b "$work/root/usr/bin/$program")" == *", stripped" ]] || fail "usr/bin/$program is not stripped"
  page=$work/root/usr/share/man/man1/$program.1.gz
  [ -f "$page" ] || fail "no usr/share/man/man1/$program.1.gz"
  # gzip -9n: no file name, no time stamp, best compression.
  [ "$(od -An -tx1 -N9 "$page" | tr -d ' ')" = 1f8b08000000000002 ] || fail "$page is not made by gzip -9n"
done
[ -f "$work/root/usr/lib/cmake/skemac/skemacConfig.cmake" ] || fail "no CMake package"

# One package operation at a time on this machine: other test runs may
# install the same package, and dpkg refuses to run while its lock is held.
exec 9>/tmp/skemac-deb-test.lock
flock -w 300 9 || fail "no turn at the package lock"
dpkg_retrying() {
  local attempt
  for attempt in $(seq 60); do
    dpkg "$@" >"$work/dpkg.log" 2>&1 && return 0
    grep -q 'lock' "$work/dpkg.log" || return 1
    sleep 2
  done
  return 1
}
trap 'dpkg_retrying -r skemac || cat "$work/dpkg.log" >&2' EXIT
dpkg_retrying -i "$deb" || fail_with_log "$work/dpkg.log" "dpkg -i failed"

hash -r
for program in skemac margo; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not /usr/bin/$program on PATH"
  [ "$(man -w "$program")" = "/usr/share/man/man1/$program.1.gz" ] || fail "man -w $program: $(man -w "$program")"
done
mkdir "$work/run"
cd "$work/run" || fail "no $work/run"
usage=$(skemac)
status=$?
[ "$usage" = "Usage: skemac ddlfile" ] && [ $status = 1 ] || fail "skemac without arguments: $usage, status $status"
cp "$schema" .
base=$(basename "$schema" .ddl)
skemac "$base.ddl" 2>skemac.err || fail_with_log skemac.err "the installed skemac failed on $base.ddl"
[ -s "$base.h" ] && [ -s "$base.i" ] && [ ! -s skemac.err ] || fail "the installed skemac wrote no outputs"
printf 'alpha\n\nbeta\n' >job.txt
MARGO_PRINTER=$work/run/printed margo job.txt || fail "the installed margo failed"
printf '          alpha\n          \n          beta\n\f' | cmp - printed || fail "the installed margo printed other bytes"

dpkg_retrying -r skemac || fail_with_log "$work/dpkg.log" "dpkg -r failed"
trap - EXIT
[ ! -e /usr/bin/skemac ] && [ ! -e /usr/bin/margo ] || fail "dpkg -r left the programs behind"
cd / && rm -rf "$work"
