#!/usr/bin/env bash
# A player wins from the home page: the play button starts level 1 through the level start
# request, the board is played to a win by taps, the success dialog pays the multiplied diamonds,
# going home shows the next level on the play button, and the button starts level 2. Then the
# rewards survive a kill -9 at any moment after the player's choice to go home: every killed run,
# started again, holds the same coins and diamonds as the run that was not killed.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
# The player's coins and diamonds in the last dump-save of an output file.
purse() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = store["UserProxy"]
        user = json.loads(user) if isinstance(user, str) else user
        print(user["CoinCount"], user["DiamondCount"])
'
}

prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'

# A new player reads the first chapter, lands home and presses Play: level 1 plays.
printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\nscene\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/first" "$tmp/out1" || fail "starting level 1 from home: $(tail -2 "$tmp/out1")"
grep '"procedure"' "$tmp/out1" | tail -1 | grep -q '"procedure":"ProcedureDozevScene"' || fail "Play did not start a level"
board "$tmp/out1" >"$tmp/board1.json"
python3 -c 'import json,sys; b=json.load(open(sys.argv[1])); assert b["level"] == 1 and b["state"] == "playing", b' \
  "$tmp/board1.json" || fail "level 1 is not playing: $(head -c 300 "$tmp/board1.json")"
solve "$tmp/board1.json" >"$tmp/win.taps" || fail "no winning order for level 1"

# The same player, back again, before the level: the base of every run below.
printf '%s\ndump-save\n' "$home" >"$tmp/base.txt"
run "$tmp/base.txt" "$tmp/first" "$tmp/out2" || fail "the returning player: $(tail -2 "$tmp/out2")"
read -r coins0 diamonds0 <<<"$(purse "$tmp/out2")"
[ -n "${diamonds0:-}" ] || fail "no player record before the level"
cp -a "$tmp/first" "$tmp/base"

# Win, take the multiplied diamonds, go home, and press Play for level 2.
{ printf '%s\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$home"; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\nscene\nscreenshot %s\n' "$dialog" "$tmp/success.png"
  printf 'tap %s/Panel/SpinArea/BtnDouble\nscene\nseconds 1\n' "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnBack\n%s\nuntil-text "Level 2" 5\nseconds 2\ndump-save\n' "$dialog" "$home"
  printf 'screenshot %s\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\nscene\ndebug board\n' "$tmp/home2.png"; } >"$tmp/win.txt"
run "$tmp/win.txt" "$tmp/first" "$tmp/out3" || fail "winning level 1: $(tail -2 "$tmp/out3")"
grep '"forms"' "$tmp/out3" | grep -q '"id":10087' || fail "no success dialog over the won board"
read -r coins1 diamonds1 <<<"$(purse "$tmp/out3")"
[ "$coins1" -ge $((coins0 + 200)) ] || fail "the win paid no coins: $coins0 -> $coins1"
[ "$diamonds1" -gt "$diamonds0" ] || fail "the win paid no diamonds: $diamonds0 -> $diamonds1"
board "$tmp/out3" | python3 -c 'import json,sys; b=json.load(sys.stdin); assert b["level"] == 2 and b["state"] == "playing", b' \
  || fail "Play did not start level 2: $(board "$tmp/out3" | head -c 300)"
[ -s "$tmp/success.png" ] && [ -s "$tmp/home2.png" ] || fail "missing screenshots"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp/success.png" "$tmp/home2.png" "$DRELK_KEEP_SHOTS"/

# kill -9 after the choice to go home, at several moments: started again, the purse is the unkilled one.
{ printf '%s\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$home"; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\n' "$dialog"
  printf 'tap %s/Panel/SpinArea/BtnDouble\nseconds 1\n' "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnBack\nscene\nseconds 20\n' "$dialog"; } >"$tmp/kill.txt"
printf '%s\nseconds 3\ndump-save\n' "$home" >"$tmp/again.txt"
for delay in 0 0.005 0.01 0.02 0.05 0.1 0.2 0.4; do
  rm -rf "$tmp/k" && cp -a "$tmp/base" "$tmp/k"
  "$bin" --headless --window 450x975 --data "$data" --save "$tmp/k" --script "$tmp/kill.txt" >"$tmp/kout" 2>/dev/null &
  pid=$!
  # The "scene" line right after the tap marks the moment.
  for _ in $(seq 1 600); do
    grep -q '"forms"' "$tmp/kout" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  sleep "$delay"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  grep -q '"forms"' "$tmp/kout" || fail "the killed run never reached the choice (delay $delay)"
  run "$tmp/again.txt" "$tmp/k" "$tmp/kout2" || fail "starting again after kill -9 at +$delay s: $(tail -2 "$tmp/kout2")"
  read -r c d <<<"$(purse "$tmp/kout2")"
  [ "$c" = "$coins1" ] && [ "$d" = "$diamonds1" ] ||
    fail "after kill -9 at +$delay s the purse is $c coins, $d diamonds; unkilled: $coins1, $diamonds1"
done
echo ok
