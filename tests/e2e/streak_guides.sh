#!/usr/bin/env bash
# The streak line of the guides as a player past level 36 meets it, killed (-9) during steps: the
# home page holes the streak entrance once its dialogs are gone; the entrance's tap completes that
# step and the streak dialog shows the box step over the bottom box; a tap on the overlay scrolls
# the track back and shows the second step. Each restart shows the step it stopped in, a finished
# one never comes back, and the dialog's close button is free once the line is done.
# The first line is blocked (the debug switch) as its steps would come first on this new save.
# The season's start dialog, shown once a season, is closed on a first arrival with the guides off.
# DRELK_SHOTS=DIR keeps the pictures. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
. "$(dirname "$0")/../support/e2e_session.sh"
shots=${DRELK_SHOTS:-$tmp}
mkdir -p "$shots"
save="$tmp/save"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
streak="$dlg/StreakWinDialog(Clone)"
# The n-th "guide status" reply of the session's output, as JSON.
status() {
  grep '"debug":"guide status"' "$out" | sed -n "$1p" | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["reply"]))'
}
# N PYTHON-CONDITION-ON-s MESSAGE: s["line"] is the streak line's digit group; each arrival asks once.
check() {
  python3 -c "import json,sys; s=json.loads(sys.argv[1]); s['line']=s['status'] % 10000 // 1000; sys.exit(0 if ($2) else 1)" \
    "$(status "$1")" || fail "$3: $(status "$1")"
}
arrive() {
  say 'debug "guide on"' 'debug "guide block 1"' 'until-text "Tasks" 90'
  clear_home
  say 'seconds 1' 'debug "guide status"'
}

# A new player reads the first chapter and is moved past level 36.
{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'debug "vibe level 40"\nseconds 1\nquit\n'; } >"$tmp/new.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$save" --clock 2026-06-10T01:00:00Z --script "$tmp/new.txt" >"$tmp/out0" 2>/dev/null \
  || fail "the new player: $(tail -1 "$tmp/out0")"

# Its first arrival there, guides off, past the dialogs it opens once (the season's start among
# them, whose own guide step would hold the overlay).
begin 2026-06-10T01:30:00Z "$tmp/out_first"
say 'until-text "Tasks" 90'
clear_home
if grep '"forms"' "$out" | tail -1 | grep -q '"id":10107'; then
  say "tap $dlg/VelmoraSeasonOpenOverDialog(Clone)/Panel/BtnClose" 'seconds 1'
  clear_home
fi
finish "the first arrival"

# 1. Home holes the entrance; its tap opens the dialog at the box step. Killed there.
begin 2026-06-10T02:00:00Z "$tmp/out1"
arrive
say "screenshot $shots/streak_guide_entrance.png" "tap $page/RightArea/btnWinStreak" 'seconds 1' 'debug "guide status"'
say "screenshot $shots/streak_guide_box.png"
killed
check 1 "s['open'] and s['step'] == 0 and s['dimen'] == 1000 and s['line'] == 0" "no streak step on the entrance"
check 2 "s['open'] and s['step'] == 1000 and s['line'] == 1" "no box step in the dialog"

# 2. Home shows nothing now; the dialog shows the box step again; its tap brings the second step
#    after the scroll back. Killed there.
begin 2026-06-10T03:00:00Z "$tmp/out2"
arrive
say "tap $page/RightArea/btnWinStreak" 'seconds 1' 'debug "guide status"' 'tapxy 40 60' 'seconds 4' 'debug "guide status"'
say "screenshot $shots/streak_guide_move.png"
killed
check 1 "not s['open'] and s['line'] == 1" "the entrance step came back"
check 2 "s['open'] and s['step'] == 1000" "the box step did not show again"
check 3 "s['open'] and s['step'] == 2000 and s['line'] == 2" "no second step after the box step"

# 3. The second step again, alone; its tap ends the line and the close button closes.
begin 2026-06-10T04:00:00Z "$tmp/out3"
arrive
say "tap $page/RightArea/btnWinStreak" 'seconds 1' 'debug "guide status"' 'tapxy 40 60' 'seconds 1' 'debug "guide status"'
say "tap $streak/StreakWinDlgPanel(Clone)/CloseButton" 'seconds 1'
sync
finish "the second step"
check 1 "not s['open'] and s['line'] == 2" "a step showed at home"
check 2 "s['open'] and s['step'] == 2000" "the second step did not show again"
check 3 "not s['open'] and s['line'] == 3" "the second step did not end the line"
grep '"forms"' "$tmp/out3" | tail -1 | grep -q '"id":10184' && fail "the streak dialog stayed open"

# 4. A finished line never comes back, at home or in the dialog.
begin 2026-06-10T05:00:00Z "$tmp/out4"
arrive
say "tap $page/RightArea/btnWinStreak" 'seconds 1.5' 'debug "guide status"'
finish "after the line"
check 1 "not s['open'] and s['line'] == 3" "a step came back at home"
check 2 "not s['open'] and s['line'] == 3" "a step came back in the dialog"
exit 0
