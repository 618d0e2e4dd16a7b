#!/usr/bin/env bash
# A win survives a kill -9 the moment the player sees it: killed while the victory banner shows,
# and again right as the success dialog opens, the next start has the level advanced and the win's
# coins paid exactly once. The game is fed from a pipe that stays open, so it never quits (and
# never closes the save) before it is killed.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'
# "next_level" and the coins of the last dump-save of an output file.
progress() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
prefs, user = {}, None
for store in save.values():
    if isinstance(store, dict):
        prefs.update(store)
        if "UserProxy" in store:
            user = store["UserProxy"]
            user = json.loads(user) if isinstance(user, str) else user
print(prefs.get("next_level", 1), user["CoinCount"])
'
}

printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/base" "$tmp/out1" || fail "starting level 1: $(tail -2 "$tmp/out1")"
board "$tmp/out1" >"$tmp/board.json"
solve "$tmp/board.json" >"$tmp/win.taps" || fail "no winning order for level 1"
printf '%s\nseconds 3\ndump-save\n' "$home" >"$tmp/again.txt"
run "$tmp/again.txt" "$tmp/base" "$tmp/out0" || fail "the returning player: $(tail -2 "$tmp/out0")"
read -r level0 coins0 <<<"$(progress "$tmp/out0")"
[ "$level0" = 1 ] || fail "level 1 is not the next level before the win: $level0"

# moment: the driver lines after the last tap, then a "scene" report that marks the kill.
for moment in 'seconds 0.5' "until $dialog 10"; do
  rm -rf "$tmp/k" && cp -a "$tmp/base" "$tmp/k"
  { printf '%s\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$home"; cat "$tmp/win.taps"
    printf '%s\nscene\n' "$moment"; } >"$tmp/kill.txt"
  rm -f "$tmp/in" && mkfifo "$tmp/in"
  "$bin" --headless --window 450x975 --data "$data" --save "$tmp/k" --script - <"$tmp/in" >"$tmp/kout" 2>/dev/null &
  pid=$!
  exec 3>"$tmp/in"
  cat "$tmp/kill.txt" >&3
  for _ in $(seq 1 1200); do
    grep -q '"forms"' "$tmp/kout" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  exec 3>&-
  grep -q '"procedure":"ProcedureDozevScene"' "$tmp/kout" || fail "the run was not on the board when killed ($moment)"
  run "$tmp/again.txt" "$tmp/k" "$tmp/kout2" || fail "starting again after the kill ($moment): $(tail -2 "$tmp/kout2")"
  read -r level coins <<<"$(progress "$tmp/kout2")"
  [ "$level" = 2 ] || fail "killed after the win ($moment), the next start plays level $level"
  [ "$coins" = $((coins0 + 200)) ] || fail "killed after the win ($moment), the coins went $coins0 -> $coins"
  # A second start pays nothing more.
  run "$tmp/again.txt" "$tmp/k" "$tmp/kout3" || fail "a second start ($moment): $(tail -2 "$tmp/kout3")"
  read -r level2 coins2 <<<"$(progress "$tmp/kout3")"
  [ "$level2" = 2 ] && [ "$coins2" = "$coins" ] || fail "the win was paid again at a second start ($moment): $coins -> $coins2"
done
echo ok
