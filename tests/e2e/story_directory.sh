#!/usr/bin/env bash
# The story directory through the driver: after the first chapter the directory shows chapter 1
# completed and chapter 2 in progress; replaying chapter 1 hides the directory's panel until the
# story's back button brings the player back to it. From a story task the directory unlocks
# chapter 3, Ethan's first, and the play button is reachable once the unlock has ended.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
form='Framework/UIRoot/Dialog-0/StoryCharacterDirSystemUI(Clone)'
again='until-text "Tasks" 90'

{ printf '%s\ndebug makeover chapter 2\nseconds 1\ndebug directory 1\nuntil %s 10\nseconds 1\nscreenshot %s\ndebug directory\n' "$prefix" "$form" "$tmp/directory.png"
  printf 'tap %s/Panel/Window/ChapterScroll/Viewport/Content/Chapter1/CompleteArea/BtnReplay\nseconds 4\n' "$form"
  printf 'debug directory\nuntil Framework/UIRoot/Default-0 5\nuntil-text "Good morning, sunshine! Today I open my very own café." 60\nscreenshot %s\n' "$tmp/replay.png"
  printf 'until Canvas/Controls/BackHolder/Back 30\nseconds 1\ntap Canvas/Controls/BackHolder/Back\nseconds 5\ndebug directory\nscreenshot %s\n' "$tmp/back.png"; } >"$tmp/replay.txt"
run "$tmp/replay.txt" "$tmp/save" "$tmp/out1" || fail "replay run: $(tail -3 "$tmp/out1")"
grep '"debug":"directory"' "$tmp/out1" | head -1 | python3 -c '
import json, sys
d = json.loads(sys.stdin.readline())["reply"]
states = {c["id"]: c["state"] for c in d["chapters"]}
assert d["character"] == 1003 and states[1] == "completed" and states[2] == "doing", d
' || fail "the directory does not show chapter 1 completed and 2 in progress: $(grep directory "$tmp/out1" | head -2)"
grep '"debug":"directory"' "$tmp/out1" | sed -n 2p | grep -q '"panel":false' || fail "the panel stayed during the replay"
grep '"debug":"directory"' "$tmp/out1" | tail -1 | grep -q '"panel":true' || fail "back from the replay, no directory"
# From the story task: chapter 3 starts Ethan's chapters; it unlocks, then the play button works.
{ printf '%s\ndebug directory 2\nuntil %s 10\nseconds 0.5\ndebug directory\nscreenshot %s\nseconds 4\ndebug directory\nscreenshot %s\n' "$again" "$form" "$tmp/unlocking.png" "$tmp/unlocked.png"; } >"$tmp/task.txt"
run "$tmp/task.txt" "$tmp/save" "$tmp/out2" || fail "task run: $(tail -3 "$tmp/out2")"
grep '"debug":"directory"' "$tmp/out2" | head -1 | grep -q '"blocked":true' || fail "no unlock sequence: $(grep directory "$tmp/out2" | head -1)"
grep '"debug":"directory"' "$tmp/out2" | tail -1 | python3 -c '
import json, sys
d = json.loads(sys.stdin.readline())["reply"]
states = {c["id"]: c["state"] for c in d["chapters"]}
assert d["character"] == 1001 and states[3] == "doing" and not d["blocked"], d
' || fail "chapter 3 did not unlock: $(grep directory "$tmp/out2" | tail -1)"
for p in directory replay back unlocking unlocked; do [ -s "$tmp/$p.png" ] || fail "no screenshot $p"; done
echo "PASS: story directory"
