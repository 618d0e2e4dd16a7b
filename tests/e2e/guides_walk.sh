#!/usr/bin/env bash
# The guides as a new player meets them, killed (-9) during and after steps: back from the first
# chapter the overlay holes the task button and blocks the rest; the task list's cell, then the
# match button; level 1's tile guide passes taps only through its holes; level 4 introduces the
# Gloves and grants 3 once. Each restart shows the step it stopped in, never a finished one.
# Then every other show entry through "debug guide ENTRY", and the season pass steps at level 28
# by taps, killed during them. DRELK_SHOTS=DIR keeps the pictures.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
shots=${DRELK_SHOTS:-$tmp}
mkdir -p "$shots"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
coins='Framework/UIRoot/Dialog-0/NotEnoughCoinDialog(Clone)'
demo='Framework/UIRoot/Dialog-0/BoosterGuideDialog(Clone)'
# The n-th "guide status" reply of an output file, as JSON.
status() {
  grep '"debug":"guide status"' "$1" | sed -n "$2p" | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["reply"]))'
}
check() {  # FILE N PYTHON-CONDITION-ON-s MESSAGE
  python3 -c "import json,sys; s=json.loads(sys.argv[1]); sys.exit(0 if ($3) else 1)" "$(status "$1" "$2")" \
    || fail "$4: $(status "$1" "$2")"
}
pref() {  # FILE KEY: the last dump-save's preference
  grep '"preferences"' "$1" | tail -1 | python3 -c "import json,sys; print(json.load(sys.stdin)['preferences'].get('$2'))"
}
bar() {  # FILE N: the n-th board report's bar length
  grep '"debug":"board"' "$1" | sed -n "$2p" | python3 -c 'import json,sys; print(len(json.load(sys.stdin)["reply"]["bar"]))'
}

# 1. Back from the first chapter: the task step; a tap beside the hole reaches nothing; the task
#    button opens the list, whose cell is the next step. Killed there.
{ echo 'debug "guide on"'; grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 2\ndebug "guide status"\nscreenshot %s\n' "$shots/guide_task_button.png"
  printf 'tap %s/BottomMainPanel/ThreeMatchBtn\nseconds 1\ndebug "guide status"\n' "$page"
  printf 'tap %s/BottomMainPanel/TaskBtn\nseconds 1.5\ndebug "guide status"\nscreenshot %s\nscene\n' "$page" "$shots/guide_task_cell.png"
} >"$tmp/a.txt"
run_killed "$tmp/a.txt" "$tmp/save" "$tmp/out1"
check "$tmp/out1" 1 "s['open'] and s['step'] == 0 and s['status'] == 0 and len(s['holes']) == 1" "no task step at home"
check "$tmp/out1" 2 "s['open'] and s['status'] == 0" "a tap beside the hole went through"
check "$tmp/out1" 3 "s['open'] and s['step'] == 1 and s['status'] == 1" "no task cell step"

# 2. Killed during the cell step: the list shows it again; its tap completes it, and once the
#    dialogs are gone the match button's step shows. Killed there.
{ printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 2\ndebug "guide status"\n'
  printf 'tap %s/BottomMainPanel/TaskBtn\nseconds 1.5\ndebug "guide status"\n' "$page"
  printf 'tap %s/Panel/CellContain/Cell0/Button\nuntil %s/Panel/BtnClose 5\nseconds 0.5\ntap %s/Panel/BtnClose\nseconds 1\n' "$dialog" "$coins" "$coins"
  printf 'tap %s/Panel/BtnClose\nseconds 2\ndebug "guide status"\nscreenshot %s\nscene\n' "$dialog" "$shots/guide_match_button.png"
} >"$tmp/b.txt"
run_killed "$tmp/b.txt" "$tmp/save" "$tmp/out2"
check "$tmp/out2" 1 "not s['open'] and s['status'] == 1" "the task step came back"
check "$tmp/out2" 2 "s['open'] and s['step'] == 1" "the cell step did not show again"
check "$tmp/out2" 3 "s['open'] and s['step'] == 2 and s['status'] == 2" "no match button step"

# 3. Killed after the cell step: home shows the match button's step at once; the level starts and
#    its tile guide lets the guided tile through and nothing else. Killed in the level's guide.
{ printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 2\ndebug "guide status"\n'
  printf 'tap %s/BottomMainPanel/ThreeMatchBtn\nseconds 1\ndebug "guide status"\nuntil-text "Level 1" 10\nseconds 4.5\n' "$page"
  printf 'screenshot %s\ntapxy 255 553\nseconds 0.4\ndebug board\ntapxy 195 553\nseconds 2\ndebug board\n' "$shots/guide_level1_step0.png"
  printf 'screenshot %s\ndump-save\nscene\n' "$shots/guide_level1_step1.png"
} >"$tmp/c.txt"
run_killed "$tmp/c.txt" "$tmp/save" "$tmp/out3"
check "$tmp/out3" 1 "s['open'] and s['step'] == 2" "the match button step did not show again"
check "$tmp/out3" 2 "not s['open'] and s['status'] == 3" "the match button did not close its step"
[ "$(bar "$tmp/out3" 1)" = 0 ] || fail "a tile beside the guide's hole reached the bar"
[ "$(bar "$tmp/out3" 2)" = 1 ] || fail "the guided tile did not reach the bar"
[ "$(pref "$tmp/out3" Dozev_Game_Guide_Param_1)" = None ] || fail "the level's guide ended early"

# 4. Left mid-guide, level 1 plays its guide again (kept): played to its end, its flag is saved.
#    Level 4 introduces the Gloves: 3 granted when the throw ends. Killed in the demonstration.
{ printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 2\ndebug "guide status"\ndebug "level 1"\nseconds 6\n'
  printf 'tapxy 195 553\nseconds 2\ntapxy 255 553\nseconds 1.5\ndump-save\n'
  printf 'debug "level 4"\nuntil %s/Panel/Desc 20\nseconds 0.5\nscreenshot %s\ndump-save\nscene\n' "$demo" "$shots/guide_gloves_demo.png"
} >"$tmp/d.txt"
run_killed "$tmp/d.txt" "$tmp/save" "$tmp/out4"
check "$tmp/out4" 1 "not s['open'] and s['status'] == 3" "a step came back at home"
[ "$(grep '"preferences"' "$tmp/out4" | head -1 | python3 -c "import json,sys; print(json.load(sys.stdin)['preferences'].get('Dozev_Game_Guide_Param_1'))")" = 1 ] \
  || fail "level 1's guide did not save its end"
[ "$(pref "$tmp/out4" num_tile_boosters_0)" = 3 ] || fail "the Gloves introduction did not grant 3"

# 5. Killed in the introduction: level 4 introduces again but grants nothing more.
{ printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 2\ndebug "level 4"\nuntil %s/Panel/Desc 20\nseconds 2.5\n' "$demo"
  printf 'tap %s/Panel/BtnClose\nseconds 1\ndump-save\n' "$demo"
} >"$tmp/e.txt"
run "$tmp/e.txt" "$tmp/save" "$tmp/out5" || fail "the second introduction: $(tail -3 "$tmp/out5")"
[ "$(pref "$tmp/out5" num_tile_boosters_0)" = 3 ] || fail "the introduction granted again"
[ "$(pref "$tmp/out5" Dozev_Game_Guide_Param_4)" = 1 ] || fail "level 4's guide did not save its end"

# 6. Every other entry over its form: those on the home page and the task list open; an entry
#    whose form is not open closes with the error, the status untouched.
{ printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 2\n'
  for entry in ShowTaskGuide1 ShowTaskGuide2 ShowWileyOfficeTaskGuide1; do
    printf 'debug "guide %s"\nseconds 0.5\ndebug "guide status"\nscreenshot %s\ndebug "guide close"\nseconds 0.3\n' "$entry" "$shots/guide_$entry.png"
  done
  printf 'debug "guide ShowOutsideBoosterGuide"\nseconds 0.5\ndebug "guide status"\n'
} >"$tmp/f.txt"
run "$tmp/f.txt" "$tmp/save" "$tmp/out6" || fail "the entries: $(tail -3 "$tmp/out6")"
for n in 1 2 3; do check "$tmp/out6" $n "s['open'] and s['status'] == 3" "entry $n did not open over the home page"; done
check "$tmp/out6" 4 "not s['open'] and not s['showing'] and s['status'] == 3" "an entry without its form stayed up"

# 7. The season pass steps at level 28, by taps: the start dialog's play button; the screen's
#    list slides to the first row, whose free cell is the next step; then the crowns bar and the
#    pass cell, each closed by a tap. Killed during steps; each restart shows the step it stopped
#    in, never a finished one.
. "$(dirname "$0")/../support/e2e_session.sh"
save="$tmp/save"
season='Framework/UIRoot/Dialog-0/VelmoraSeasonUI(Clone)/Panel/VelmoraSeasonPanel(Clone)'
step() {  # FILE N: the season line's step of the n-th status reply (0, 10000 ... 40000)
  python3 -c "import json,sys; s=json.loads(sys.argv[1]); print(s['status'] // 10000 % 10 * 10000, s['open'] and s['step'])" \
    "$(status "$1" "$2")"
}
expect() {  # FILE N "STEP OPEN-STEP" MESSAGE
  [ "$(step "$1" "$2")" = "$3" ] || fail "$4: $(status "$1" "$2")"
}
home() {
  begin "" "$1"
  say 'debug "guide on"' 'until-text "Tasks" 90'
  clear_home
}
# The tile collect event's first-time guide, due at level 28 too, is taken as shown: its overlay is
# not this line's.
python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('insert or replace into preferences values (?, ?)', ('next_level', 28)); c.execute('insert or replace into settings values (?, ?)', ('TileCollectNewGuide', 1)); c.commit()" "$save/save.db"
home "$tmp/out7"
say 'until-text "Play" 10' 'seconds 1' 'debug "guide status"' "screenshot $shots/guide_season_start.png"
say "tap $dlg/VelmoraSeasonOpenOverDialog(Clone)/Panel/BtnPlay" 'seconds 1.5' 'debug "guide status"'
say 'seconds 5.5' 'debug "guide status"' "screenshot $shots/guide_season_first_reward.png"
killed
expect "$tmp/out7" 1 "0 0" "no start step on the season's dialog"
expect "$tmp/out7" 2 "10000 False" "the play button did not end the start step, or the first reward showed before the slide"
expect "$tmp/out7" 3 "10000 10000" "no first reward step after the slide"

home "$tmp/out8"
say 'debug "guide status"' "tap $page/RightArea/passEntry" 'seconds 7' 'debug "guide status"'
say "tap $season/Scroll/Viewport/Content/RewardGroup(Clone)/Free" 'seconds 1' 'debug "guide status"'
say "screenshot $shots/guide_season_beat_level.png"
killed
expect "$tmp/out8" 1 "10000 False" "a season step showed on the home page"
expect "$tmp/out8" 2 "10000 10000" "the first reward step did not show again"
expect "$tmp/out8" 3 "20000 20000" "the free cell did not lead to the crowns step"

home "$tmp/out9"
say "tap $page/RightArea/passEntry" 'seconds 1.5' 'debug "guide status"'
say 'tapxy 225 880' 'seconds 1' 'debug "guide status"' "screenshot $shots/guide_season_pass_cell.png"
say 'tapxy 225 880' 'seconds 1' 'debug "guide status"'
killed
expect "$tmp/out9" 1 "20000 20000" "the crowns step did not show again"
expect "$tmp/out9" 2 "30000 30000" "the crowns step did not lead to the pass cell"
expect "$tmp/out9" 3 "40000 False" "the pass cell step did not end the line"

home "$tmp/out10"
say "tap $page/RightArea/passEntry" 'seconds 7' 'debug "guide status"'
finish "the finished line"
expect "$tmp/out10" 1 "40000 False" "a finished season step came back"
grep -q 'VelmoraSeasonOpenOverDialog.json' "$tmp/out10" && fail "the start dialog came back"
echo ok
