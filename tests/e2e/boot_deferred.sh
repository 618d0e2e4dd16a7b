#!/usr/bin/env bash
# What the first scene does not show waits until it has been up a while: a returning player meets
# the home page before the start-up panels, the flight layer, the ad screen's pictures and the
# dialog preloads are made, and they are all there two seconds later, so a reward flies and an ad
# shows as before. A new player meets the story's first line before any of them, and before the
# home page's own forms load. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

pieces='StartUpPanels|ParticlesManager|TrailPlayUI|LocalAdScreen|ProcedurePreload.PreloadDialog'
log=$tmp/save/logs/drelk.log

run "$data/scripts/demo.txt" "$tmp/save" "$tmp/demo" || fail "the demo did not end well: $(tail -1 "$tmp/demo")"

printf 'until-text "Tasks" 60\nscene\n' >"$tmp/home.txt"
run "$tmp/home.txt" "$tmp/save" "$tmp/out1" || fail "no home page: $(cat "$tmp/out1")"
grep -q '"procedure":"ProcedureDressUpScene"' "$tmp/out1" || fail "not home: $(cat "$tmp/out1")"
! grep -qE "start-up: ($pieces) " "$log" || fail "made before the home page showed: $(grep 'start-up: ' "$log")"

printf 'until-text "Tasks" 60\nseconds 3\ndump-tree LocalAdScreen/Panel\nscene\n' >"$tmp/later.txt"
run "$tmp/later.txt" "$tmp/save" "$tmp/out2" || fail "the ad screen was not built: $(cat "$tmp/out2")"
for piece in StartUpPanels ParticlesManager TrailPlayUI LocalAdScreen ProcedurePreload.PreloadDialog; do
  grep -q "start-up: $piece after the first scene" "$log" || fail "$piece was not made after the home page"
done
# The panel (hidden until an ad) is there only once the screen is built.
grep -q '"path":"LocalAdScreen/Panel"' "$tmp/out2" || fail "the ad screen is not built: $(head -c 400 "$tmp/out2")"

# A new player: the story's first line comes first; the home page's forms load while it is read.
first=$(grep -m1 '^until-text ' "$data/scripts/demo.txt")
printf '%s\nscene\n' "$first" >"$tmp/story.txt"
run "$tmp/story.txt" "$tmp/new" "$tmp/out3" || fail "no story: $(cat "$tmp/out3")"
grep -q '"procedure":"ProcedureStory"' "$tmp/out3" || fail "not in the story: $(cat "$tmp/out3")"
! grep -qE "start-up: ($pieces|ProcedurePreload.PreLoadUI) " "$tmp/new/logs/drelk.log" ||
  fail "made before the story's first line: $(grep 'start-up: ' "$tmp/new/logs/drelk.log")"
printf '%s\nseconds 4\nscene\n' "$first" >"$tmp/story2.txt"
rm -rf "$tmp/new"
run "$tmp/story2.txt" "$tmp/new" "$tmp/out4" || fail "no story: $(cat "$tmp/out4")"
grep -q "start-up: ProcedurePreload.PreLoadUI after the first scene" "$tmp/new/logs/drelk.log" ||
  fail "the home page's forms did not preload during the story"
echo "PASS"
