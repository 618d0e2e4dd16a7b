#!/usr/bin/env bash
# A hostile first chapter (a loop of talks no choice leaves, as a resource update might bring): a
# new player is not stuck in it but lands on the home page, the log names the file and the talk,
# the player's coins are kept, and the next launch is home too. $1: the drelk binary, $2: the
# data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

mkdir -p "$tmp/data"
for entry in "$data"/*; do ln -s "$entry" "$tmp/data/$(basename "$entry")"; done
rm "$tmp/data/Story"
mkdir "$tmp/data/Story"
for entry in "$data"/Story/*; do ln -s "$entry" "$tmp/data/Story/$(basename "$entry")"; done
rm "$tmp/data/Story/Chapter1.json"
cp "$(dirname "$0")/../fixtures/story/hostile/loop.json" "$tmp/data/Story/Chapter1.json"
run_data=$tmp/data

printf 'until-text "Tasks" 120\nscene\ndump-save\n' >"$tmp/home.txt"
for launch in 1 2; do
  run "$tmp/home.txt" "$tmp/save" "$tmp/out$launch" || fail "launch $launch: $(tail -3 "$tmp/out$launch")"
  grep -q '"procedure":"ProcedureDressUpScene"' "$tmp/out$launch" || fail "launch $launch not home: $(tail -2 "$tmp/out$launch")"
  tail -1 "$tmp/out$launch" | grep -q '\\"CoinCount\\":100' || fail "launch $launch lost coins: $(tail -1 "$tmp/out$launch")"
  [ $launch -eq 2 ] || grep -q "Chapter1.json: talk 'ask' leads into a loop of talks that no choice leaves" \
    "$tmp/save/logs/drelk.log" || fail "the log does not name the file and the talk: $(grep -i story "$tmp/save/logs/drelk.log" | tail -5)"
done
exit 0
