#!/usr/bin/env bash
# The new player gift and a story gift bought while the game kills itself (no close) after the
# grant's save, before the store hears of it, and after the grant in memory. After a restart each
# payment is granted once: the new player gift has ended, the story gift's purchase count is up by
# exactly one, and the store keeps nothing unconfirmed. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90
seconds 1'

coins() { grep -o '[^A-Za-z]CoinCount[^0-9]*[0-9]*' "$1" | tail -1 | grep -o '[0-9]*$'; }
gifts() { grep '"debug":"gift"' "$1" | tail -1; }
store_state() { grep '"debug":"store"' "$1" | tail -1; }

for offer in newplayer story; do
  for point in granted saved; do
    save=$tmp/save_${offer}_$point
    if [ $offer = newplayer ]; then
      seed='debug "gift newplayer start"'
      buy='debug "shop buy 15"'
      paid=3000
    else
      seed='debug "gift story-offer default"
seconds 1'
      buy='debug "gift buy story"'
      paid=2000
    fi
    printf '%s\n%s\nseconds 1\ndump-save\n' "$prefix" "$seed" >"$tmp/first.txt"
    run "$tmp/first.txt" "$save" "$tmp/first" || fail "$offer $point: first start: $(tail -2 "$tmp/first")"
    before=$(coins "$tmp/first")
    printf '%s\ndebug "store killpoint %s"\n%s\nseconds 6\n' "$again" "$point" "$buy" >"$tmp/buy.txt"
    run "$tmp/buy.txt" "$save" "$tmp/buy"
    code=$?
    [ $code -eq 137 ] || fail "$offer $point: the game was not killed (exit $code): $(tail -2 "$tmp/buy")"
    printf '%s\nseconds 3\ndebug "store"\ndebug "gift"\ndump-save\n' "$again" >"$tmp/after.txt"
    run "$tmp/after.txt" "$save" "$tmp/after" || fail "$offer $point: restart: $(tail -2 "$tmp/after")"
    after=$(coins "$tmp/after")
    [ "$after" = $((before + paid)) ] || fail "$offer $point: $before coins became $after, not $((before + paid))"
    store_state "$tmp/after" | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["ledger"] == 1 and s["unconfirmed"] == [], s
' || fail "$offer $point: the store after the restart: $(store_state "$tmp/after")"
    gifts "$tmp/after" | python3 -c '
import json, sys
offer = sys.argv[1]
g = json.loads(sys.stdin.readline())["reply"]
if offer == "newplayer":
    assert g["newPlayer"]["cd"] <= 0, g
else:
    assert g["story"]["purchased"] == 1 and not g["story"]["entry"], g
' $offer || fail "$offer $point: the offer after the restart: $(gifts "$tmp/after")"
  done
done
exit 0
