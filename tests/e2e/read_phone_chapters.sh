#!/usr/bin/env bash
# Chapters 2 and 3 read on the phone through the driver's "debug chapter N", as
# data/scripts/phone_chapter2.txt and phone_chapter3.txt tap through them: every screen kind shows
# (narrator, shaking phone, message chat with its replies, social chat, picture choice, incoming
# and outgoing call, live stream, place card, timed exchange, a bought reply), each is screenshotted, and each
# chapter plays to its end with no fault logged by the story player. The player's progress stays
# on chapter 1. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

for chapter in 2 3; do
  sed "s#SHOTS#$tmp#g" "$data/scripts/phone_chapter$chapter.txt" >"$tmp/read$chapter.txt"
  "$bin" --headless --data "$data" --save "$tmp/save$chapter" --script "$tmp/read$chapter.txt" \
    >"$tmp/out$chapter" 2>/dev/null
  code=$?
  [ $code -eq 0 ] || fail "chapter $chapter exit $code: $(tail -3 "$tmp/out$chapter")"
  grep -q '"reply":{"playing":false}' "$tmp/out$chapter" || fail "chapter $chapter did not end: $(tail -3 "$tmp/out$chapter")"
  log=$tmp/save$chapter/logs/drelk.log
  ! grep -q "Story[A-Za-z]*UI:\|prefab data\|Prefab Data\|pendant ui" "$log" ||
    fail "chapter $chapter: the story logged a fault: $(grep "Story[A-Za-z]*UI:\|prefab data\|Prefab Data\|pendant ui" "$log" | head -3)"
done
# With 25 diamonds the paid reply (20) is bought: the purse keeps 5, saved at once.
python3 - "$tmp/save2/save.db" <<'PY' || fail "could not seed the diamonds"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
user = json.loads(db.execute("select value from settings where key='UserProxy'").fetchone()[0])
user["DiamondCount"] = 25
db.execute("update settings set value=? where key='UserProxy'", (json.dumps(user),))
db.commit()
PY
sed "s#SHOTS#$tmp#g" "$data/scripts/phone_chapter2_buy.txt" >"$tmp/buy.txt"
"$bin" --headless --data "$data" --save "$tmp/save2" --script "$tmp/buy.txt" >"$tmp/outbuy" 2>/dev/null ||
  fail "buying a reply: $(tail -3 "$tmp/outbuy")"
left=$(grep -o 'DiamondCount[^0-9]*[0-9]*' "$tmp/outbuy" | tail -1 | grep -o '[0-9]*$')
[ "$left" = 5 ] || fail "the bought reply left $left diamonds, not 5"
for screen in Narrator PhoneShake Message SocialChat; do
  grep -q "\"screen\":\"$screen\"" "$tmp/out2" || fail "chapter 2 never showed $screen"
done
grep -q '"pendants":\["PhoneCall(Clone)"\]' "$tmp/out2" || fail "chapter 2 never rang"
grep -q '"pendants":\["LiveStream(Clone)"\]' "$tmp/out3" || fail "chapter 3 never streamed"
grep -q '"screen":"TimedMessage"' "$tmp/out3" || fail "chapter 3 never showed the timed exchange"
for shot in c2_narrator c2_phone_shake c2_message_receive c2_message_chat c2_message_reply_choice \
  c2_message_short_of_diamonds c2_message_variant c2_message_end c2_social_chat c2_image_choice c2_image_chosen \
  c2_call_incoming c2_call_answered c3_narrator_overlay c3_live_stream c3_live_stream_second c3_call_outgoing \
  c3_narrator_dictionary c3_timed_exchange buy_reply_bought; do
  [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"
done
# A chapter without a story file (4 ships none, 99 is no chapter) is an error reply; nothing plays.
{ printf 'until-text "Good morning, sunshine! Today I open my very own café." 90\n'
  printf 'debug "chapter 4"\ndebug "chapter 99"\nseconds 1\ndebug "story"\n'; } >"$tmp/none.txt"
"$bin" --headless --data "$data" --save "$tmp/save_none" --script "$tmp/none.txt" >"$tmp/outnone" 2>/dev/null ||
  fail "chapters without a story: $(tail -3 "$tmp/outnone")"
for n in 4 99; do
  grep -q "\"reply\":\"error: chapter $n has no story file\"" "$tmp/outnone" ||
    fail "chapter $n without a story file gave no error: $(grep chapter "$tmp/outnone" | tail -2)"
done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/c[23]_*.png "$tmp"/buy_*.png "$DRELK_KEEP_SHOTS"/
exit 0
