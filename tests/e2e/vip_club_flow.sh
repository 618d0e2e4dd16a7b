#!/usr/bin/env bash
# A player past the fourth chapter opens the VIP club from the home page's button, starts the
# silver tier with 100 silver coins, goes through its success dialog, claims the day's reward and
# buys the crown tier at its price on the crown page. Started again two hours later, the home page
# shows 7 full lives. Screenshots of the club, the purchase and the lives.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
club='Framework/UIRoot/Dialog-0/GlobalVIPClubDialog(Clone)/Panel'
# A field of the player's record in the n-th dump-save of an output file.
field() {
  grep '"UserProxy"' "$1" | sed -n "$2p" | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        print(json.loads(store["UserProxy"])[sys.argv[1]])
' "$3"
}
{ printf '%s\nseconds 1\n' "$prefix"
  printf 'debug "vip chapter 5"\ndebug "vip silver 100"\nseconds 0.5\ndump-save\n'
  printf 'tap Framework/UIRoot/Default-0/MainPageUI(Clone)/RightArea/benefitBtn\nseconds 1.5\n'
  printf 'screenshot %s\ntap-text "Activate"\nseconds 3\ntap-text "Continue"\nseconds 2\ntap-text "Great!"\nseconds 2\n' "$tmp/club.png"
  printf 'debug "vip"\ntap-text "Claim"\nseconds 2\ndump-save\nuntil-text "Collect" 5\ntap-text "Collect"\nseconds 3\n'
  printf 'tap %s/Tabs/Tab1\nseconds 1\ntap-text "$29.99"\nseconds 4\nscreenshot %s\ndebug "vip"\nscene\ndump-save\n' "$club" "$tmp/bought.png"
} >"$tmp/flow.txt"
runat() { "$bin" --headless --window 450x975 --data "$data" --save "$3" --clock "$1" --script "$2" >"$4" 2>/dev/null; }
runat 2027-01-10T12:00:00Z "$tmp/flow.txt" "$tmp/save" "$tmp/out" || fail "the club run: $(tail -3 "$tmp/out")"
grep '"debug":"vip"' "$tmp/out" | head -1 | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["enable"] and s["sliver"] and s["sliverClaim"] and s["maxLive"] == 2, s
' || fail "the silver tier did not start: $(grep '"debug":"vip"' "$tmp/out" | head -1)"
grep '"debug":"vip"' "$tmp/out" | tail -1 | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["crown"] and not s["sliverClaim"], s
' || fail "the claim or the crown purchase did not happen: $(grep '"debug":"vip"' "$tmp/out" | tail -1)"
[ "$(field "$tmp/out" 2 SliverCoinCount)" = 0 ] || fail "the silver coins were not spent"
before=$(field "$tmp/out" 1 CoinCount)
claimed=$(field "$tmp/out" 2 CoinCount)
[ "$claimed" = $((before + 100)) ] || fail "the silver reward paid $((claimed - before)) coins, not 100"
[ "$(field "$tmp/out" 3 CoinCount)" = "$claimed" ] || fail "collecting the shown reward paid it again"
grep -q 'VipSubscribeSuccessDialog' "$tmp/out" || fail "no success dialog after the crown purchase"
cell='Framework/UIRoot/Default-0/MainPageUI(Clone)/ValueArea/LiveCurrentCell'
printf 'until-text "Tasks" 60\nseconds 1\ndump-tree %s\nscreenshot %s\n' "$cell" "$tmp/lives.png" >"$tmp/later.txt"
runat 2027-01-10T14:30:00Z "$tmp/later.txt" "$tmp/save" "$tmp/later" || fail "two hours later: $(tail -3 "$tmp/later")"
grep -q '"name":"LiveText","text":"7"' "$tmp/later" || fail "two hours later the lives are not 7: $(tail -1 "$tmp/later")"
grep -q '"name":"FullText"' "$tmp/later" || fail "seven lives do not read as full: $(tail -1 "$tmp/later")"
for shot in club bought lives; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
