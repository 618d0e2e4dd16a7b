#!/usr/bin/env bash
# A player who starts the game again at home: the first run reads the first chapter and is killed
# (-9) at home; the second run starts at home, pays the first task, keeps a look and watches the
# particle fly from Mia to the task button, where it bursts; the chapter's bar moves only when it
# lands. Screenshot of the flight.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
progress="$page/BottomMainPanel/TaskBtn/ProgressBg/txtTaskProgress"
text_of() {
  grep '"tree"' "$1" | sed -n "$2p" | python3 -c 'import json,sys; print(json.load(sys.stdin)["tree"].get("text"))'
}
particles() {
  grep 'makeover particles' "$1" | sed -n "$2p" | python3 -c 'import json,sys; r = json.load(sys.stdin)["reply"]; print(r if isinstance(r, str) else json.dumps(r))'
}
run_killed "$data/scripts/demo.txt" "$tmp/save" "$tmp/out1"
grep -q '"forms"' "$tmp/out1" || fail "the first run did not reach home"
{ printf 'until-text "Tasks" 90\nseconds 3\ndebug "home coins 400"\ntap %s/BottomMainPanel/TaskBtn\n' "$page"
  printf 'until-text "Choose a dress for the opening" 5\nseconds 1\ntap %s/Panel/CellContain/Cell0/Button\n' "$dialog"
  printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\n' "$page" "$page"
  printf 'seconds 1\ntap %s/ChangeSkinView/BtnConfirm\n' "$page"
  printf 'until-text "This one fits perfectly." 5\nseconds 0.5\ntap %s/Catcher\nseconds 0.8\n' "$feedback"
  printf 'screenshot %s\ndump-tree %s\ndebug "makeover particles"\nseconds 3\n' "$tmp/flight.png" "$progress"
  printf 'dump-tree %s\ndebug "makeover particles"\n' "$progress"; } >"$tmp/run.txt"
run "$tmp/run.txt" "$tmp/save" "$tmp/out2" || fail "the second run: $(tail -3 "$tmp/out2")"
[ "$(text_of "$tmp/out2" 1)" = "0%" ] || fail "the bar moved before the particle landed: $(text_of "$tmp/out2" 1)"
[ "$(text_of "$tmp/out2" 2)" = "14%" ] || fail "the bar did not move when the particle landed: $(text_of "$tmp/out2" 2)"
python3 - "$(particles "$tmp/out2" 2)" <<'PY' || fail "the particle did not land on the task button: $(particles "$tmp/out2" 2)"
import json, sys
r = json.loads(sys.argv[1])
assert r["taskBtn"] is not None, "no task button"
# The burst stands where the flight aimed: the button, one step left of where the next aims.
bx, by = r["taskBtn"]
lx, ly = r["landed"]
assert abs(lx - bx) < 0.5 and abs(ly - by) < 0.01, r
assert abs(bx) + abs(by) > 1, "the screen's middle, not the button"
PY
[ -s "$tmp/flight.png" ] || fail "no screenshot of the flight"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
