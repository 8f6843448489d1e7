#!/usr/bin/env bash
# The README's Make recipe, run by GNU Make on a small program:
#   plain_make.sh README SKEMAC STANDIN_INCLUDE_DIR WORK_DIR
# A schema with an error fails every make (parallel, as a half-deleted group
# shows there), each running skemac again and showing its message, and
# leaves no output behind; once it is mended, one make runs skemac once and
# builds the program, and the next one runs nothing. skemac is found on PATH, as the recipe expects, through a
# script that logs each run.
set -u
. "$(dirname "$0")/lib.sh"
require_tool make cc

readme=$1 skemac=$2 standin=$3 work=$4
rm -rf "$work"
mkdir -p "$work/bin" "$work/shop"
shop=$work/shop
run_log=$work/skemac.log

awk '/^```/ { if (inside) exit; if ($0 == "```make") inside = 1; next } inside' "$readme" >"$shop/Makefile"
[ -s "$shop/Makefile" ] || fail "the README holds no make block"

printf '%s\n' '#!/usr/bin/env bash' "printf '%s\\n' \"\$*\" >>'$run_log'" \
  "exec -a skemac '$skemac' \"\$@\"" >"$work/bin/skemac"
chmod +x "$work/bin/skemac"
export PATH=$work/bin:$PATH

printf '%s\n' '#include <stdio.h>' '#include "shop.h"' \
  'int main(void) { printf("%s %d %d\n", ITEM, ITFLDC, IT_PRICE); return 0; }' >"$shop/main.c"
printf '%s\n' '#include "shop.i"' >"$shop/shop.c"
# write_schema KEY_ATTRIBUTE: the schema, with that word before the first field.
write_schema() {
  printf '%s\n' 'data file "item.dat" contains item;' 'record item {' "	$1 key t_long it_number;" \
    '	t_double it_price;' '};' >"$shop/shop.ddl"
}

# make_shop STEP: runs make in the shop; its output is in make.log, the
# schemas skemac ran on in the run log.
make_shop() {
  : >"$run_log"
  make -C "$shop" -j 4 VORLA_INCLUDE_DIR="$standin" >"$work/make.log" 2>&1
}
expect_runs() {
  [ "$(cat "$run_log")" = "$2" ] || fail_with_log "$work/make.log" "$1: skemac ran on: $(cat "$run_log")"
}

write_schema uniqe
for attempt in first second; do
  if make_shop; then fail_with_log "$work/make.log" "the $attempt make of a broken schema succeeded"; fi
  expect_runs "$attempt make of a broken schema" shop.ddl
  grep -q -F -x 'skemac: syntax error near line 3.' "$work/make.log" ||
    fail_with_log "$work/make.log" "the $attempt make of a broken schema did not show skemac's message"
  if grep -q -F 'unterminated' "$work/make.log"; then
    fail_with_log "$work/make.log" "the $attempt make compiled a broken output"
  fi
  for output in shop.h shop.i; do
    [ ! -e "$shop/$output" ] || fail_with_log "$work/make.log" "$output was left after skemac failed ($attempt make)"
  done
done

write_schema unique
make_shop || fail_with_log "$work/make.log" "the make of the mended schema failed"
expect_runs "schema mended" shop.ddl
[ "$("$shop/shop")" = "item.dat 2 1" ] || fail "the program printed $("$shop/shop")"

make_shop || fail_with_log "$work/make.log" "the make after the build failed"
expect_runs "make after the build" ""
rm -rf "$work"
