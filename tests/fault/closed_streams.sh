#!/usr/bin/env bash
# Both programs with standard streams closed (every combination of 0, 1, 2):
# no message or prompt may land in an output or printer file, and the status
# must be the one of the same run with the streams open.
#   closed_streams.sh SKEMAC MARGO SCHEMA_DIR
set -u
skemac=$(realpath "$1")
margo=$(realpath "$2")
schemas=$(realpath "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
closings=("<&-" ">&-" "2>&-" "<&- >&-" "<&- 2>&-" ">&- 2>&-" "<&- >&- 2>&-")

# run DIR CLOSING COMMAND...: runs the command in DIR with those streams
# closed (stdin from DIR/stdin when it is open) and leaves its status in DIR/status.
run() {
  local dir=$1 closing=$2
  shift 2
  (cd "$dir" && eval "\"\$@\" < stdin > stdout 2> stderr $closing"; echo $? > status)
}

# check NAME FILE...: compares the files of the closed-stream run with the
# reference run, and the statuses.
check() {
  local name=$1
  shift
  for file in status "$@"; do
    if ! cmp -s "$scratch/reference/$file" "$scratch/closed/$file"; then
      echo "FAIL: $name: $file differs"
      diff <(od -c "$scratch/reference/$file") <(od -c "$scratch/closed/$file") | head -10
      failed=1
    fi
  done
}

# one_case NAME SETUP CLOSING COMMAND...: the command once with all streams
# open, once with CLOSING, each in a fresh directory prepared by SETUP.
one_case() {
  local name=$1 setup=$2 closing=$3
  shift 3
  for kind in reference closed; do
    rm -rf "${scratch:?}/$kind"
    mkdir "$scratch/$kind"
    (cd "$scratch/$kind" && : > stdin && eval "$setup")
  done
  run "$scratch/reference" "" "$@"
  run "$scratch/closed" "$closing" "$@"
  check "$name with $closing" "${files[@]}"
}

for closing in "${closings[@]}"; do
  files=(schema.h schema.i)
  one_case "skemac, valid schema with messages" "cp '$schemas/valid.ddl' schema.ddl" \
    "$closing" "$skemac" schema.ddl
  one_case "skemac, syntax error" "cp '$schemas/late_error.ddl' schema.ddl" \
    "$closing" "$skemac" schema.ddl
  one_case "skemac, read error" "ln -s /proc/self/mem schema.ddl" "$closing" "$skemac" schema.ddl
  files=()
  one_case "skemac, usage" "" "$closing" "$skemac"

  files=(printer.out)
  export MARGO_PRINTER=printer.out
  one_case "margo, good file" "printf 'alpha\n\nbeta\n' > report.txt" "$closing" "$margo" report.txt
  one_case "margo, read error" "" "$closing" "$margo" /proc/self/mem
  # The answer to the prompt needs the standard input.
  if [[ $closing != *"<&-"* ]]; then
    one_case "margo, name at the prompt" \
      "printf 'alpha\n' > report.txt; echo report.txt > stdin" "$closing" "$margo" missing.txt
  fi
  one_case "margo, printer command fails" "printf 'alpha\n' > report.txt" "$closing" \
    env MARGO_PRINTER='|cat > printer.out; exit 1' "$margo" report.txt
  unset MARGO_PRINTER
done
[ $failed = 0 ] && echo "all closed-stream runs match"
exit $failed
