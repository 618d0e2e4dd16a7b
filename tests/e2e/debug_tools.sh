#!/usr/bin/env bash
# The testers' tools as a tester reaches them. A new player taps the launch title eight times
# quickly and nothing opens; the driver's "debug order" is refused while test mode is off. The
# tester reaches form 10162 by eight quick taps on the settings dialog's version text. In a
# build with an access code the tester then types the code into it, sees the home page's
# test button, opens the debug dialog, types addcoin:500 and sees the coins on the top bar and the
# entry on the log page; the automatic story test then plays chapter 1's tasks and story by
# itself. Screenshots of the code dialog, the dialog and its log page (DRELK_KEEP_SHOTS=DIR keeps them).
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
launch='Framework/UIRoot/Dialog-0/UILaunchPage(Clone)'
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
code='Framework/UIRoot/Dialog-0/OpenTestConfigDialog(Clone)'
dialog='Framework/UIRoot/Top-0/DebugDialog(Clone)'
settings='Framework/UIRoot/Dialog-0/SettingUI(Clone)/Panel/SettingPanel'
tree_text() {  # the text of the first object named $2 in the dump-tree lines of file $1
  python3 - "$1" "$2" <<'PY'
import json, sys
def walk(n):
    if n.get("name") == sys.argv[2]:
        return n.get("text", "")
    for c in n.get("children", []):
        r = walk(c)
        if r is not None:
            return r
for line in open(sys.argv[1]):
    j = json.loads(line)
    if "tree" in j:
        r = walk(j["tree"])
        if r is not None:
            print(r)
            break
PY
}

# Test mode off: eight quick taps on the launch title open nothing, and the driver is refused.
{ printf 'until %s/Title 60\n' "$launch"
  for _ in 1 2 3 4 5 6 7 8; do printf 'tap %s/Title\n' "$launch"; done
  printf 'frames 5\nscene\n'
  sed 's/^scene$//' "$data/scripts/demo.txt"
  printf 'scene\ndebug order addcoin:500\n'; } >"$tmp/run1.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/run1.txt" \
  --log "$tmp/log1" >"$tmp/out1" 2>/dev/null
code1=$?
[ $code1 -eq 1 ] || fail "the first run should end refused (exit $code1): $(tail -2 "$tmp/out1")"
grep '"forms"' "$tmp/out1" | head -1 | grep -q '"id":10998' && fail "eight taps opened the debug dialog without test mode"
grep -q 'DebugDialog: test mode is off; the dialog stays closed' "$tmp/log1" || fail "the eight taps did not reach the dialog's gate"
grep -q 'error:.*test mode is off' "$tmp/out1" || fail "debug order was not refused: $(tail -1 "$tmp/out1")"
grep '"forms"' "$tmp/out1" | tail -1 | grep -q '"id":10000' || fail "the first run did not reach home"

# The code dialog is reached as a tester does: eight quick taps on the settings dialog's version text.
{ printf 'until-text "Tasks" 60\nseconds 2\ntap %s/SettingBtn\nuntil %s/VersionText 5\nseconds 1\n' "$page" "$settings"
  for _ in 1 2 3 4 5 6 7 8; do printf 'tap %s/VersionText\n' "$settings"; done
  printf 'until %s/Panel/InputField 5\nseconds 0.5\nscene\n' "$code"
  printf 'tap %s/Panel/InputField\ntype 470286\nseconds 0.3\nscreenshot %s\ntap %s/Panel/BtnConfirm\nseconds 0.5\nscene\n' "$code" "$tmp/code.png" "$code"
  printf 'dump-save\n'; } >"$tmp/run2.txt"
run "$tmp/run2.txt" "$tmp/save" "$tmp/out2" || fail "the code run: $(tail -2 "$tmp/out2")"
[ -s "$tmp/code.png" ] || fail "no screenshot of the code dialog"
grep '"forms"' "$tmp/out2" | head -1 | grep -q '"id":10001' && fail "the settings dialog stayed open under the code dialog"
if ! grep '"forms"' "$tmp/out2" | tail -1 | grep -q '"id":10162'; then
  mode=on
else
  mode=off  # a build without an access code (the release preset): no code opens test mode
fi
if [ $mode = off ]; then
  grep -q '"KZ_EnableTestMode":\(true\|1\)' "$tmp/out2" && fail "test mode on in a build without a code"
  echo "this build has no access code: the code dialog stays shut, as it should"
  [ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
  exit 0
fi
grep -q '"KZ_EnableTestMode":\(true\|1\)' "$tmp/out2" || fail "the code did not turn test mode on"

{ printf 'until-text "Tasks" 60\nseconds 2\nuntil %s/TestButton 5\nscreenshot %s\ntap %s/TestButton\n' "$page" "$tmp/home.png" "$page"
  printf 'until %s/Panel/Main/OrderInput 5\nseconds 0.5\ntap %s/Panel/Main/OrderInput\ntype addcoin:500\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/Main/BtnRun\nseconds 1\nscreenshot %s\ndump-tree %s/ValueArea/CoinCurrentCell\n' "$dialog" "$tmp/dialog.png" "$page"
  printf 'tap %s/Panel/Tabs/BtnLog\nseconds 0.5\nscreenshot %s\ndump-tree %s/Panel/Log\n' "$dialog" "$tmp/log.png" "$dialog"
  printf 'tap %s/Panel/Tabs/BtnExp\nseconds 0.5\nscreenshot %s\n' "$dialog" "$tmp/exp.png"
  printf 'tap %s/Panel/BtnClose\nseconds 0.5\ndebug "op OnClickAutoRunStory"\n' "$dialog"
  printf 'seconds 120\ndebug autostory\nscene\n'; } >"$tmp/run3.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/run3.txt" \
  --log "$tmp/log3" >"$tmp/out3" 2>/dev/null || fail "the dialog run: $(tail -2 "$tmp/out3")"
coins=$(grep '"path":".*CoinCurrentCell"' "$tmp/out3" | python3 -c 'import json,sys; print([c.get("text") for c in json.load(sys.stdin)["tree"]["children"] if c["name"] == "Count"][0])')
grep -q '"debug":"op OnClickAutoRunStory"' "$tmp/out3" || fail "the story test did not start"
[ "$coins" -ge 500 ] 2>/dev/null || fail "the top bar shows $coins coins after addcoin:500"
grep -q '执行了\[增加500金币\]指令' "$tmp/out3" || fail "the log page does not show the entry"
for shot in home dialog log exp; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
# By itself through chapter 1's tasks, its finish and reward, into the next chapter's story.
grep -q 'Finish Handle as LastStep: TaskFeedback, mCurStep: None' "$tmp/log3" || fail "no task was finished: $(grep AutoTestStory "$tmp/log3" | tail -3)"
grep -q 'Finish Handle as LastStep: ChapterFinish, mCurStep: StoryScene' "$tmp/log3" || fail "the chapter reward was not passed: $(grep AutoTestStory "$tmp/log3" | tail -3)"
grep -q 'Finish Handle as LastStep: StoryScene, mCurStep: None' "$tmp/log3" || fail "the story was not played: $(grep AutoTestStory "$tmp/log3" | tail -3)"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
