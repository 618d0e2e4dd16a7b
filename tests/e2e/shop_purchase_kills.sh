#!/usr/bin/env bash
# The smallest diamond pack bought through the store on this computer while the game kills
# itself (no close, as a crash would) at each point of the grant: with the payment stored, after
# the grant in memory, and after the grant's save before the store hears of it. After a restart
# the pack is granted once (120 diamonds: 60 and the first-purchase 60), the ledger holds one
# order and the store keeps nothing unconfirmed. A cancel shows the failed notice. $1: the drelk
# binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90
seconds 1'

diamonds() { grep -o 'DiamondCount[^0-9]*[0-9]*' "$1" | tail -1 | grep -o '[0-9]*$'; }
store_state() { grep '"debug":"store"' "$1" | tail -1; }

for point in stored granted saved; do
  save=$tmp/save_$point
  printf '%s\nseconds 1\ndump-save\n' "$prefix" >"$tmp/first.txt"
  run "$tmp/first.txt" "$save" "$tmp/first_$point" || fail "$point: first start: $(tail -2 "$tmp/first_$point")"
  before=$(diamonds "$tmp/first_$point")
  [ -n "$before" ] || fail "$point: no diamonds in the save"
  printf '%s\ndebug "store killpoint %s"\ndebug "shop buy 5"\nseconds 6\n' "$again" "$point" >"$tmp/buy.txt"
  run "$tmp/buy.txt" "$save" "$tmp/buy_$point"
  code=$?
  [ $code -eq 137 ] || fail "$point: the game was not killed (exit $code): $(tail -2 "$tmp/buy_$point")"
  printf '%s\nseconds 3\ndebug "store"\ndump-save\n' "$again" >"$tmp/after.txt"
  run "$tmp/after.txt" "$save" "$tmp/after_$point" || fail "$point: restart: $(tail -2 "$tmp/after_$point")"
  after=$(diamonds "$tmp/after_$point")
  [ "$after" = $((before + 120)) ] || fail "$point: $before diamonds became $after, not $((before + 120))"
  store_state "$tmp/after_$point" | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["ledger"] == 1, s
assert s["unconfirmed"] == [], s
' || fail "$point: the store after the restart: $(store_state "$tmp/after_$point")"
done

# The bought pack shows what was granted; replayed and forged deliveries grant nothing; a cancel
# shows the failed notice.
save=$tmp/save_saved
{ printf '%s\ndump-save\ndebug "shop buy 6"\nuntil-text "660" 6\ntap-text "Collect"\nseconds 2\ndebug "store replay last"\ndebug "store forge com.drelk.tiles.gems_l"\n' "$again"
  printf 'seconds 2\ndebug "store"\ndump-save\ndebug "store cancel"\ndebug "shop buy 6"\nseconds 4\n'
  printf 'screenshot %s\ndump-tree Framework/UIRoot\n' "$tmp/cancel.png"; } >"$tmp/more.txt"
run "$tmp/more.txt" "$save" "$tmp/more" || fail "replay and forge: $(tail -2 "$tmp/more")"
store_state "$tmp/more" | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["ledger"] == 2 and s["unconfirmed"] == [], s
' || fail "after a replay and a forgery: $(store_state "$tmp/more")"
first=$(grep -o 'DiamondCount[^0-9]*[0-9]*' "$tmp/more" | head -1 | grep -o '[0-9]*$')
last=$(diamonds "$tmp/more")
[ "$last" = $((first + 660)) ] || fail "pack 6 granted $((last - first)) diamonds, not 660 (330 and its first-purchase 330)"
grep -q "PurchaseFailedDialog" "$tmp/more" || fail "a cancel showed no failed notice"
exit 0
