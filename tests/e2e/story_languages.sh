#!/usr/bin/env bash
# A new player on a German, Thai, Japanese or Russian phone (the device service's language) starts
# in that language and reads the story in it from the first line: chapter 1 as the demo reads it
# (German), and the phone chapters 2 and 3 as data/scripts/phone_chapter2.txt and
# phone_chapter3.txt tap through them, their texts taken from the language's dictionary; nothing is
# logged missing. $1: the drelk binary, $2: the data folder. DRELK_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../support/e2e.sh" "$@"
here=$(dirname "$0")

for lang in German Thai Japanese Russian; do
  phone="$tmp/data_$lang"
  mkdir -p "$phone/config"
  for entry in "$data"/*; do [ "$(basename "$entry")" = config ] || ln -s "$entry" "$phone/"; done
  cp "$data"/config/* "$phone/config/"
  sed -i "s/\"systemLanguage\": \"[A-Za-z]*\"/\"systemLanguage\": \"$lang\"/" "$phone/config/services.json"
  grep -q "\"systemLanguage\": \"$lang\"" "$phone/config/services.json" || fail "no device language to set"
  chapters="2 3"
  [ "$lang" = German ] && chapters="1 2 3"
  for chapter in $chapters; do
    script="$data/scripts/phone_chapter$chapter.txt"
    [ "$chapter" = 1 ] && script="$data/scripts/demo.txt"
    sed "s#SHOTS#$tmp#g; s#c\([23]\)_#${lang}_c\1_#g" "$script" |
      python3 "$here/../support/localize_script.py" "$data" "$lang" >"$tmp/$lang$chapter.txt"
    printf 'dump-save\n' >>"$tmp/$lang$chapter.txt"
    [ "$chapter" = 1 ] && sed -i "s#^scene\$#screenshot $tmp/${lang}_c1_home.png\nscene#" "$tmp/$lang$chapter.txt"
    save="$tmp/save_$lang$chapter"
    "$bin" --headless --data "$phone" --save "$save" --script "$tmp/$lang$chapter.txt" >"$tmp/out_$lang$chapter" 2>/dev/null ||
      fail "$lang chapter $chapter: $(tail -3 "$tmp/out_$lang$chapter")"
    python3 -c 'import json, sys
dumps = [json.loads(l) for l in open(sys.argv[1]) if "\"settings\"" in l]
sys.exit(0 if dumps and dumps[-1]["settings"].get("Setting.Language") == sys.argv[2] else 1)' "$tmp/out_$lang$chapter" "$lang" ||
      fail "$lang chapter $chapter: the new player is not in $lang"
    [ "$chapter" = 1 ] || grep -q '"reply":{"playing":false}' "$tmp/out_$lang$chapter" ||
      fail "$lang chapter $chapter did not end: $(tail -3 "$tmp/out_$lang$chapter")"
    ! grep -q "NoKey" "$save/logs/drelk.log" || fail "$lang chapter $chapter: $(grep -m1 NoKey "$save/logs/drelk.log")"
  done
done
for shot in German_c2_message_chat Thai_c2_call_incoming Japanese_c3_live_stream Russian_c2_social_chat German_c1_home; do
  [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"
done
[ -z "${DRELK_SHOTS:-}" ] || cp "$tmp"/*_c[123]_*.png "$DRELK_SHOTS"/
exit 0
