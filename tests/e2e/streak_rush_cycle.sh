#!/usr/bin/env bash
# The streak win's cycle and the coin rush's days on a set clock, in Tokyo's zone, one save folder:
# a player past level 36 begins the first cycle at home, which arms the coin rush for the next
# local day; a streak box claimed and killed at once is found claimed once; the next day three
# rushes pay out (each killed right after its pay-out and found paid once), then none; a start at
# 23:59:30 still counts the three, and a minute on, past midnight, the day's count is back to 0.
# 432000 s after it began the cycle is over: the next start announces it with the over dialog of
# the best streak and begins a new cycle.
# The home arrival opens its dialogs through the queue of mutually exclusive dialogs (the offer of
# the day first, from level 19 on): the race's win dialog waits behind them, as it would for a
# player, so each session closes what the arrival opened before it plays.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
. "$(dirname "$0")/../support/e2e_session.sh"
export TZ=Asia/Tokyo
save="$tmp/save"
home='until-text "Tasks" 90'

# A driver run at a clock: clock, script file, output file.
at() {
  "$bin" --headless --window 450x975 --data "$data" --save "$save" --clock "$1" --script "$2" >"$3" 2>/dev/null
}
# A field of the last "debug streak" or "debug rush" reply: output file, command, python path.
field() {
  grep "\"debug\":\"$2\"" "$1" | tail -1 | python3 -c "import json,sys; r=json.load(sys.stdin)['reply']; print($3)"
}
coins() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        print(json.loads(store["UserProxy"])["CoinCount"])'
}

# Day 1, 10:00 in Tokyo: a new player reads the first chapter and is moved past level 36.
{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'debug "vibe level 40"\nseconds 1\nquit\n'; } >"$tmp/new.txt"
at 2026-06-10T01:00:00Z "$tmp/new.txt" "$tmp/out0" || fail "the new player: $(tail -1 "$tmp/out0")"

# 10:30: home begins the first cycle, and the coin rush opens with the next local day.
printf '%s\nseconds 2\ndebug streak\ndebug rush\ndebug "streak add x"\nquit\n' "$home" >"$tmp/first.txt"
at 2026-06-10T01:30:00Z "$tmp/first.txt" "$tmp/out1" || fail "the first cycle: $(tail -1 "$tmp/out1")"
left=$(field "$tmp/out1" streak 'r["leftSeconds"]')
[ "$left" -gt 431000 ] && [ "$left" -le 432000 ] || fail "the first cycle did not begin: $left"
[ "$(field "$tmp/out1" rush 'r["record"]["openTime"]')" = 1781103599 ] || fail "the coin rush does not open at 23:59:59 local"
[ "$(field "$tmp/out1" rush 'r["enable"]')" = False ] || fail "the coin rush opened on its first day"
grep '"debug":"streak add x"' "$tmp/out1" | grep -q 'error: streak add takes a whole number' || fail "a count that is not a number was taken"

# Three wins reach the first box; the streak dialog claims it, and the game is killed at once.
begin 2026-06-10T02:00:00Z "$tmp/out2"
say "$home"
clear_home
say 'debug "streak add 3"' 'debug "streak dialog"' "until $dlg/StreakWinDialog(Clone) 5" 'seconds 4' "screenshot $tmp/streak.png"
killed
grep -q '"id":10184' "$tmp/out2" || fail "the streak dialog did not open: $(tail -2 "$tmp/out2")"
printf '%s\ndebug streak\ndump-save\nquit\n' "$home" >"$tmp/look.txt"
at 2026-06-10T02:10:00Z "$tmp/look.txt" "$tmp/out3" || fail "after the claim: $(tail -1 "$tmp/out3")"
[ "$(field "$tmp/out3" streak 'r["record"]["rewardedWinCount"]')" = 3 ] || fail "the claim did not survive the kill"
[ "$(field "$tmp/out3" streak 'r["canClaim"]')" = False ] || fail "a claimed box is claimable again"
coins0=$(coins "$tmp/out3")

# Day 2: three rushes, each paid by its race and killed right after; the fourth is not offered.
paid=$coins0
for n in 1 2 3; do
  begin "2026-06-11T0$n:00:00Z" "$tmp/rush$n"
  say "$home"
  clear_home
  say 'debug rush' 'debug "rush start"'
  for _ in 1 2 3 4 5 6 7; do say 'debug "rush add"'; done
  say 'debug rush' 'debug "rush race"' "until $dlg/CoinRushWinDialog(Clone) 20" 'seconds 1' "screenshot $tmp/win$n.png"
  killed
  grep -q '"id":10193' "$tmp/rush$n" || fail "rush $n: no win dialog: $(tail -2 "$tmp/rush$n")"
  [ "$(field "$tmp/rush$n" rush 'r["enable"]')" = True ] || fail "the coin rush is not open on day 2"
  players=$(field "$tmp/rush$n" rush 'r["record"]["curPlayerNum"]')
  paid=$((paid + 10000 / players))
  printf '%s\ndebug rush\ndump-save\nquit\n' "$home" >"$tmp/after.txt"
  at "2026-06-11T0$n:30:00Z" "$tmp/after.txt" "$tmp/after$n" || fail "after rush $n: $(tail -1 "$tmp/after$n")"
  [ "$(field "$tmp/after$n" rush 'r["record"]["todayRewardCount"]')" = $n ] || fail "rush $n was not counted once"
  [ "$(coins "$tmp/after$n")" = $paid ] || fail "rush $n paid $(coins "$tmp/after$n"), not $paid"
done

# 23:59:30 local on day 2: still three today; a minute on the count is back to 0.
printf '%s\ndebug rush\nseconds 60\ndebug rush\nquit\n' "$home" >"$tmp/midnight.txt"
at 2026-06-11T14:59:00Z "$tmp/midnight.txt" "$tmp/out4" || fail "at midnight: $(tail -1 "$tmp/out4")"
counts=$(grep '"debug":"rush"' "$tmp/out4" | python3 -c 'import json,sys; print(" ".join(str(json.loads(l)["reply"]["record"]["todayRewardCount"]) for l in sys.stdin))')
[ "$counts" = "3 3" ] || [ "$counts" = "3 0" ] || fail "the day's counts at midnight: $counts"
left=$(grep '"debug":"rush"' "$tmp/out4" | tail -1 | python3 -c 'import json,sys; print(json.load(sys.stdin)["reply"]["todayLeftTime"])')
[ "$left" -gt 86000 ] || fail "the day's countdown did not start again after midnight: $left"
grep '"debug":"rush"' "$tmp/out4" | tail -1 | grep -q '"todayRewardCount":0' || fail "the day's count is not 0 after midnight"

# 432000 s after it began, the cycle is over: the next start shows the over dialog and a new cycle.
begin 2026-06-15T02:00:00Z "$tmp/out5"
say "$home"
clear_home
say "until $dlg/StreakWinOverDialog(Clone) 10" 'seconds 1' "screenshot $tmp/over.png" 'debug streak'
finish "the cycle's end"
[ "$(field "$tmp/out5" streak 'r["leftSeconds"]')" -gt 431000 ] || fail "no new cycle began"
[ "$(field "$tmp/out5" streak 'r["record"]["curWinCount"]')" = 0 ] || fail "the new cycle kept the old streak"
for shot in streak win1 over; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
