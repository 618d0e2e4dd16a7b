#!/usr/bin/env bash
# The endless treasure on a moved clock, one save: a player at level 40 on the third day of play
# finds it open and its dialog opens by itself (behind the offer of the day); a free pack is
# collected and a game killed right after (the save never closed) has it once. The dialog opens by
# itself once a local day: not again at 23:59:30, again just past midnight. 96 hours on the
# treasure rests; after 132 hours a new cycle starts with nothing collected.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
export TZ=Europe/Berlin
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/EndlessTreasureDialog(Clone)'
offer='Framework/UIRoot/Dialog-0/DiscountStoreDialog(Clone)'
# Past the offer of the day, when it shows: the treasure waits behind it.
{ printf '%s\nseconds 3\n' "$home"; } >"$tmp/arrive.txt"
at() { "$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --clock "$2" --script "$1" >"$3" 2>/dev/null; }
treasure() {
  grep '"debug":"treasure' "$1" | tail -1 | python3 -c "import json,sys; print(json.load(sys.stdin)['reply']['$2'])"
}
arrive() {  # script file: arrive home, close the offer if it shows, then the given lines
  { cat "$tmp/arrive.txt"; printf 'tap %s/BtnClose\nseconds 1.5\n' "$offer"; cat; } >"$1"
}

printf '%s\nseconds 2\ndebug lucky level 40\n' "$prefix" >"$tmp/first.txt"
at "$tmp/first.txt" 2026-03-01T09:00:00Z "$tmp/out1" || fail "first start: $(tail -2 "$tmp/out1")"

# Day 3: open, its dialog by itself; a pack collected, then killed at once.
printf 'until %s 15\nseconds 1.5\nscreenshot %s\ndebug treasure collect\ndebug lucky spin-kill\n' \
  "$dialog" "$tmp/treasure.png" | arrive "$tmp/day3.txt"
at "$tmp/day3.txt" 2026-03-03T09:00:00Z "$tmp/out2"
[ "$(treasure "$tmp/out2" active)" = True ] || fail "the treasure is not open on day 3: $(tail -3 "$tmp/out2")"
[ "$(treasure "$tmp/out2" collected)" = 1 ] || fail "the free pack was not collected: $(grep treasure "$tmp/out2")"
[ -s "$tmp/treasure.png" ] || fail "no screenshot of the treasure"
printf '%s\nseconds 3\ndebug treasure\n' "$home" >"$tmp/look.txt"
at "$tmp/look.txt" 2026-03-03T10:00:00Z "$tmp/out3" || fail "after the kill: $(tail -2 "$tmp/out3")"
[ "$(treasure "$tmp/out3" collected)" = 1 ] || fail "the collected pack is lost or doubled: $(grep treasure "$tmp/out3")"
[ "$(treasure "$tmp/out3" position)" = 1 ] || fail "the chain did not move once: $(grep treasure "$tmp/out3")"

# Once a local day: not asked again at 23:59:30 (local), asked again just past midnight.
printf '%s\nseconds 3\ndebug treasure\nseconds 60\n' "$home" >"$tmp/late.txt"
morning=$(treasure "$tmp/out3" dayOpen)
at "$tmp/late.txt" 2026-03-03T22:59:30Z "$tmp/out4" || fail "23:59:30: $(tail -2 "$tmp/out4")"
[ "$(treasure "$tmp/out4" dayOpen)" = "$morning" ] || fail "the dialog was asked for twice in one day"
at "$tmp/look.txt" 2026-03-03T23:00:30Z "$tmp/out5" || fail "past midnight: $(tail -2 "$tmp/out5")"
[ "$(treasure "$tmp/out5" dayOpen)" != "$morning" ] || fail "the dialog was not asked for past midnight"

# 96 hours on it rests; after 132 hours a new cycle starts with nothing collected.
printf '%s\nseconds 3\ndebug treasure\n' "$home" >"$tmp/check.txt"
at "$tmp/check.txt" 2026-03-07T09:00:01Z "$tmp/out6" || fail "96 h on: $(tail -2 "$tmp/out6")"
[ "$(treasure "$tmp/out6" active)" = False ] || fail "the treasure does not rest after 96 h: $(grep treasure "$tmp/out6")"
[ "$(treasure "$tmp/out6" collected)" = 1 ] || fail "the rest lost the count: $(grep treasure "$tmp/out6")"
at "$tmp/check.txt" 2026-03-08T21:00:01Z "$tmp/out7" || fail "132 h on: $(tail -2 "$tmp/out7")"
[ "$(treasure "$tmp/out7" active)" = True ] || fail "no new cycle after 132 h: $(grep treasure "$tmp/out7")"
[ "$(treasure "$tmp/out7" collected)" = 0 ] || fail "the new cycle kept the count: $(grep treasure "$tmp/out7")"
[ -n "${LUCKY_SHOTS:-}" ] && cp "$tmp"/*.png "$LUCKY_SHOTS"/
echo "PASS: endless_treasure"
