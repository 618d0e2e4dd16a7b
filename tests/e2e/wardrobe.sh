#!/usr/bin/env bash
# A player at chapter 6 (story index 5) and level 46 opens the wardrobe from the home page: the
# Wardrobe tab shows the character picker's cards, Mia's card opens her wardrobe, and its head
# button's picker switches to Ethan. Ethan buys a coin item (the coins fly, the item is worn, the
# charm banner shows) and claims his first charm tier. The game is then killed (-9, the save never
# closed); after a restart the item, the coins, the claim and the chosen character are kept.
# The picker, the wardrobe, the flight and the bought item are screenshotted.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

D='Framework/UIRoot/Dialog-0/WardrobeDialog(Clone)'
P='Framework/UIRoot/Dialog-0/WardrobeOneForm(Clone)'
C='Framework/UIRoot/Dialog-0/CharacterCharmDialog(Clone)'
R='Framework/UIRoot/Dialog-0/CharmRewardDialog(Clone)'
state() { grep '"wardrobe state"' "$1" | tail -1; }
{ grep -v '^scene$' "$data/scripts/demo.txt"
  cat <<EOS
seconds 1
debug "makeover chapter 6"
debug "wardrobe level 46"
seconds 1
debug "wardrobe list 2003"
debug "wardrobe list 2001"
debug "wardrobe coins 3000"
until-text "Tasks" 60
seconds 1
tap-text "Wardrobe"
until "$P/Panel/Cards/card2003" 5
seconds 2
screenshot $tmp/cards.png
tap "$P/Panel/Cards/card2003"
until "$D/Head" 10
seconds 3
scene
screenshot $tmp/wardrobe.png
tap "$D/Head"
until "$P/Panel/Roles/roleIcon0" 5
seconds 1
screenshot $tmp/heads.png
tap "$P/Panel/Roles/roleIcon0"
seconds 0.5
tap "$P/Panel/BtnOk"
seconds 2
debug "wardrobe state"
tap "$D/TopTabs/Cloth"
seconds 1
tap "$D/Bottom/PartTabs/Tab105"
seconds 1
tap "$D/Bottom/Scroll/Viewport/Content/DressItem1"
seconds 0.5
tap "$D/Bottom/Scroll/Viewport/Content/DressItem1/BuyButton"
seconds 0.4
screenshot $tmp/flight.png
seconds 1.5
screenshot $tmp/banner.png
seconds 3
screenshot $tmp/bought.png
debug "wardrobe state"
# The purchase's speech bubble closes on a press anywhere; the player dismisses it first.
tap "Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)/ContainView"
seconds 1
tap "$D/Charm"
until "$C/Panel/Scroll/Viewport/Content/Cell1/ClaimBtn" 5
seconds 1
tap "$C/Panel/Scroll/Viewport/Content/Cell1/ClaimBtn"
until "$R/Background" 5
seconds 1
screenshot $tmp/claim.png
debug "wardrobe state"
scene
EOS
} >"$tmp/first.txt"
run_killed "$tmp/first.txt" "$tmp/save" "$tmp/out1"
grep -q '"id":10142' "$tmp/out1" || fail "the card did not open the wardrobe: $(grep '"forms"' "$tmp/out1" | head -1)"
switched=$(grep '"wardrobe state"' "$tmp/out1" | head -1)
echo "$switched" | grep -q '"character":2001' || fail "the picker did not switch to Ethan: $switched"
bought=$(grep '"wardrobe state"' "$tmp/out1" | sed -n 2p)
echo "$bought" | grep -q '"coins":2300' || fail "the item did not cost 700 coins: $bought"
echo "$bought" | grep -q '[[,]1104[],]' || fail "the item is not owned: $bought"
echo "$bought" | grep -q '"worn":\[[^]]*1104' || fail "the item is not worn: $bought"
echo "$bought" | grep -q '"charm":80' || fail "the item's charm is not counted: $bought"
claimed=$(state "$tmp/out1")
echo "$claimed" | grep -q '"claimed":true' || fail "the first charm tier was not claimed: $claimed"

# The first arrival after the wardrobe opened offers its trial: accepting it flies a trail to the
# home page's wardrobe button, then opens the wardrobe on the character chosen last.
cat >"$tmp/second.txt" <<EOS
until-text "Tasks" 60
until-text "Try it!" 10
seconds 1
screenshot $tmp/trial.png
tap-text "Try it!"
seconds 0.4
screenshot $tmp/trail.png
until "$D/Head" 10
seconds 3
debug "wardrobe state"
screenshot $tmp/wardrobe_after.png
tap "$D/Head"
until "$P/Panel/Cards/card2001" 5
seconds 2
screenshot $tmp/cards_after.png
EOS
run "$tmp/second.txt" "$tmp/save" "$tmp/out2"
code=$?
[ $code -eq 0 ] || fail "second run exit $code: $(tail -3 "$tmp/out2")"
kept=$(state "$tmp/out2")
for part in '"character":2001' '"coins":2400' '"claimed":true' '"worn":\[[^]]*1104' '"charm":80'; do
  echo "$kept" | grep -q "$part" || fail "after the kill $part is lost: $kept"
done
for shot in cards wardrobe heads flight banner bought claim trial trail wardrobe_after cards_after; do
  [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"
done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
