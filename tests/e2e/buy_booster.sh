#!/usr/bin/env bash
# A booster tapped at zero stock opens the buy-booster dialog: with enough diamonds one glove is
# bought for 900 (paid and stocked in one save); short of diamonds the dialog says how many more
# and the shop opens over it;
# its diamond cell follows the player's diamonds while it shows; the rollback's three-pack costs
# 2400 and stocks three, and its money button says the three it sells. Killed right after a purchase (nothing closed), the next start has the
# booster and the diamonds paid for it.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
buy='Framework/UIRoot/Dialog-0/BuyBoosterDialog(Clone)'
shop='Framework/UIRoot/Dialog-0/ShopDialog(Clone)'
gloves='Canvas/TileHud/BottomBtns/Booster0'
# The stock of booster $2 and the diamonds of the last dump-save.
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
print(prefs.get("num_tile_boosters_" + sys.argv[1], 0), user["DiamondCount"])
' "$2"
}
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$prefix"
  printf 'debug booster 0 0\ndebug diamonds 1000\ntap %s\nuntil %s/Panel/BtnDiamond 3\nseconds 1\n' "$gloves" "$buy"
  printf 'scene\nscreenshot %s\ntap %s/Panel/BtnDiamond\nseconds 3\nscene\ndump-save\n' "$tmp/buy.png" "$buy"
  printf 'debug booster 0 0\ntap %s\nuntil %s/Panel/BtnDiamond 3\nseconds 1\ntap %s/Panel/BtnDiamond\nseconds 1\n' "$gloves" "$buy" "$buy"
  printf 'dump-tree %s/Panel/NeedDiamond\n' "$buy"
  printf 'debug diamonds 950\ndump-tree %s/Panel/DiamondCurrentCell\n' "$buy"
  printf 'until %s 3\nseconds 1\nscene\ntap %s/Top/BtnClose\nseconds 1\n' "$shop" "$shop"
  # The rollback's three-pack for its 2400 diamonds.
  printf 'tap %s/Panel/BtnClose\nseconds 1\ndebug booster 1 0\ndebug diamonds 2400\n' "$buy"
  printf 'tap Canvas/TileHud/BottomBtns/Booster1\nuntil %s/Panel/BtnDiamond3 3\nseconds 1\n' "$buy"
  printf 'dump-tree %s/Panel/BtnDiamond3\ndump-tree %s/Panel/BtnPrice\n' "$buy" "$buy"
  printf 'tap %s/Panel/BtnDiamond3\nseconds 0.6\n' "$buy"
  # The bought boosters fly to their button.
  printf 'dump-tree Canvas/TileHud/FlyIn\nseconds 2.4\ndump-save\n'; } >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/save" "$tmp/out" || fail "buying a booster: $(tail -2 "$tmp/out")"
grep '"tree"' "$tmp/out" | tail -1 | python3 -c '
import json, sys
t = json.loads(sys.stdin.readline())["tree"]
slot = next((c for c in t.get("children", []) if c.get("name") == "Slot0"), None)
assert slot and slot.get("active"), t
' || fail "the bought boosters did not fly to their button: $(grep '"tree"' "$tmp/out" | tail -1 | cut -c1-300)"
grep '"forms"' "$tmp/out" | sed -n 1p | grep -q '"id":10005' || fail "no buy-booster dialog at zero stock"
grep '"forms"' "$tmp/out" | sed -n 2p | grep -q '"id":10005' && fail "the dialog stayed open after the purchase"
grep '"forms"' "$tmp/out" | sed -n 3p | grep -q '"id":10154' || fail "short of diamonds, no shop: $(grep '"forms"' "$tmp/out" | sed -n 3p)"
read -r gloves_left diamonds <<<"$(stock <(grep '"preferences"' "$tmp/out" | sed -n 1p) 0)"
[ "$gloves_left" = 1 ] && [ "$diamonds" = 100 ] || fail "bought: $gloves_left gloves, $diamonds diamonds"
grep '"tree"' "$tmp/out" | sed -n 1p | grep -q '"text":"800 more"' || fail "short of diamonds, nothing said: $(grep '"tree"' "$tmp/out" | sed -n 1p)"
grep '"tree"' "$tmp/out" | sed -n 2p | grep -q '"text":"950"' || fail "the dialog's diamonds did not follow a change: $(grep '"tree"' "$tmp/out" | sed -n 2p)"
grep '"tree"' "$tmp/out" | sed -n 3p | grep -q '"text":"2400"' || fail "the rollback's three-pack price: $(grep '"tree"' "$tmp/out" | sed -n 3p)"
grep '"tree"' "$tmp/out" | sed -n 4p | grep -q '"text":"x3"' || fail "the money button does not say the pack's three: $(grep '"tree"' "$tmp/out" | sed -n 4p | cut -c1-400)"
read -r rollbacks diamonds <<<"$(stock "$tmp/out" 1)"
[ "$rollbacks" = 3 ] && [ "$diamonds" = 0 ] || fail "the three-pack: $rollbacks rollbacks, $diamonds diamonds"
[ -s "$tmp/buy.png" ] || fail "no screenshot"
# Killed right after buying a glove: the stock and the price are on the disk together.
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$prefix"
  printf 'debug booster 0 0\ndebug diamonds 1000\ntap %s\nuntil %s/Panel/BtnDiamond 3\nseconds 1\n' "$gloves" "$buy"
  printf 'tap %s/Panel/BtnDiamond\nseconds 3\nscene\n' "$buy"; } >"$tmp/kill.txt"
run_killed "$tmp/kill.txt" "$tmp/ksave" "$tmp/kout"
grep -q '"procedure":"ProcedureDozevScene"' "$tmp/kout" || fail "the run was not on the board when killed"
printf 'until-text "Tasks" 90\nseconds 2\ndump-save\n' >"$tmp/again.txt"
run "$tmp/again.txt" "$tmp/ksave" "$tmp/kout2" || fail "starting again after the kill: $(tail -2 "$tmp/kout2")"
read -r gloves_left diamonds <<<"$(stock "$tmp/kout2" 0)"
[ "$gloves_left" = 1 ] && [ "$diamonds" = 100 ] || fail "killed after buying: $gloves_left gloves, $diamonds diamonds"
echo ok
