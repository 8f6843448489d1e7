#!/usr/bin/env bash
# margo through a real print spooler, end to end: a private CUPS scheduler of
# its own (config, spool and a local socket in a temporary directory, nothing
# of a system installation touched) with one pass-through queue whose device
# is a file. margo is run without MARGO_PRINTER, so the job goes through
# `lp -s`; the file must receive the margin-and-pieces transform byte for byte.
#   cups_spooler.sh MARGO
set -u
margo=$1

missing=()
for tool in cupsd lpadmin lpstat lp; do
  command -v "$tool" > /dev/null || [ -x "/usr/sbin/$tool" ] || missing+=("$tool")
done
[ -x /usr/lib/cups/filter/gziptoany ] || missing+=(gziptoany)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "${CI:-}" = true ]; then
    echo "FAIL: not installed: ${missing[*]}"
    exit 1
  fi
  echo "SKIP: not installed: ${missing[*]}"
  exit 77
fi
export PATH=$PATH:/usr/sbin

# Filters run as an unprivileged user and must reach the spool: every
# directory above it must let others pass. A private TMPDIR (mode 700, as
# mktemp -d makes it) does not, so the spool then goes below /tmp.
reachable_by_others() {
  local dir
  dir=$(realpath "$1") || return 1
  while :; do
    [ -n "$(find "$dir" -maxdepth 0 -perm -o+x)" ] || return 1
    [ "$dir" = / ] && return 0
    dir=$(dirname "$dir")
  done
}
parent=${TMPDIR:-/tmp}
reachable_by_others "$parent" || parent=/tmp
if ! reachable_by_others "$parent"; then
  echo "SKIP: no temporary directory that the spooler's filters can reach (TMPDIR and /tmp are private)"
  exit 77
fi
work=$(mktemp -d -p "$parent")
chmod 755 "$work"
cupsd_pid=
stop_cupsd() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2> /dev/null
    wait "$cupsd_pid" 2> /dev/null
  fi
  rm -rf "$work"
}
trap stop_cupsd EXIT
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/log" "$work/cache" "$work/state"

socket=$work/cups.socket
cat > "$work/etc/cupsd.conf" << EOF
LogLevel info
Listen $socket
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat > "$work/etc/cups-files.conf" << EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
FileDevice Yes
EOF
# A printer description whose only filter passes every job through unchanged.
cat > "$work/passthrough.ppd" << 'EOF'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASSTHRU.PPD"
*Manufacturer: "None"
*Product: "(Pass-through)"
*ModelName: "Pass-through"
*ShortNickName: "Pass-through"
*NickName: "Pass-through"
*cupsFilter: "*/* 0 gziptoany"
EOF

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
show_log() {
  echo "--- scheduler log"
  tail -n 30 "$work/log/error_log" 2> /dev/null
}

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" > "$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 100); do
  [ -S "$socket" ] && break
  kill -0 "$cupsd_pid" 2> /dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  echo "FAIL: the scheduler did not start"
  cat "$work/log/cupsd.out"
  show_log
  exit 1
fi

export CUPS_SERVER=$socket HOME=$work
unset LPDEST PRINTER MARGO_PRINTER
if ! lpadmin -p margo -E -v "file://$work/printed.out" -P "$work/passthrough.ppd" 2> "$work/log/lpadmin.err" ||
  ! lpadmin -d margo 2>> "$work/log/lpadmin.err"; then
  echo "FAIL: the queue could not be set up"
  cat "$work/log/lpadmin.err"
  show_log
  exit 1
fi

cd "$work" || exit 1
line150=$(printf '%0150d' 0 | tr 0 x)
printf 'alpha\n\nbeta\n%s\nnul\0byte\nlast line' "$line150" > report.txt
margin='          '
printf "${margin}alpha\n${margin}\n${margin}beta\n${margin}%s${margin}%s\n${margin}nul\0byte\n${margin}last line\f" \
  "${line150:0:99}" "${line150:99}" > expected.out

"$margo" report.txt > margo.out 2> margo.err
status=$?
[ "$status" = 0 ] || fail "margo ended with status $status"
[ ! -s margo.out ] || fail "margo wrote to the console: $(cat margo.out)"
[ ! -s margo.err ] || fail "margo reported: $(cat margo.err)"

# lp returns once the job is queued; the file is complete when the job is.
completed=
for _ in $(seq 300); do
  if lpstat -W completed -o margo 2> /dev/null | grep -q '^margo-1 '; then
    completed=yes
    break
  fi
  sleep 0.1
done
if [ -z "$completed" ]; then
  fail "the job did not complete"
  lpstat -o margo
  show_log
elif ! cmp -s expected.out printed.out; then
  fail "the printed file differs"
  od -c printed.out | head -20
  show_log
fi

# A destination the spooler does not know: lp fails, and margo says so.
LPDEST=no-such-queue "$margo" report.txt > margo.out 2> margo.err
status=$?
[ "$status" = 255 ] || fail "unknown queue: margo ended with status $status"
last_line=$(tail -n 1 margo.err)
[ "$last_line" = "margo: error writing to printer: print command exited with status 1" ] ||
  fail "unknown queue: margo reported: $(cat margo.err)"

exit $failed
