#!/usr/bin/env bash
# The first task's effects on the home page: the tapped look sparkles, the kept look bursts on the
# dress, and after the feedback line a particle flies from Mia to the task button; the chapter's
# bar moves only when it lands. Then the crystal counter beside the VIP button follows the
# player's crystals. Screenshots of the tap, the flight and the counter.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
progress="$page/BottomMainPanel/TaskBtn/ProgressBg/txtTaskProgress"
crystals="$page/RightArea/benefitBtn/CrystalCount/txtCrystalCount"
# The text of the object at a path in the n-th dump-tree of an output file.
text_of() {
  grep '"tree"' "$1" | sed -n "$2p" | python3 -c 'import json,sys; print(json.load(sys.stdin)["tree"].get("text"))'
}
{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\ndebug "home coins 400"\ntap %s/BottomMainPanel/TaskBtn\n' "$page"
  printf 'until-text "Choose a dress for the opening" 5\nseconds 1\ntap %s/Panel/CellContain/Cell0/Button\n' "$dialog"
  printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\n' "$page" "$page"
  printf 'frames 6\nscreenshot %s\nseconds 1\ntap %s/ChangeSkinView/BtnConfirm\n' "$tmp/tap.png" "$page"
  printf 'until-text "This one fits perfectly." 5\nseconds 0.5\ntap %s/Catcher\nseconds 0.8\n' "$feedback"
  printf 'screenshot %s\ndump-tree %s\nseconds 3\ndump-tree %s\n' "$tmp/flight.png" "$progress" "$progress"
  printf 'debug "vip chapter 5"\ndebug "vip crystal 42"\nseconds 0.5\ndump-tree %s\nscreenshot %s\n' \
    "$crystals" "$tmp/crystals.png"; } >"$tmp/run.txt"
run "$tmp/run.txt" "$tmp/save" "$tmp/out" || fail "the task run: $(tail -3 "$tmp/out")"
[ "$(text_of "$tmp/out" 1)" = "0%" ] || fail "the bar moved before the particle landed: $(text_of "$tmp/out" 1)"
[ "$(text_of "$tmp/out" 2)" = "14%" ] || fail "the bar did not move when the particle landed: $(text_of "$tmp/out" 2)"
[ "$(text_of "$tmp/out" 3)" = "42" ] || fail "the crystal counter does not follow the crystals: $(text_of "$tmp/out" 3)"
for shot in tap flight crystals; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
