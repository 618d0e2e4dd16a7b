#!/usr/bin/env bash
# Between home and the board the player sees the transition's picture: a stage with its curtains
# and tiles hopping, never one flat colour, while the level loads.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\n' "$prefix"
  printf 'seconds 0.5\nscreenshot %s\nseconds 0.5\nscreenshot %s\nseconds 6\nscene\n' "$tmp/cover1.png" "$tmp/cover2.png"; } >"$tmp/go.txt"
run "$tmp/go.txt" "$tmp/save" "$tmp/out" || fail "going to level 1: $(tail -2 "$tmp/out")"
grep '"procedure"' "$tmp/out" | tail -1 | grep -q '"procedure":"ProcedureDozevScene"' || fail "the level did not start"
for shot in "$tmp/cover1.png" "$tmp/cover2.png"; do
  read -r share colours <<<"$(python3 "$(dirname "$0")/../support/png_look.py" "$shot")"
  python3 -c "import sys; sys.exit(not ($share < 0.5 and $colours > 60))" ||
    fail "the transition is flat: $share of the screen one colour, $colours colours"
done
# The tiles hop: the two moments differ in the middle of the screen.
cmp -s <(python3 "$(dirname "$0")/../support/png_look.py" "$tmp/cover1.png" 100 400 250 200) \
  <(python3 "$(dirname "$0")/../support/png_look.py" "$tmp/cover2.png" 100 400 250 200) &&
  fail "the transition's tiles stand still"
echo ok
