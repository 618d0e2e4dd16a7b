#!/usr/bin/env bash
# A player at chapter 6 (story index 5) and level 46 opens the wardrobe from the home page, tries
# and buys a coin dress (the coins fly, the dress is worn, the charm banner shows); after a restart
# the dress and the coins are kept. The flight and the bought dress are screenshotted.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

D='Framework/UIRoot/Dialog-0/WardrobeDialog(Clone)'
{ grep -v '^scene$' "$data/scripts/demo.txt"
  cat <<EOS
seconds 1
debug "makeover chapter 6"
debug "wardrobe level 46"
seconds 1
debug "wardrobe list 2003"
debug "wardrobe coins 3000"
until-text "Tasks" 60
seconds 1
scene
tap-text "Wardrobe"
seconds 4
scene
tap "$D/TopTabs/Cloth"
seconds 1
tap "$D/Bottom/Scroll/Viewport/Content/DressItem0"
seconds 0.5
tap "$D/Bottom/Scroll/Viewport/Content/DressItem0/BuyButton"
seconds 0.4
screenshot $tmp/flight.png
seconds 1.5
screenshot $tmp/banner.png
seconds 3
screenshot $tmp/bought.png
debug "wardrobe state"
EOS
} >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1"
code=$?
[ $code -eq 0 ] || fail "first run exit $code: $(tail -3 "$tmp/out1")"
grep -q '"id":10142' "$tmp/out1" || fail "the home page did not open the wardrobe: $(grep '"forms"' "$tmp/out1" | head -1)"
state=$(grep '"wardrobe state"' "$tmp/out1" | head -1)
echo "$state" | grep -q '"coins":500' || fail "the dress did not cost 2500 coins: $state"
echo "$state" | grep -q '3103' || fail "the dress is not owned: $state"
echo "$state" | grep -q '"worn":\[3103' || fail "the dress is not worn: $state"

printf 'until-text "Tasks" 60\nseconds 1\ndebug "wardrobe state"\n' >"$tmp/second.txt"
run "$tmp/second.txt" "$tmp/save" "$tmp/out2"
code=$?
[ $code -eq 0 ] || fail "second run exit $code: $(tail -3 "$tmp/out2")"
kept=$(grep '"wardrobe state"' "$tmp/out2" | tail -1)
for part in '"coins":500' '"owned":\[3103'; do
  echo "$kept" | grep -q "$part" || fail "after the restart $part is lost: $kept"
done
for shot in flight banner; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
