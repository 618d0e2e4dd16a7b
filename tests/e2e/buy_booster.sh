#!/usr/bin/env bash
# A booster tapped at zero stock opens the buy-booster dialog: with enough diamonds one glove is
# bought for 900 (paid and stocked in one save); short of diamonds the dialog says how many more;
# its diamond cell follows the player's diamonds while it shows.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
buy='Framework/UIRoot/Dialog-0/BuyBoosterDialog(Clone)'
gloves='Canvas/TileHud/BottomBtns/Booster0'
# The glove stock and the diamonds of the last dump-save.
stock() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
prefs, user = {}, None
for store in json.load(sys.stdin).values():
    if isinstance(store, dict):
        prefs.update(store)
        if "UserProxy" in store:
            u = store["UserProxy"]
            user = json.loads(u) if isinstance(u, str) else u
print(prefs.get("num_tile_boosters_0", 0), user["DiamondCount"])
'
}
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$prefix"
  printf 'debug booster 0 0\ndebug diamonds 1000\ntap %s\nuntil %s/Panel/BtnDiamond 3\nseconds 1\n' "$gloves" "$buy"
  printf 'scene\nscreenshot %s\ntap %s/Panel/BtnDiamond\nseconds 3\nscene\ndump-save\n' "$tmp/buy.png" "$buy"
  printf 'debug booster 0 0\ntap %s\nuntil %s/Panel/BtnDiamond 3\nseconds 1\ntap %s/Panel/BtnDiamond\nseconds 1\n' "$gloves" "$buy" "$buy"
  printf 'dump-tree %s/Panel/NeedDiamond\n' "$buy"
  printf 'debug diamonds 950\ndump-tree %s/Panel/DiamondCurrentCell\n' "$buy"; } >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/save" "$tmp/out" || fail "buying a booster: $(tail -2 "$tmp/out")"
grep '"forms"' "$tmp/out" | sed -n 1p | grep -q '"id":10005' || fail "no buy-booster dialog at zero stock"
grep '"forms"' "$tmp/out" | sed -n 2p | grep -q '"id":10005' && fail "the dialog stayed open after the purchase"
read -r gloves_left diamonds <<<"$(stock "$tmp/out")"
[ "$gloves_left" = 1 ] && [ "$diamonds" = 100 ] || fail "bought: $gloves_left gloves, $diamonds diamonds"
grep '"tree"' "$tmp/out" | sed -n 1p | grep -q '"text":"800 more"' || fail "short of diamonds, nothing said: $(grep '"tree"' "$tmp/out" | sed -n 1p)"
grep '"tree"' "$tmp/out" | sed -n 2p | grep -q '"text":"950"' || fail "the dialog's diamonds did not follow a change: $(grep '"tree"' "$tmp/out" | sed -n 2p)"
[ -s "$tmp/buy.png" ] || fail "no screenshot"
echo ok
