#!/usr/bin/env bash
# The coin and diamond reward dialog on the home page: it shows both amounts, a tap flies them to
# the top bar and the save holds them once. A kill -9 while the dialog is up, before any tap,
# keeps the reward, and the next run pays nothing more.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
dialog='Framework/UIRoot/Dialog-0/CommonRewardDialog(Clone)'
# Coins and diamonds in the last dump-save of an output file.
balances() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        print(user["CoinCount"], user["DiamondCount"])
'
}

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\ndebug "home coins 100"\ndebug "home reward 20 150"\nuntil %s/Panel/CoinImage 5\nseconds 0.5\n' "$dialog"
  printf 'screenshot %s\ntap %s/Background\nseconds 3\nscreenshot %s\ndump-save\n' "$tmp/open.png" "$dialog" "$tmp/after.png"; } >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1" || fail "the reward run: $(tail -3 "$tmp/out1")"
[ "$(balances "$tmp/out1")" = "250 20" ] || fail "the reward was not paid once: $(balances "$tmp/out1")"
for shot in open after; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done

# Killed while the dialog waits for its tap.
printf 'until-text "Tasks" 60\ndebug "home coins 100"\ndebug "home reward 20 150"\nseconds 30\n' >"$tmp/ask.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/ask.txt" >"$tmp/out2" 2>/dev/null &
pid=$!
for _ in $(seq 1 300); do
  grep -q '"reply":"ok"' "$tmp/out2" 2>/dev/null && break
  sleep 0.1
done
grep -q '"reply":"ok"' "$tmp/out2" || { kill -9 $pid; fail "the dialog was never asked for"; }
kill -9 $pid
wait $pid 2>/dev/null
printf 'until-text "Tasks" 60\nseconds 1\ndump-save\n' >"$tmp/look.txt"
run "$tmp/look.txt" "$tmp/save" "$tmp/out3" || fail "the run after the kill: $(tail -3 "$tmp/out3")"
[ "$(balances "$tmp/out3")" = "250 40" ] || fail "the killed reward was not kept once: $(balances "$tmp/out3")"
echo "ok"
