#!/usr/bin/env bash
# The mesh effects where players see them, headless with screenshots: the reward list asked for
# glow puts a glow behind each icon, the story directory shows a character not met yet in grey,
# and the first hard level tip opens with its outlined title. DRELK_SHOTS=DIR keeps the
# pictures. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
shots=${DRELK_SHOTS:-$tmp}
mkdir -p "$shots"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90'
rewards='Framework/UIRoot/Dialog-0/CommonRewardsDialog(Clone)'
directory='Framework/UIRoot/Dialog-0/StoryCharacterDirSystemUI(Clone)'
tip='Framework/UIRoot/Dialog-0/FirstHardLevelTipDialog(Clone)'

{ printf '%s\nseconds 1\ndebug "home rewards 3 2"\nuntil %s 10\nseconds 1\n' "$prefix" "$rewards"
  printf 'screenshot %s\ndump-tree %s/Panel/ItemCells\n' "$shots/rewards_glow.png" "$rewards"; } >"$tmp/rewards.txt"
run "$tmp/rewards.txt" "$tmp/save" "$tmp/out1" || fail "the reward list: $(tail -3 "$tmp/out1")"
grep -q 'Icon_GlowEffect' "$tmp/out1" || fail "no glow behind the reward icons"
[ -s "$shots/rewards_glow.png" ] || fail "no screenshot of the glowing rewards"

{ printf '%s\ndebug directory 1\nuntil %s 10\nseconds 1\nscreenshot %s\n' "$again" "$directory" "$shots/directory_grey.png"
  printf 'debug "form 10169"\nuntil %s/Panel/Banner/Title 10\nseconds 1.5\nscreenshot %s\n' "$tip" "$shots/hard_tip.png"; } >"$tmp/more.txt"
run "$tmp/more.txt" "$tmp/save" "$tmp/out2" || fail "the directory and the tip: $(tail -3 "$tmp/out2")"
for shot in directory_grey hard_tip; do [ -s "$shots/$shot.png" ] || fail "no screenshot $shot"; done
echo ok
