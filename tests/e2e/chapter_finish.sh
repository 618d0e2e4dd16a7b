#!/usr/bin/env bash
# Chapter 1 played from the home page to its end: the one-time wash plays its foam on Mia's face and
# washes the tired look off; the last task opens the chapter finish scene, where Mia stands in her
# base look, turns and wears the look the chapter gave her, and the scene goes home to the task
# dialog. Screenshots during the wash and before and after the turn.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
home='until-text "Tasks" 60\nseconds 1\n'

# The task dialog's cell that shows a task's name (the list keeps its own order).
cell_of() {
  printf "${home}tap %s/BottomMainPanel/TaskBtn\nseconds 1\ndump-tree %s/Panel/CellContain\nquit\n" "$page" "$dialog" \
    >"$tmp/ask.txt"
  rm -rf "$tmp/ask" && cp -r "$tmp/save" "$tmp/ask"
  run "$tmp/ask.txt" "$tmp/ask" "$tmp/ask.out" || fail "listing the tasks: $(tail -2 "$tmp/ask.out")"
  grep '"tree"' "$tmp/ask.out" | tail -1 | python3 -c '
import json, sys
for cell in json.load(sys.stdin)["tree"].get("children", []):
    if any(k.get("text") == sys.argv[1] for k in cell.get("children", [])): print(cell["name"][4:]); break' "$1"
}
# Pays the task of that name; $2 "choose" picks the second look in the skin view and keeps it.
# Then taps through its feedback lines. Extra script lines (after the payment) come on stdin.
pay() {
  local i extra
  i=$(cell_of "$1")
  [ -n "$i" ] || fail "no task '$1' in the dialog"
  extra=$(cat)
  { printf "${home}tap %s/BottomMainPanel/TaskBtn\nuntil-text \"%s\" 5\nseconds 0.5\ntap %s/Panel/CellContain/Cell%s/Button\n" \
      "$page" "$1" "$dialog" "$i"
    [ "$2" != choose ] || printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\nseconds 1\ntap %s/ChangeSkinView/BtnConfirm\n' \
      "$page" "$page" "$page"
    printf '%s\n' "$extra"; } >"$tmp/pay.txt"
  run "$tmp/pay.txt" "$tmp/save" "$tmp/pay.out" || fail "paying '$1': $(tail -2 "$tmp/pay.out")"
  cat "$tmp/pay.out" >>"$tmp/all.out"
}
feedbacks() {
  for _ in $(seq "$1"); do printf 'until %s/Catcher 8\nseconds 1\ntap %s/Catcher\nseconds 1\n' "$feedback" "$feedback"; done
}

{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'debug "home coins 10000"\nseconds 1\n'; } >"$tmp/boot.txt"
run "$tmp/boot.txt" "$tmp/save" "$tmp/boot.out" || fail "the first chapter's story: $(tail -2 "$tmp/boot.out")"
: >"$tmp/all.out"
feedbacks 1 | pay "Choose a dress for the opening" choose
feedbacks 2 | pay "Pick a new hairstyle" choose
{ printf 'seconds 2.6\nscreenshot %s\ndebug "makeover look"\nseconds 3\n' "$tmp/wash.png"; feedbacks 1
  printf 'seconds 1\nscreenshot %s\ndebug "makeover look"\n' "$tmp/washed.png"; } | pay "Wash off the tired look" once
grep '"makeover look"' "$tmp/all.out" | head -1 | grep -q 'Mia:face_tired' || fail "the tired look was gone before the wash"
grep '"makeover look"' "$tmp/all.out" | tail -1 | grep -q 'Mia:face_tired' && fail "the wash left the tired look"
feedbacks 1 | pay "Find matching shoes" choose
feedbacks 1 | pay "Add a handbag" choose
feedbacks 2 | pay "Put on earrings" choose
# The character shows hidden first, then stands 0.7 s before it turns.
{ printf 'until ChapterFinishSkinManager 20\nscene\nseconds 0.5\nuntil PrefabPoolManager/Mia(Clone) 5\nseconds 0.3\n'
  printf 'screenshot %s\ndebug "makeover look"\n' "$tmp/before_turn.png"
  printf 'seconds 1.5\nscreenshot %s\ndebug "makeover look"\nseconds 7\nscene\n' "$tmp/after_turn.png"; } |
  pay "Open the doors of Café Luna" once
grep -q '"active":"ChapterFinishScene"' "$tmp/pay.out" || fail "the finish scene did not open"
looks=$(grep '"makeover look"' "$tmp/pay.out")
echo "$looks" | head -1 | grep -q 'Mia:bag' && fail "the base look already wore the chapter's bag: $looks"
echo "$looks" | tail -1 | grep -q 'Mia:bag' || fail "after the turn Mia does not wear the chapter's bag: $looks"
last=$(grep '"procedure"' "$tmp/pay.out" | tail -1)
echo "$last" | grep -q '"procedure":"ProcedureDressUpScene"' || fail "the finish scene did not go home: $last"
# The task dialog opens by itself (after the chapter's reward dialog when the chapter gives one).
echo "$last" | grep -q 'TaskDialog\|ChapterFinishRewardDialog' || fail "home without the task dialog: $last"
for shot in wash washed before_turn after_turn; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
cmp -s "$tmp/before_turn.png" "$tmp/after_turn.png" && fail "the turn changed nothing on screen"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
