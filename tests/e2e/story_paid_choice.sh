#!/usr/bin/env bash
# A new player reads up to the paid choice: the coin bar shows the 100 coins while the choice is
# offered and 90 once the latte is paid. The game is killed during the choice's burst (nothing
# closed, nothing written on the way out); the next launch goes on at the choice, not at the
# chapter's first line, and the latte is not charged again. $1: the drelk binary, $2: the data
# folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

# The demo's lines up to the choice, then the choice with its balance before and after.
sed -n '/^until-text "Good/,/^until-text "Rush up/p' "$data/scripts/demo.txt" >"$tmp/first.txt"
printf 'until-text "100" 5\ntap-text "Treat Ethan to a latte"\nuntil-text "90" 1\ndump-save\n' >>"$tmp/first.txt"
# Commands through a pipe: after the last one the game waits for more and runs no frame, so the
# kill lands inside the burst.
mkfifo "$tmp/in1" "$tmp/out1"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script - <"$tmp/in1" >"$tmp/out1" 2>/dev/null &
pid=$!
exec 3>"$tmp/in1" 4<"$tmp/out1"
cat "$tmp/first.txt" >&3
paid=
while IFS= read -r -t 300 line <&4; do
  case $line in *'"error"'* | error:*) kill -9 $pid; fail "the first run: $line" ;; esac
  case $line in *CoinCount*) paid=$line; break ;; esac
done
kill -9 $pid 2>/dev/null
wait $pid 2>/dev/null
exec 3>&- 4<&-
[ -n "$paid" ] || fail "the first run did not reach the paid choice"
echo "$paid" | grep -q '\\"CoinCount\\":90' || fail "the latte did not cost 10 coins: $paid"

# The next launch: straight back to the choice (the first line would need taps to get past), with
# the 90 coins left, and the latte goes on without a charge.
cat >"$tmp/second.txt" <<'CMDS'
until-text "Treat Ethan to a latte" 60
until-text "90" 5
seconds 1
tap-text "Treat Ethan to a latte"
until-text "A latte from the famous Mia? I'm honoured!" 10
dump-save
CMDS
run "$tmp/second.txt" "$tmp/save" "$tmp/out2" || fail "the second run: $(tail -3 "$tmp/out2")"
save=$(tail -1 "$tmp/out2")
echo "$save" | grep -q '\\"CoinCount\\":90' || fail "the latte was charged again: $save"
exit 0
