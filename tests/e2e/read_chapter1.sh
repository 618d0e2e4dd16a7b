#!/usr/bin/env bash
# A new player reads the first chapter headless, as the demo script plays it: every line, the
# paid choice, the video and the continue button, and lands on the home page. The latte cost 10 of
# the new player's 100 coins, the story remembered the chapter, and the story player logged no
# fault on the way. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'screenshot %s\nscene\ndump-save\n' "$tmp/home.png"; } >"$tmp/read.txt"
"$bin" --headless --data "$data" --save "$tmp/save" --script "$tmp/read.txt" >"$tmp/out" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "reading exit $code: $(tail -3 "$tmp/out")"
grep -q '"procedure":"ProcedureDressUpScene"' "$tmp/out" || fail "not home after the chapter: $(cat "$tmp/out")"
[ -s "$tmp/home.png" ] || fail "no screenshot of the home page"
save=$(tail -1 "$tmp/out")
echo "$save" | grep -q '\\"CoinCount\\":90' || fail "the latte did not cost 10 coins: $save"
echo "$save" | grep -q '"last_chapter_id":1' || fail "the chapter was not remembered: $save"
log=$tmp/save/logs/drelk.log
grep -q "procedure: ProcedureStory" "$log" || fail "the story did not play"
! grep -q "Story[A-Za-z]*UI:" "$log" || fail "the story player logged a fault: $(grep "Story[A-Za-z]*UI:" "$log" | head -3)"
! grep -q "nothing to play" "$log" || fail "the part did not play: $(grep "nothing to play" "$log")"
exit 0
