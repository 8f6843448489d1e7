# Sourced by a test script once it has taken its arguments: a fresh working
# directory, made the current one and removed at the end, and `fail MESSAGE`,
# which reports a failure and sets `failed` to 1.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
