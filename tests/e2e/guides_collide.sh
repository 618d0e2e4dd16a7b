#!/usr/bin/env bash
# The guides among everything else a new player meets. Back from the first chapter, the task step,
# the 400-coin task and "Not enough coins" answered with "Play a level": level 1 plays (no home
# step over the board, the level's own tile guide takes the tap), and back home the Level
# button's step shows again. Then a quit while the events file never answers (a pipe nobody
# reads) still ends within its bound. At level 28 the arrival's offer, the collect step, the
# season's steps and its claim take their turns. DRELK_SHOTS=DIR keeps the pictures.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
shots=${DRELK_SHOTS:-$tmp}
mkdir -p "$shots"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
coins='Framework/UIRoot/Dialog-0/NotEnoughCoinDialog(Clone)'
status() {  # FILE N: the n-th "guide status" reply, as JSON
  grep '"debug":"guide status"' "$1" | sed -n "$2p" | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["reply"]))'
}
check() {  # FILE N PYTHON-CONDITION-ON-s MESSAGE
  python3 -c "import json,sys; s=json.loads(sys.argv[1]); sys.exit(0 if ($3) else 1)" "$(status "$1" "$2")" \
    || fail "$4: $(status "$1" "$2")"
}

# 1. "Play a level" from the coin help: the level opens with no home step over it and its board
#    takes the guided tap.
{ echo 'debug "guide on"'; grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 2\ntap %s/BottomMainPanel/TaskBtn\nseconds 1.5\n' "$page"
  printf 'tap %s/Panel/CellContain/Cell0/Button\nuntil %s/Panel/BtnStart 5\nseconds 0.5\ntap %s/Panel/BtnStart\n' "$dialog" "$coins" "$coins"
  printf 'until-text "Level 1" 15\nseconds 4.5\ndebug "guide status"\nscreenshot %s\n' "$shots/collide_level1.png"
  printf 'tapxy 195 553\nseconds 2\ndebug board\nscene\n'
} >"$tmp/a.txt"
run "$tmp/a.txt" "$tmp/save" "$tmp/out1" || fail "the first level: $(tail -3 "$tmp/out1")"
check "$tmp/out1" 1 "not s['open'] and s['status'] == 2" "a home step opened over the board"
grep '"debug":"board"' "$tmp/out1" | tail -1 | python3 -c 'import json,sys; sys.exit(0 if len(json.load(sys.stdin)["reply"]["bar"]) == 1 else 1)' \
  || fail "the board did not take the guided tap"

# 2. Back home, the Level button's step shows again, over the bare page.
printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 3\ndebug "guide status"\nscreenshot %s\nscene\n' \
  "$shots/collide_home_again.png" >"$tmp/b.txt"
run "$tmp/b.txt" "$tmp/save" "$tmp/out2" || fail "back home: $(tail -3 "$tmp/out2")"
check "$tmp/out2" 1 "s['open'] and s['step'] == 2" "the Level button's step did not come back at home"

# 3. The events file never answers: the quit still ends, with one line that says why.
rm -f "$tmp/save/services/analytics-events.jsonl"
mkdir -p "$tmp/save/services" && mkfifo "$tmp/save/services/analytics-events.jsonl"
printf 'seconds 2\nquit\n' >"$tmp/c.txt"
timeout 60 "$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/c.txt" \
  --log "$tmp/log3" >"$tmp/out3" 2>/dev/null
rc=$?
[ $rc -ne 124 ] || fail "the quit hung on the events file"
grep -q "did not answer" "$tmp/log3" || fail "no line says why the events were lost"
# 4. Level 28's arrival: the "Limited Offer" shows and the collect step waits under it (no dim over
#    its ✕). The season's start step then takes its turn; its Play opens the season screen over the
#    new-player gift, and the first grade's Claim opens its claim dialog there, not later at home.
#    A quit with that dialog open ends cleanly.
save2="$tmp/save2"
{ echo 'debug "guide on"'; grep -v '^scene$' "$data/scripts/demo.txt"; } >"$tmp/d.txt"
run "$tmp/d.txt" "$save2" "$tmp/out4" || fail "the first chapter: $(tail -3 "$tmp/out4")"
python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('insert or replace into preferences values (?, ?)', ('next_level', 28)); c.commit()" "$save2/save.db"
season='Framework/UIRoot/Dialog-0/VelmoraSeasonUI(Clone)/Panel/VelmoraSeasonPanel(Clone)'
printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 3\nscene\ndebug "guide status"\n' >"$tmp/e.txt"
printf 'tap Framework/UIRoot/Dialog-0/DiscountStoreDialog(Clone)/BtnClose\nseconds 3\ndebug "guide status"\n' >>"$tmp/e.txt"
printf 'tap-text "Play"\nseconds 8\ntap %s/Scroll/Viewport/Content/RewardGroup(Clone)/Free/Claim\nseconds 2\nscene\n' "$season" >>"$tmp/e.txt"
printf 'screenshot %s\nquit\n' "$shots/collide_season_claim.png" >>"$tmp/e.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$save2" --clock 2027-01-02T10:00:00Z --script "$tmp/e.txt" \
  >"$tmp/out5" 2>"$tmp/err5"
rc=$?
[ $rc -eq 0 ] || fail "the quit with the season's claim dialog open ended with $rc: $(tail -3 "$tmp/err5")"
grep '"forms"' "$tmp/out5" | head -1 | grep -q 'DiscountStoreDialog.json' || fail "no limited offer at level 28"
check "$tmp/out5" 1 "not s['open'] and s['showing']" "the collect step did not wait under the offer"
check "$tmp/out5" 2 "s['open'] and s['source'] == 'fantasy_pass_1'" "the season's start step did not take its turn"
grep '"forms"' "$tmp/out5" | tail -1 | grep -q 'PassFreeBonusRewardDialog.json' \
  || fail "the first grade's Claim opened nothing over the season screen: $(grep '"forms"' "$tmp/out5" | tail -1)"

# 5. Shown or not, the collect step was marked when it was asked: the next start does not ask it.
printf 'debug "guide on"\nuntil-text "Tasks" 90\nseconds 3\ndebug "guide status"\ndebug collect\n' >"$tmp/f.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$save2" --clock 2027-01-02T10:10:00Z --script "$tmp/f.txt" \
  >"$tmp/out6" 2>/dev/null || fail "the next start: $(tail -3 "$tmp/out6")"
check "$tmp/out6" 1 "not s['showing']" "the collect step was asked again"
grep '"debug":"collect"' "$tmp/out6" | grep -q '"newGuide":true' || fail "the collect step is not marked shown"
echo ok
