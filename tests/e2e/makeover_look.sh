#!/usr/bin/env bash
# A new player reads the first chapter and comes home to Mia in her layered look (the chapter's
# starting hair, dress and shoes, the tired face the first tasks wash off); a hairstyle is tried
# and confirmed, and after a restart Mia still wears it; chapter 2 shows Ethan in the look the story
# draws him in. Mia and Ethan are screenshotted.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\ndebug "makeover look"\nscreenshot %s\n' "$tmp/mia_start.png"
  printf 'debug "makeover try 10202"\ndebug "makeover confirm"\n'; } >"$tmp/first.txt"
"$bin" --headless --data "$data" --save "$tmp/save" --script "$tmp/first.txt" >"$tmp/out1" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "first run exit $code: $(tail -3 "$tmp/out1")"
look=$(grep 'makeover' "$tmp/out1" | head -1)
for part in Mia:body Mia:hair1-01_front Mia:hair1-01_back Mia:dress1-01 Mia:shoes1-01 Mia:face_tired Mia:eyes; do
  echo "$look" | grep -q "$part" || fail "Mia's look lacks $part: $look"
done
grep -q 'hair/hair2-02' "$tmp/out1" || fail "the trial did not put the ponytail on: $(cat "$tmp/out1")"

{ printf 'until-text "Tasks" 60\nseconds 1\ndebug "makeover look"\nscreenshot %s\n' "$tmp/mia_kept.png"
  printf 'debug "makeover chapter 2"\nseconds 1\nscreenshot %s\n' "$tmp/ethan.png"; } >"$tmp/second.txt"
"$bin" --headless --data "$data" --save "$tmp/save" --script "$tmp/second.txt" >"$tmp/out2" 2>/dev/null
code=$?
[ $code -eq 0 ] || fail "second run exit $code: $(tail -3 "$tmp/out2")"
kept=$(grep 'makeover' "$tmp/out2" | head -1)
echo "$kept" | grep -q '"hairSkin":"hair/hair2-02"' || fail "the hairstyle was not kept: $kept"
echo "$kept" | grep -q 'Mia:hair2-02_front' || fail "the kept hairstyle is not drawn: $kept"
ethan=$(grep 'makeover' "$tmp/out2" | tail -1)
for part in Ethan:hair1-01_front Ethan:shirt1-01 Ethan:trousers1-01 Ethan:shoes1-01; do
  echo "$ethan" | grep -q "$part" || fail "Ethan's look lacks $part: $ethan"
done
for shot in mia_start mia_kept ethan; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
