#!/usr/bin/env bash
# Renders both manual pages of a build as man and groff do and fails on any
# warning:   man_pages.sh VERSION BUILD_MAN_DIR
# Each page must name the version and hold every section a user looks for.
set -u
. "$(dirname "$0")/lib.sh"
require_tool groff man gzip

version=$1 man_dir=$2
sections=(NAME SYNOPSIS DESCRIPTION "EXIT STATUS" ENVIRONMENT FILES EXAMPLES DIAGNOSTICS "SEE ALSO")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for page in skemac margo; do
  source=$man_dir/$page.1
  [ -f "$source.gz" ] || fail "$source.gz was not built"
  gzip -dc "$source.gz" | cmp - "$source" || fail "$source.gz does not hold $source"

  groff -ww -man -Tutf8 -z "$source" 2>"$scratch/groff.err"
  [ ! -s "$scratch/groff.err" ] || fail_with_log "$scratch/groff.err" "groff warns about $page.1"
  MANWIDTH=80 man --warnings=w -l "$source.gz" >"$scratch/page.txt" 2>"$scratch/man.err" ||
    fail_with_log "$scratch/man.err" "man -l failed on $page.1.gz"
  [ ! -s "$scratch/man.err" ] || fail_with_log "$scratch/man.err" "man -l warns about $page.1.gz"

  upper=${page^^}
  header="$upper(1) User Commands $upper(1)"
  [ "$(head -n 1 "$scratch/page.txt" | tr -s ' ')" = "$header" ] ||
    fail "$page.1 starts with $(head -n 1 "$scratch/page.txt")"
  [ "$(tail -n 1 "$scratch/page.txt" | tr -s ' ')" = "skemac $version 2026-12-20 $upper(1)" ] ||
    fail "$page.1 ends with $(tail -n 1 "$scratch/page.txt")"
  for section in "${sections[@]}"; do
    grep -q -x "$section" "$scratch/page.txt" || fail "$page.1 has no $section section"
  done
done
