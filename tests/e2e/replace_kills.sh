#!/usr/bin/env bash
# "Replace" on a second phone killed (-9) at moments right after the tap: each start after it holds
# the server's coins with the server's level, or the phone's own with its own, never one with the
# other (the whole apply is one write). $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
. "$(dirname "$0")/../support/e2e_server.sh"
online() { "$bin" --headless --window 450x975 --data "$data" --save "$2" --server "$url" --script "$1" >"$3" 2>/dev/null; }
# The player's coins and next level in the last dump-save of an output file.
progress() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
coins = level = None
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = store["UserProxy"]
        coins = (json.loads(u) if isinstance(u, str) else u)["CoinCount"]
    if isinstance(store, dict) and "next_level" in store:
        level = store["next_level"]
print(coins, level)'
}

start_server
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
play='tap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'

# Phone A signs in, reads chapter 1, wins level 1 and pauses: the server holds level 2.
{ printf 'until-text "Account Sign-In" 30\ntap-text "Account Sign-In"\nseconds 1\nnet-idle 20\n'; echo "$prefix"
  printf 'until-text "Level 1" 5\nseconds 2\n%s\nseconds 6\ndebug board\n' "$play"; } >"$tmp/a1.txt"
online "$tmp/a1.txt" "$tmp/a" "$tmp/a1" || fail "phone A to level 1: $(tail -2 "$tmp/a1")"
board "$tmp/a1" >"$tmp/board.json"
solve "$tmp/board.json" >"$tmp/win.taps" || fail "no winning order for level 1"
{ printf '%s\nseconds 2\n%s\nseconds 6\n' "$home" "$play"; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\ntap %s/Panel/SpinArea/BtnDouble\nseconds 1\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnBack\n%s\nseconds 2\npause\nnet-idle 20\ndump-save\n' "$dialog" "$home"; } >"$tmp/a2.txt"
online "$tmp/a2.txt" "$tmp/a" "$tmp/a2" || fail "phone A winning level 1: $(tail -2 "$tmp/a2")"
read -r server_coins server_level <<<"$(progress "$tmp/a2")"
[ "$server_level" = 2 ] || fail "phone A is not on level 2 after the win ($server_level)"

# Phone B, a new player, signs in to the same account and taps "Replace"; killed 0 to 20 ms
# after the tap, through a pipe that stays open (nothing closed on the way out). Headless, the
# apply takes a frame, so most kills land after it; the kill tests of the login apply hold the
# moments inside it.
replace='Framework/UIRoot/Dialog-0/LoginReplaceUserDataDialog(Clone)'
printf 'until-text "Account Sign-In" 30\ntap-text "Account Sign-In"\nseconds 1\nnet-idle 20\nuntil %s/Panel/BtnReplace 10\nseconds 1\ndump-save\nscene\n' "$replace" >"$tmp/b1.txt"
printf 'seconds 3\ndump-save\n' >"$tmp/b2.txt"
applied=0
for ms in 0 1 2 3 5 8 13 20; do
  save=$tmp/b$ms
  rm -f "$tmp/pipe" && mkfifo "$tmp/pipe"
  "$bin" --headless --window 450x975 --data "$data" --save "$save" --server "$url" --script - <"$tmp/pipe" >"$tmp/b1_$ms" 2>/dev/null &
  pid=$!
  exec 3>"$tmp/pipe"
  cat "$tmp/b1.txt" >&3
  for _ in $(seq 1 1200); do
    grep -q '"forms"' "$tmp/b1_$ms" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  grep -q '"forms"' "$tmp/b1_$ms" || fail "phone B ($ms ms) never showed the replace dialog: $(tail -2 "$tmp/b1_$ms")"
  read -r own_coins own_level <<<"$(progress "$tmp/b1_$ms")"
  printf 'tap %s/Panel/BtnReplace\nseconds 3\n' "$replace" >&3
  sleep "$(printf '0.%03d' "$ms")"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  exec 3>&-
  run "$tmp/b2.txt" "$save" "$tmp/b2_$ms" || fail "phone B's start after the kill at $ms ms: $(tail -2 "$tmp/b2_$ms")"
  after=$(progress "$tmp/b2_$ms")
  case $after in
    "$server_coins $server_level" | "$own_coins ${own_level:-1}" | "$own_coins None") ;;
    *) fail "killed $ms ms after Replace: coins and level $after, neither the server's ($server_coins $server_level) nor the phone's ($own_coins ${own_level:-1})" ;;
  esac
  [ "$after" = "$server_coins $server_level" ] && applied=$((applied + 1))
done
[ "$own_coins" != "$server_coins" ] || fail "the phone's coins equal the server's ($own_coins): nothing tells them apart"
echo "ok: $applied of 8 kills after the apply (server $server_coins coins on level $server_level, phone $own_coins)"
