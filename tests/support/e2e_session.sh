# A driver session read line by line, for scripts that decide as the game answers; sourced after
# e2e.sh, with $save set to the save folder. begin CLOCK OUT starts the game at that clock (empty:
# the real one), say sends commands, sync waits for the answer to a "scene" sent now, clear_home
# closes what the home arrival opened through the queue of mutually exclusive dialogs (the offer
# of the day, the new player's gift, the coin rush's start, the treasure; the season's start is
# left to the script), killed ends the game with -9 once its last report is out (the save is never
# closed), and finish quits it.
dlg='Framework/UIRoot/Dialog-0'
begin() {
  rm -f "$tmp/pipe" && mkfifo "$tmp/pipe"
  local clock=()
  [ -z "$1" ] || clock=(--clock "$1")
  "$bin" --headless --window 450x975 --data "$data" --save "$save" "${clock[@]}" --script - \
    <"$tmp/pipe" >"$2" 2>/dev/null &
  pid=$! out=$2 marks=0
  exec 3>"$tmp/pipe"
}
say() { printf '%s\n' "$@" >&3; }
sync() {
  say scene
  marks=$((marks + 1))
  for _ in $(seq 1 1200); do
    [ "$(grep -c '"forms"' "$out" 2>/dev/null)" -ge "$marks" ] && return 0
    kill -0 $pid 2>/dev/null || fail "the game ended: $(tail -1 "$out")"
    sleep 0.05
  done
  fail "no answer from the game"
}
clear_home() {
  local top
  say 'seconds 3'
  for _ in 1 2 3 4 5 6; do
    sync
    top=$(grep '"forms"' "$out" | tail -1 | python3 -c '
import json, sys
close = {10072: "DiscountStoreDialog(Clone)/BtnClose", 10034: "NewPlayerGiftDialog(Clone)/BtnClose",
         10192: "CoinRushStartDialog(Clone)/CoinRushStartPanel(Clone)/CloseButton",
         10195: "EndlessTreasureDialog(Clone)/Panel/BtnClose"}
ids = [f["id"] for f in json.load(sys.stdin)["forms"]]
print(next((close[i] for i in ids if i in close), ""))')
    [ -n "$top" ] || return 0
    say "tap $dlg/$top" "seconds 1"
  done
  fail "the home dialogs did not close"
}
killed() {
  sync
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  exec 3>&-
}
finish() {
  say quit
  exec 3>&-
  wait $pid || fail "$1: $(tail -1 "$out")"
}
