# Helpers shared by the package tests (sourced).

# A test whose tool is missing is skipped (status 77), but fails under
# CI=true, where every tool the suite needs must be installed.
require_tool() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null 2>&1 && continue
    if [ "${CI:-}" = true ]; then
      echo "FAIL: $tool is not installed" >&2
      exit 1
    fi
    echo "SKIP: $tool is not installed" >&2
    exit 77
  done
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# fail_with_log LOG MESSAGE: the failure, after the log that shows it.
fail_with_log() {
  cat "$1" >&2
  fail "$2"
}

# One line per entry below a directory: its type, its path and, for a file,
# the checksum of its contents.
snapshot() {
  (cd "$1" && find . -mindepth 1 -print0 | sort -z | while IFS= read -r -d '' entry; do
    if [ -f "$entry" ]; then
      printf 'F %s %s\n' "$entry" "$(cksum < "$entry")"
    else
      printf '%s %s\n' "$(stat -c %F "$entry")" "$entry"
    fi
  done)
}

# The text of the first CMake error in a log, its lines joined by single
# blanks: CMake wraps long messages at blanks.
cmake_error_text() {
  awk '/^CMake Error/ { inside = 1; next } inside && (/^$/ || /^Call Stack/) { exit } inside' "$1" |
    tr -s ' \n' '  ' | sed 's/^ //; s/ $//'
}
