#!/usr/bin/env bash
# Runs one golden case: run_case.sh [--windows=WINE] CASE_DIR NAME=PROGRAM...
#
# A case is a folder:
#   in/      files copied into a fresh working directory before the run
#   setup    optional bash script run there first (directories, links, ...)
#   cmd      the command line, run by bash in the working directory, with each
#            NAME a function that runs PROGRAM under that name (default:
#            "skemac schema.ddl")
#   stdin    optional standard input (default: none)
#   stdout, stderr, status   what the run must print and return (default:
#            nothing, nothing, 0)
#   out/     files the run must leave in the working directory, byte for byte
# Every other file of the working directory must be as it was before the run.
#
# With --windows=WINE each PROGRAM is a Windows program run under WINE. Its
# standard output and error and the files of out/ must end every line with CR
# LF; they are compared after CR LF is turned into LF and the program's own
# path, which Wine passes as the invocation name, into NAME.
set -u

windows=0
case $1 in
  --windows=*) windows=1 wine=${1#--windows=}; shift ;;
esac
case_dir=$(cd "$1" && pwd)
shift

scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT
work=$scratch/work
mkdir "$work"

name_edits=()
for program in "$@"; do
  name=${program%%=*}
  path=${program#*=}
  if [ $windows = 1 ]; then
    eval "$name() { \"\$wine\" \"$path\" \"\$@\"; }"
    # Wine names the program by its full path on drive Z:, the root folder.
    wine_path=$(printf 'Z:%s' "${path//\//\\}" | sed 's/[][\/.^$*]/\\&/g')
    name_edits+=(-e "s/$wine_path/$name/g")
  else
    eval "$name() { (exec -a $name \"$path\" \"\$@\"); }"
  fi
done

# One line per entry below the working directory: type, path, and the link
# target or the checksum of the contents.
snapshot() {
  (cd "$work" && find . -mindepth 1 -print0 | sort -z | while IFS= read -r -d '' entry; do
    if [ -L "$entry" ]; then
      printf 'L %s -> %s\n' "$entry" "$(readlink "$entry")"
    elif [ -d "$entry" ]; then
      printf 'D %s\n' "$entry"
    elif [ -f "$entry" ]; then
      printf 'F %s %s\n' "$entry" "$(cksum < "$entry")"
    else
      printf 'O %s\n' "$entry"
    fi
  done)
}

failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# Sets `actual` to the file to compare with what is expected: FILE itself, or
# under --windows FILE with LF line ends and the programs' names, after
# checking that each of its line ends is CR LF.
take_output() {
  actual=$1
  [ $windows = 1 ] || return 0
  local line_ends crlf_ends
  line_ends=$(tr -cd '\n' < "$1" | wc -c)
  crlf_ends=$(grep -a -c $'\r$' "$1")
  if [ "$line_ends" -ne "$crlf_ends" ] || grep -a -q $'\r\r$' "$1"; then
    fail "$2 has a line end other than CR LF"
    od -c "$1" | head -20
  fi
  actual=$scratch/as_on_linux
  sed -e $'s/\r$//' "${name_edits[@]}" "$1" > "$actual"
}

if [ -d "$case_dir/in" ]; then cp -R "$case_dir/in/." "$work/"; fi
cd "$work" || exit 1
if [ -f "$case_dir/setup" ]; then
  bash "$case_dir/setup" || { echo "FAIL: setup"; exit 1; }
fi
snapshot > "$scratch/before"

cmd="skemac schema.ddl"
if [ -f "$case_dir/cmd" ]; then cmd=$(cat "$case_dir/cmd"); fi
stdin=/dev/null
if [ -f "$case_dir/stdin" ]; then stdin=$case_dir/stdin; fi

eval "$cmd" > "$scratch/stdout" 2> "$scratch/stderr" < "$stdin"
status=$?
cd "$scratch" || exit 1

expected_status=0
if [ -f "$case_dir/status" ]; then expected_status=$(cat "$case_dir/status"); fi
[ "$status" = "$expected_status" ] || fail "status $status, expected $expected_status"

for stream in stdout stderr; do
  expected=/dev/null
  if [ -f "$case_dir/$stream" ]; then expected=$case_dir/$stream; fi
  take_output "$scratch/$stream" "$stream"
  if ! cmp -s "$expected" "$actual"; then
    fail "$stream differs"
    diff -u "$expected" "$actual" | cat -A | head -40
  fi
done

expected_outputs=()
if [ -d "$case_dir/out" ]; then
  while IFS= read -r -d '' file; do
    expected_outputs+=("${file#"$case_dir/out/"}")
  done < <(find "$case_dir/out" -type f -print0)
fi
for file in "${expected_outputs[@]}"; do
  if [ ! -f "$work/$file" ]; then
    fail "$file was not written"
    continue
  fi
  take_output "$work/$file" "$file"
  if ! cmp -s "$case_dir/out/$file" "$actual"; then
    fail "$file differs"
    diff -u "$case_dir/out/$file" "$actual" | cat -A | head -40
  fi
done

# Apart from the expected outputs, the run must have left everything as it was.
snapshot > "$scratch/after"
for file in "${expected_outputs[@]}"; do
  grep -v -F -e " ./$file " -e " ./$file -> " "$scratch/after" > "$scratch/after.tmp"
  mv "$scratch/after.tmp" "$scratch/after"
  grep -v -F -e " ./$file " -e " ./$file -> " "$scratch/before" > "$scratch/before.tmp"
  mv "$scratch/before.tmp" "$scratch/before"
done
if ! cmp -s "$scratch/before" "$scratch/after"; then
  fail "the run changed other files"
  diff -u "$scratch/before" "$scratch/after" | head -20
fi

exit $failed
