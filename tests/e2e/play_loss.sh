#!/usr/bin/env bash
# A player loses: after winning level 1 from home, Play starts level 2; seven different faces fill
# the bar and the revive dialog opens over it. Giving up shows the retry panel, its home button
# goes home, the loss is counted for level 2, and Play offers level 2 again; a kill right after
# giving up keeps the loss and the life it took. Watching the rewarded ad instead revives the
# level, which is then won to the success dialog.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
success='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'
relive='Framework/UIRoot/Dialog-0/MatchGameAddStepDialog(Clone)'
play() { printf '%s\nuntil-text "Level %s" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$1" "$2"; }

# Level 1 is won and the player goes home.
{ play "$prefix" 1; printf 'debug board\n'; } >"$tmp/read1.txt"
run "$tmp/read1.txt" "$tmp/save" "$tmp/out1" || fail "starting level 1: $(tail -2 "$tmp/out1")"
board "$tmp/out1" >"$tmp/board1.json"
solve "$tmp/board1.json" >"$tmp/win1.taps" || fail "no winning order for level 1"
{ play "$home" 1; cat "$tmp/win1.taps"
  printf 'until %s 10\nseconds 4\ntap %s/Panel/SpinArea/BtnDouble\nseconds 1\n' "$success" "$success"
  printf 'tap %s/Panel/ContinueArea/BtnBack\n' "$success"
  printf '%s\nuntil-text "Level 2" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\ndebug board\n' "$home"; } >"$tmp/win1.txt"
run "$tmp/win1.txt" "$tmp/save" "$tmp/out2" || fail "winning level 1: $(tail -2 "$tmp/out2")"
board "$tmp/out2" >"$tmp/board2.json"

# Seven different free faces fill the bar of level 2.
python3 -c '
import json, sys
b = json.load(open(sys.argv[1]))
assert b["level"] == 2 and b["state"] == "playing", b["state"]
seen, taps = set(), []
for t in b["tiles"]:
    if t["free"] and t["face"] not in seen:
        seen.add(t["face"]); taps.append(t)
assert len(taps) >= b["slots"], "too few free faces"
for t in taps[:b["slots"]]:
    print("tapxy %d %d\nseconds 0.4" % tuple(t["screen"]))
' "$tmp/board2.json" >"$tmp/lose.taps" || fail "level 2 cannot be lost this way: $(head -c 300 "$tmp/board2.json")"
cp -a "$tmp/save" "$tmp/base"

# The full bar opens the revive dialog; the ad revive sends the last tiles back to the tray.
{ play "$home" 2; cat "$tmp/lose.taps"
  printf 'until %s 5\nseconds 1\nscene\nscreenshot %s\ndump-tree %s\n' "$relive" "$tmp/relive.png" "$relive"; } >"$tmp/lose.txt"
run "$tmp/lose.txt" "$tmp/save" "$tmp/out3" || fail "losing level 2: $(tail -2 "$tmp/out3")"
grep '"forms"' "$tmp/out3" | tail -1 | grep -q '"id":10151' || fail "no revive dialog over the full bar"
# Giving up: the retry panel, then home, where Play offers level 2 again.
rm -rf "$tmp/save" && cp -a "$tmp/base" "$tmp/save"
{ play "$home" 2; cat "$tmp/lose.taps"
  printf 'until %s 5\nseconds 1\ntap %s/Panel/BtnClose\nseconds 0.5\ndebug board\n' "$relive" "$relive"
  printf 'tap %s/Panel/RetryPanel/BtnHome\n%s\nuntil-text "Level 2" 5\nseconds 2\nscene\ndump-save\n' "$relive" "$home"; } >"$tmp/giveup.txt"
run "$tmp/giveup.txt" "$tmp/save" "$tmp/out6" || fail "giving up: $(tail -2 "$tmp/out6")"
board "$tmp/out6" | python3 -c 'import json,sys; b=json.load(sys.stdin); assert b["state"] == "lost", b["state"]' ||
  fail "giving up did not lose the level"
grep '"procedure"' "$tmp/out6" | tail -1 | grep -q '"procedure":"ProcedureDressUpScene"' || fail "not home after giving up"
grep -q '"THREE_MATCH_LEVEL_FAIL_TIMES_2":1' "$tmp/out6" || fail "the loss of level 2 was not counted"
# Killed right after giving up (no quit, nothing closed): the next start has the life taken and
# the loss counted, as a player who saw the retry panel expects.
rm -rf "$tmp/save" && cp -a "$tmp/base" "$tmp/save"
lives() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = store["UserProxy"]
        print((json.loads(u) if isinstance(u, str) else u)["LiveCount"])
'
}
printf '%s\nseconds 1\ndump-save\n' "$home" >"$tmp/look.txt"
run "$tmp/look.txt" "$tmp/save" "$tmp/out9" || fail "the player before the loss: $(tail -2 "$tmp/out9")"
before=$(lives "$tmp/out9")
{ play "$home" 2; cat "$tmp/lose.taps"
  printf 'until %s 5\nseconds 1\ntap %s/Panel/BtnClose\nuntil %s/Panel/RetryPanel 3\nscene\n' \
    "$relive" "$relive" "$relive"; } >"$tmp/giveupkill.txt"
run_killed "$tmp/giveupkill.txt" "$tmp/save" "$tmp/out10"
grep '"forms"' "$tmp/out10" | tail -1 | grep -q '"procedure":"ProcedureDozevScene"' ||
  fail "the run was not on the retry panel when killed: $(tail -2 "$tmp/out10")"
run "$tmp/look.txt" "$tmp/save" "$tmp/out11" || fail "starting again after the kill: $(tail -2 "$tmp/out11")"
after=$(lives "$tmp/out11")
[ "$after" = $((before - 1)) ] || fail "killed after giving up, the lives went $before -> $after"
grep -q '"THREE_MATCH_LEVEL_FAIL_TIMES_2":1' "$tmp/out11" || fail "killed after giving up, the loss was not kept"
# Reviving with a rewarded ad: the bar gives back tiles, the level goes on and is won from there.
rm -rf "$tmp/save" && cp -a "$tmp/base" "$tmp/save"
# The ad shows as a screen of its own: a countdown, then the reward and a close button the
# player presses to come back to the board.
ad='LocalAdScreen/Panel'
revive() {
  play "$home" 2; cat "$tmp/lose.taps"
  printf 'until %s 5\nseconds 1\ntap-text Watch\nseconds 5\ndump-tree %s\n' "$relive" "$ad"
  printf 'seconds 15\nscreenshot %s\ndump-tree %s\ntap %s/BtnClose\nseconds 1\ndump-tree LocalAdScreen\n' \
    "$tmp/ad.png" "$ad" "$ad"
}
{ revive; printf 'debug board\n'; } >"$tmp/revive.txt"
run "$tmp/revive.txt" "$tmp/save" "$tmp/out7" || fail "reviving: $(tail -2 "$tmp/out7")"
grep '"tree"' "$tmp/out7" | sed -n 1p | grep -Eq '"text":"Reward in (9|1[0-4]) s"' ||
  fail "no countdown on the ad screen: $(grep '"tree"' "$tmp/out7" | sed -n 1p | head -c 600)"
grep '"tree"' "$tmp/out7" | sed -n 1p | grep -q '"BtnClose"' && fail "the ad could be closed before its reward"
grep '"tree"' "$tmp/out7" | sed -n 2p | grep -q '"BtnClose"' || fail "no close button once the ad was watched"
grep '"tree"' "$tmp/out7" | sed -n 3p | grep -q '"Panel"' && fail "the ad screen stayed after its close button"
read -r share colours <<<"$(python3 "$(dirname "$0")/../support/png_look.py" "$tmp/ad.png")"
python3 -c "import sys; sys.exit(not ($share < 0.6 and $colours > 60))" ||
  fail "the ad screen is flat: $share of one colour, $colours colours"
board "$tmp/out7" >"$tmp/board7.json"
python3 -c 'import json,sys; b=json.load(open(sys.argv[1])); assert b["state"] == "playing" and len(b["bar"]) < b["slots"], b["state"]' \
  "$tmp/board7.json" || fail "the ad did not revive the level: $(head -c 300 "$tmp/board7.json")"
solve "$tmp/board7.json" >"$tmp/win2.taps" || fail "no winning order after the revive"
rm -rf "$tmp/save" && cp -a "$tmp/base" "$tmp/save"
{ revive; cat "$tmp/win2.taps"; printf 'until %s 10\nscene\n' "$success"; } >"$tmp/revivewin.txt"
run "$tmp/revivewin.txt" "$tmp/save" "$tmp/out8" || fail "winning after the revive: $(tail -2 "$tmp/out8")"
grep '"forms"' "$tmp/out8" | tail -1 | grep -q '"id":10087' || fail "no success dialog after reviving and winning"
echo ok
