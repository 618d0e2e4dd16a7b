#!/usr/bin/env bash
# The crown tier bought while the game kills itself after the grant's save, before the store hears
# of it: after a restart the tier runs for 7 days and row 37 counts one purchase. A silver tier
# started on the same day is over when the game starts 3 days later. $1: the drelk binary,
# $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90
seconds 1'
day0=2027-01-10T12:00:00Z
day0b=2027-01-10T12:10:00Z
day3=2027-01-13T12:20:00Z
runat() { "$bin" --headless --window 450x975 --data "$data" --save "$3" --clock "$1" --script "$2" >"$4" 2>/dev/null; }
vip() { grep '"debug":"vip"' "$1" | tail -1; }
save=$tmp/save

printf '%s\ndebug "vip start sliver"\ndebug "store killpoint saved"\ndebug "shop buy 37"\nseconds 6\n' "$prefix" >"$tmp/buy.txt"
runat $day0 "$tmp/buy.txt" "$save" "$tmp/buy"
code=$?
[ $code -eq 137 ] || fail "the game was not killed after the crown's grant (exit $code): $(tail -2 "$tmp/buy")"

printf '%s\nseconds 3\ndebug "vip"\ndebug "store"\ndump-save\n' "$again" >"$tmp/after.txt"
runat $day0b "$tmp/after.txt" "$save" "$tmp/after" || fail "restart: $(tail -2 "$tmp/after")"
vip "$tmp/after" | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
s = json.loads(s) if isinstance(s, str) else s
assert s["crown"] and 7 * 86400 - 900 < s["crownRemain"] <= 7 * 86400 - 400, s
assert s["sliver"], s
' || fail "after the restart the crown tier is not running for 7 days: $(vip "$tmp/after")"
# The shop's records are saved as JSON text inside the dump's JSON, so their quotes are escaped.
grep -o '\\"37\\":{[^}]*}' "$tmp/after" | tail -1 | grep -q 'purchaseCount\\":1,' ||
  fail "row 37 does not count one purchase: $(grep -o 'SHOP_INFO[^,]*,[^,]*,[^,]*' "$tmp/after" | tail -1)"

printf '%s\nseconds 2\ndebug "vip"\n' "$again" >"$tmp/later.txt"
runat $day3 "$tmp/later.txt" "$save" "$tmp/later" || fail "three days later: $(tail -2 "$tmp/later")"
vip "$tmp/later" | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
s = json.loads(s) if isinstance(s, str) else s
assert not s["sliver"] and s["crown"], s
' || fail "three days later the silver tier still runs: $(vip "$tmp/later")"
exit 0
