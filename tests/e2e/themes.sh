#!/usr/bin/env bash
# The tile themes through the driver: from home the theme dialog opens, the luxury set is picked,
# background 6's pack is bought with the stand-in store set to kill the game right after the
# grant callback, and the restarted game (the save never closed) has background 6 owned and
# selected; a level then plays on both. On day 7 at level 30 the vibe pack is on offer, is bought,
# and the offer is gone. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/TileThemeDialog(Clone)'
pack='Framework/UIRoot/Dialog-0/BackgroundPackDialog(Clone)'
content="$dialog/Panel/Scroll/Viewport/Content"

{ printf '%s\ndebug theme dialog\nuntil %s 10\nseconds 1\nscreenshot %s\n' "$prefix" "$dialog" "$tmp/themes.png"
  printf 'tap %s/TileContent/Theme4\nseconds 0.5\ndebug themes\n' "$content"
  printf 'tap %s/Panel/TabBg\nseconds 1\nscreenshot %s\n' "$dialog" "$tmp/backgrounds.png"
  printf 'tap %s/BgContent/Bg6\nuntil %s 10\nseconds 1\nscreenshot %s\n' "$content" "$pack" "$tmp/pack.png"
  printf 'debug store kill\ntap %s/Panel/Right/BtnBuy\nseconds 5\n' "$pack"; } >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/save" "$tmp/out1" && fail "the game was not killed after the grant: $(tail -2 "$tmp/out1")"
grep '"debug":"themes"' "$tmp/out1" | grep -q '"selectId":4' || fail "the luxury set was not picked: $(grep themes "$tmp/out1")"
for p in themes backgrounds pack; do [ -s "$tmp/$p.png" ] || fail "no screenshot $p"; done

# The kill came after the grant: background 6 is owned and current on the next start.
{ printf '%s\ndebug themes\ndebug level 1\nseconds 6\nscreenshot %s\n' "$again" "$tmp/board.png"; } >"$tmp/after.txt"
run "$tmp/after.txt" "$tmp/save" "$tmp/out2" || fail "after the kill: $(tail -2 "$tmp/out2")"
grep '"debug":"themes"' "$tmp/out2" | python3 -c '
import json, sys
t = json.loads(sys.stdin.readline())["reply"]
assert t["selectBgId"] == 6 and t["selectId"] == 4, t
assert [b["state"] for b in t["bgs"] if b["id"] == 6] == [1], t
' || fail "background 6 is not owned after the kill: $(grep themes "$tmp/out2")"
[ -s "$tmp/board.png" ] || fail "no screenshot of the board"

# Day 7 at level 30: the vibe pack is on offer; bought, the offer is gone.
start=2026-03-02T10:00:00Z
printf '%s\n' "$prefix" >"$tmp/first.txt"
run_clock() { "$bin" --headless --window 450x975 --save "$2" --data "$data" --clock "$3" --script "$1" >"$4" 2>/dev/null; }
run_clock "$tmp/first.txt" "$tmp/save2" "$start" "$tmp/out3" || fail "first start: $(tail -2 "$tmp/out3")"
{ printf '%s\ndebug vibe level 30\ndebug vibe\ndebug vibe open\nseconds 1\n' "$again"
  printf 'tap Framework/UIRoot/Dialog-0/VibeThemePackDialog(Clone)/Panel/BtnBuy\nseconds 1\ndebug vibe\n'; } >"$tmp/vibe.txt"
run_clock "$tmp/vibe.txt" "$tmp/save2" 2026-03-08T10:00:00Z "$tmp/out4" || fail "day 7: $(tail -2 "$tmp/out4")"
grep '"debug":"vibe"' "$tmp/out4" | head -1 | grep -q '"open":true' || fail "no vibe offer on day 7: $(grep vibe "$tmp/out4")"
grep '"debug":"vibe"' "$tmp/out4" | tail -1 | grep -q '"open":false' || fail "the vibe offer stays after the purchase: $(grep vibe "$tmp/out4")"
echo "PASS: themes"
