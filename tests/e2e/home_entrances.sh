#!/usr/bin/env bash
# The home page's own entrances and its tab bar: the Story tab marks the stories seen and opens
# the story directory under the bar, the Home tab closes it again, the locked Wardrobe tab refuses
# its tap and says when it opens, the vibe offer's entrance shows once its phase opens and leads
# to its pack, and the dress-up icon leads into the dress-up mode after its pressed look.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dir='Framework/UIRoot/Dialog-0/StoryDirSystemUI(Clone)'
tabs='Framework/UIRoot/Default-0/BottomPageSwitchPanel(Clone)/Panel/Tabs'
{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\ntap %s/WardrobeTab\nuntil-text "The wardrobe opens in chapter 6, from level 46." 3\n' "$tabs"
  printf 'screenshot %s\ntap %s/StoryTab\nuntil %s 3\nseconds 1\n' "$tmp/locked.png" "$tabs" "$dir"
  printf 'screenshot %s\ndump-save\ntap %s/HomeTab\nseconds 1\nscene\n' "$tmp/directory.png" "$tabs"
  printf 'debug "vibe level 30"\ndebug "vibe day 21"\nseconds 1.5\nuntil %s/RightArea/vibeCell 3\nscreenshot %s\n' "$page" "$tmp/vibe.png"
  printf 'tap %s/RightArea/vibeCell\nuntil Framework/UIRoot/Dialog-0/VibeThemePackDialog(Clone) 3\nseconds 1\n' "$page"
  printf 'screenshot %s\nquit\n' "$tmp/pack.png"; } >"$tmp/run.txt"
run "$tmp/run.txt" "$tmp/save" "$tmp/out" || fail "the entrances run: $(tail -1 "$tmp/out")"
seen=$(grep '"preferences"' "$tmp/out" | tail -1 | python3 -c 'import json,sys; print(json.load(sys.stdin)["preferences"].get("storiesRedPoint"))')
[ "$seen" = "1" ] || fail "the Story tab did not mark the stories seen: $seen"
grep '"forms"' "$tmp/out" | tail -1 | grep -q '"id":10138' && fail "the Home tab left the story directory open"

# At level 30 the arrival opens the discount store, the season start, then the new player gift:
# closed first.
dlg='Framework/UIRoot/Dialog-0'
{ printf 'until-text "Tasks" 60\nuntil %s/DiscountStoreDialog(Clone)/BtnClose 3\nseconds 1\ntap %s/DiscountStoreDialog(Clone)/BtnClose\n' "$dlg" "$dlg"
  printf 'until %s/VelmoraSeasonOpenOverDialog(Clone)/Panel/BtnClose 3\nseconds 1\ntap %s/VelmoraSeasonOpenOverDialog(Clone)/Panel/BtnClose\n' "$dlg" "$dlg"
  printf 'until %s/NewPlayerGiftDialog(Clone)/BtnClose 3\nseconds 1\ntap %s/NewPlayerGiftDialog(Clone)/BtnClose\n' "$dlg" "$dlg"
  printf 'seconds 1\ntap %s/BottomBar/dressIconBtn\nuntil %s/BackToMainBtn 3\n' "$page" "$page"
  printf 'seconds 1\nscreenshot %s\nquit\n' "$tmp/dress.png"; } >"$tmp/dress.txt"
run "$tmp/dress.txt" "$tmp/save" "$tmp/out2" || fail "the dress-up icon: $(tail -1 "$tmp/out2")"
for shot in locked directory vibe pack dress; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
