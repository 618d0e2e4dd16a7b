#!/usr/bin/env bash
# A new player boots through the launch page (tapping play, the agreement) and reads the story to the
# home scene; the same save boots again straight home without being asked; a story scene that
# cannot load still ends at home. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

# A data folder like $2 with its own config/ and scenes/, so a case can change one file.
overlay() {
  local dir=$1
  mkdir -p "$dir/config" "$dir/scenes"
  for entry in "$data"/*; do
    name=$(basename "$entry")
    [ "$name" = config ] || [ "$name" = scenes ] || ln -s "$entry" "$dir/$name"
  done
  cp "$data"/config/* "$dir/config/"
  cp "$data"/scenes/* "$dir/scenes/"
  # No privacy options to settle: the launch page waits for the player's tap.
  sed -i 's/"privacyOptionsRequired": true/"privacyOptionsRequired": false/' "$dir/config/services.json"
}

# The last report line is the scene report of the home scene with form $3 open.
expect_home() {
  local out=$1 what=$2 form=$3
  local report
  report=$(tail -1 "$out")
  echo "$report" | grep -q '"procedure":"ProcedureDressUpScene"' || fail "$what: not in the home procedure: $report"
  echo "$report" | grep -q '"DressUpScene"' || fail "$what: the home scene is not loaded: $report"
  echo "$report" | grep -q "\"id\":$form" || fail "$what: form $form is not open: $report"
}

overlay "$tmp/data"

# The player reads the first chapter on the way, as the demo does.
{ printf 'until-text "TAP TO START" 60\ntap-text "TAP TO START"\n'
  grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'scene\ndump-save\n'; } >"$tmp/first.txt"
"$bin" --headless --data "$tmp/data" --save "$tmp/save" --script "$tmp/first.txt" >"$tmp/out1" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "first launch exit $code: $(cat "$tmp/out1")"
head -1 "$tmp/out1" >"$tmp/scene1"
expect_home "$tmp/scene1" "first launch" 10000
grep -q '"EULA":1' "$tmp/out1" || fail "the agreement was not stored: $(tail -1 "$tmp/out1")"
log=$tmp/save/logs/drelk.log
grep -q "procedure: ProcedureStory" "$log" || fail "a new player did not start in the story"
grep -q "procedure: ProcedurePreload" "$log" || fail "no preload in the log"

# The returning player: no tap, no story, straight home.
printf 'until-text "Tasks" 60\nscene\n' >"$tmp/again.txt"
"$bin" --headless --data "$tmp/data" --save "$tmp/save" --script "$tmp/again.txt" >"$tmp/out2" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "returning launch exit $code: $(cat "$tmp/out2")"
expect_home "$tmp/out2" "returning launch" 10000
! grep -q "procedure: ProcedureStory" "$log" || fail "a returning player in home status went through the story"

# A story scene that does not load: the scene change gives it up and the player lands on the home
# page, once, and stays there.
overlay "$tmp/broken"
rm "$tmp/broken/scenes/StoryScene.json"
cat >"$tmp/broken.txt" <<'S'
until-text "TAP TO START" 60
tap-text "TAP TO START"
seconds 40
scene
S
"$bin" --headless --data "$tmp/broken" --save "$tmp/save2" --script "$tmp/broken.txt" >"$tmp/out3" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "broken story scene exit $code: $(cat "$tmp/out3")"
expect_home "$tmp/out3" "broken story scene" 10104
log2=$tmp/save2/logs/drelk.log
grep -q "going to the home scene instead" "$log2" || fail "the failed story scene was not logged"
[ "$(grep -c "procedure: ProcedureDressUpScene" "$log2")" -eq 1 ] || fail "the home scene was entered more than once"

# A script that waits in vain still ends: exit 1 and one error line.
printf 'until-text "No Such Text" 2\n' >"$tmp/bad.txt"
"$bin" --headless --data "$tmp/data" --save "$tmp/save3" --script "$tmp/bad.txt" >"$tmp/out4" 2>/dev/null
[ $? -eq 1 ] || fail "a failed wait should exit 1"
grep -q '^error:' "$tmp/out4" || fail "no error line: $(cat "$tmp/out4")"
echo ok
