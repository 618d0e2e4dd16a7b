#!/usr/bin/env bash
# The season pass and the piggy bank on the device clock, in a zone with daylight saving: a
# player at level 28 sees the season start; 30 s before the season's local 23:59:59 end, a minute
# of play ends it with the unclaimed rewards granted once and the next season's look; a full bank's
# 48 hours run out into the last-chance dialog; a game killed right after a claim finds the goods
# once; and the testers' crowns cheat works only in test mode. One save folder throughout.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
export TZ=Europe/Berlin
save="$tmp/save"
home='until-text "Tasks" 90'
# The offer of the day, which the home page opens from level 19 on, ahead of the season's dialogs.
offer='tap Framework/UIRoot/Dialog-0/DiscountStoreDialog(Clone)/BtnClose'
reply() {
  grep "\"debug\":\"$2\"" "$1" | tail -1 | python3 -c '
import json, sys
r = json.load(sys.stdin)["reply"]
print(json.dumps(r if isinstance(r, dict) else json.loads(r)))'
}
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }
currency() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = store["UserProxy"]; u = json.loads(u) if isinstance(u, str) else u
        print(u[sys.argv[1]])' "$2"
}
coins() { currency "$1" CoinCount; }
diamonds() { currency "$1" DiamondCount; }
set_pref() {
  python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('insert or replace into preferences values (?, ?)', (sys.argv[2], int(sys.argv[3]))); c.commit()" "$save/save.db" "$1" "$2"
}
runat() {
  "$bin" --headless --window 450x975 --data "$data" --save "$save" --clock "$1" --script "$2" >"$3" 2>/dev/null
}

# A new player reaches home on 1 June 2026, 10:00 in Berlin (summer time).
{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'seconds 2\ndebug season\n'; } >"$tmp/new.txt"
runat 2026-06-01T10:00:00+02:00 "$tmp/new.txt" "$tmp/o1" || fail "first start: $(tail -2 "$tmp/o1")"
s=$(reply "$tmp/o1" season)
[ "$(field "$s" end_time)" = "$(python3 -c 'import calendar; print(calendar.timegm((2026,6,20,23,59,59)))')" ] ||
  fail "the first season does not end on 20 June at 23:59:59 local: $s"

# At level 28 the home page opens the season start dialog, whose play button opens the screen.
set_pref next_level 28
printf '%s\nseconds 1\n%s\nuntil-text "Play" 10\nseconds 1\nscene\ntap-text "Play"\nseconds 2\nscene\ndebug season\n' "$home" "$offer" >"$tmp/start.txt"
runat 2026-06-01T10:05:00+02:00 "$tmp/start.txt" "$tmp/o2" || fail "season start: $(tail -2 "$tmp/o2")"
grep -q 'VelmoraSeasonOpenOverDialog.json' "$tmp/o2" || fail "no season start dialog"
grep '"forms"' "$tmp/o2" | tail -1 | grep -q 'VelmoraSeasonUI.json' || fail "play did not open the season screen"
[ "$(field "$(reply "$tmp/o2" season)" has_show_start_popup)" = True ] || fail "the start dialog is not recorded"

# Grade 3 reached, grade 0's free reward claimed and killed at once: found once after the kill.
printf '%s\nseconds 1\ndebug season crowns 30\ndebug season claim free 0\nscene\n' "$home" >"$tmp/claim.txt"
rm -f "$tmp/killpipe" && mkfifo "$tmp/killpipe"
"$bin" --headless --window 450x975 --data "$data" --save "$save" --clock 2026-06-02T12:00:00+02:00 --script - <"$tmp/killpipe" >"$tmp/o3" 2>/dev/null &
pid=$!
exec 3>"$tmp/killpipe"
cat "$tmp/claim.txt" >&3
for _ in $(seq 1 1200); do grep -q '"forms"' "$tmp/o3" 2>/dev/null && break; kill -0 $pid 2>/dev/null || break; sleep 0.05; done
kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null; exec 3>&-
c3=$(reply "$tmp/o3" "season claim free 0")
printf '%s\nseconds 1\ndebug season\ndump-save\n' "$home" >"$tmp/look.txt"
runat 2026-06-02T12:01:00+02:00 "$tmp/look.txt" "$tmp/o4" || fail "after the kill: $(tail -2 "$tmp/o4")"
[ "$(field "$(reply "$tmp/o4" season)" claim_ids)" = "[0]" ] || fail "the claim is not found once after the kill"

# The pass bought at grade 3, the game killed right after the grant's save: the pass rewards of
# grades 0 to 3 (52 diamonds, 600 coins, a booster) arrive once and those rows count as claimed.
d0=$(diamonds "$tmp/o4") c0=$(coins "$tmp/o4")
printf '%s
seconds 1
debug store kill
debug shop buy 29
seconds 6
' "$home" >"$tmp/buy.txt"
runat 2026-06-02T12:02:00+02:00 "$tmp/buy.txt" "$tmp/o4b"
runat 2026-06-02T12:03:00+02:00 "$tmp/look.txt" "$tmp/o4c" || fail "after the purchase's kill: $(tail -2 "$tmp/o4c")"
b=$(reply "$tmp/o4c" season)
[ "$(field "$b" has_buy_pass)" = True ] && [ "$(field "$b" pass_claim_ids)" = "[0, 1, 2, 3]" ] || fail "the pass is not recorded: $b"
[ $(( $(diamonds "$tmp/o4c") - d0 )) = 52 ] && [ $(( $(coins "$tmp/o4c") - c0 )) = 600 ] ||
  fail "the pass rewards: diamonds $d0 -> $(diamonds "$tmp/o4c"), coins $c0 -> $(coins "$tmp/o4c")"
runat 2026-06-02T12:04:00+02:00 "$tmp/look.txt" "$tmp/o4" || fail "again: $(tail -2 "$tmp/o4")"
[ "$(diamonds "$tmp/o4")" = "$(diamonds "$tmp/o4c")" ] || fail "the pass was delivered twice"
before=$(coins "$tmp/o4")

# 30 s before the end: a minute on, the season is over, grades 1 and 2's free coins (60 + 70) are
# granted once, and the next season (look 2) ends 20 days later.
printf '%s\nseconds 1\n%s\ndebug season\nseconds 60\nuntil-text "Finished" 20\nscreenshot %s\ndebug season\ndump-save\n' "$home" "$offer" "${DRELK_SHOTS:-$tmp}/season_over.png" >"$tmp/end.txt"
runat 2026-06-20T23:59:29+02:00 "$tmp/end.txt" "$tmp/o5" || fail "the season's end: $(tail -2 "$tmp/o5")"
e=$(reply "$tmp/o5" season)
[ "$(field "$e" cycle)" = 2 ] && [ "$(field "$e" look)" = 2 ] || fail "no next season: $e"
[ "$(field "$e" grade)" = 0 ] || fail "the next season kept the grade: $e"
[ "$(field "$e" end_time)" = "$(python3 -c 'import calendar; print(calendar.timegm((2026,7,10,23,59,59)))')" ] || fail "the next end: $e"
after=$(coins "$tmp/o5")
[ $((after - before)) = 130 ] || fail "the unclaimed rewards were not granted: $before -> $after"
runat 2026-06-21T00:10:00+02:00 "$tmp/look.txt" "$tmp/o6" || fail "the next start: $(tail -2 "$tmp/o6")"
[ "$(coins "$tmp/o6")" = "$after" ] || fail "the season's rewards were granted again: $after -> $(coins "$tmp/o6")"

# The bank fills in five wins; 48 hours later it is gone and the last chance opens once.
printf '%s\ndebug piggy add\ndebug piggy add\ndebug piggy add\ndebug piggy add\ndebug piggy add\ndebug piggy\n' "$home" >"$tmp/fill.txt"
runat 2026-06-22T09:00:00+02:00 "$tmp/fill.txt" "$tmp/o7" || fail "filling the bank: $(tail -2 "$tmp/o7")"
p=$(reply "$tmp/o7" piggy)
r=$(field "$p" remain)
[ "$(field "$p" isFull)" = True ] && [ "$r" -ge 172799 ] && [ "$r" -le 172800 ] || fail "the bank is not full for 48 h: $p"
printf '%s\nseconds 2\nscene\ndebug piggy\n' "$home" >"$tmp/late.txt"
runat 2026-06-24T09:00:01+02:00 "$tmp/late.txt" "$tmp/o8" || fail "after the window: $(tail -2 "$tmp/o8")"
grep '"forms"' "$tmp/o8" | tail -1 | grep -q 'PiggyBankDialog.json' || fail "no last-chance dialog"
[ "$(field "$(reply "$tmp/o8" piggy)" shown)" = False ] || fail "the bank still shows after its window"
runat 2026-06-24T09:05:00+02:00 "$tmp/late.txt" "$tmp/o9" || fail "again: $(tail -2 "$tmp/o9")"
grep '"forms"' "$tmp/o9" | tail -1 | grep -q 'PiggyBankDialog.json' && fail "the last chance opened twice"

# A tester's crowns cheat: refused while test mode is off, then sets the season's crowns, saved.
printf '%s\ndebug op OnClickToAddFantasyPassCrown 12\n' "$home" >"$tmp/cheat.txt"
runat 2026-06-24T09:10:00+02:00 "$tmp/cheat.txt" "$tmp/o10"
grep -q 'error:.*test mode is off' "$tmp/o10" || fail "the crowns cheat ran without test mode"
python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); c.execute('insert or replace into settings values (?, ?)', ('KZ_EnableTestMode', 1)); c.commit()" "$save/save.db"
runat 2026-06-24T09:11:00+02:00 "$tmp/cheat.txt" "$tmp/o11" || fail "the crowns cheat: $(tail -2 "$tmp/o11")"
runat 2026-06-24T09:12:00+02:00 "$tmp/look.txt" "$tmp/o12" || fail "after the cheat: $(tail -2 "$tmp/o12")"
k=$(reply "$tmp/o12" season)
[ "$(field "$k" crown_num)" = 12 ] && [ "$(field "$k" grade)" = 1 ] || fail "the cheat's crowns: $k"
echo "ok"
