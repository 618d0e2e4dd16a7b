#!/usr/bin/env bash
# A player uses each booster in a level started from home: with one of each in stock (given
# through the debug commands), two taps put tiles in the bar, the gloves take the last one back,
# the rollback sends the bar to the tray, the magnet clears a triple, the fan shuffles the faces
# and the extra slot widens the bar; each use takes its booster from the stock. Gloves and rollback
# tapped on an empty bar first say why they cannot act, in English, and take nothing.
# $1: the drelk binary, $2: the data folder.
set -u
bin=$1 data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {  # script file, save folder, output file
  "$bin" --headless --window 450x975 --data "$data" --save "$2" --script "$1" >"$3" 2>/dev/null
}
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'

printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 8\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/save" "$tmp/out1" || fail "starting level 1 from home: $(tail -2 "$tmp/out1")"
# Two free tiles of different faces.
grep '"debug":"board"' "$tmp/out1" | tail -1 | python3 -c '
import json, sys
b = json.load(sys.stdin)["reply"]
assert b["state"] == "playing", b["state"]
free = [t for t in b["tiles"] if t["free"]]
first = free[0]
second = next(t for t in free[1:] if t["face"] != first["face"])
for t in (first, second):
    print("tapxy %d %d\nseconds 0.8" % tuple(t["screen"]))
' >"$tmp/two.taps" || fail "level 1 has no two free faces"

hud=Canvas/TileHud
{ printf '%s\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 8\n' "$home"
  for type in 0 1 2 3 4; do printf 'debug booster %s 1\n' "$type"; done
  printf 'tap %s/BottomBtns/Booster0\nuntil-text "Nothing to take back!" 2\n' "$hud"
  printf 'tap %s/BottomBtns/Booster1\nuntil-text "The bar is empty!" 2\nseconds 2\n' "$hud"
  printf 'debug board\n'; cat "$tmp/two.taps"; printf 'debug board\n'
  printf 'tap %s/BottomBtns/Booster0\nseconds 2\ndebug board\n' "$hud"
  printf 'tap %s/BottomBtns/Booster1\nseconds 2\ndebug board\n' "$hud"
  printf 'tap %s/BottomBtns/Booster3\nseconds 3\ndebug board\n' "$hud"
  printf 'tap %s/BottomBtns/Booster2\nseconds 2\ndebug board\n' "$hud"
  printf 'tap %s/AddSlotBtn\nseconds 2\ndebug board\nscreenshot %s\ndump-save\n' "$hud" "$tmp/boosters.png"; } >"$tmp/use.txt"
run "$tmp/use.txt" "$tmp/save" "$tmp/out2" || fail "using the boosters: $(tail -2 "$tmp/out2")"
grep '"debug":"board"' "$tmp/out2" | python3 -c '
import json, sys
boards = [json.loads(line)["reply"] for line in sys.stdin]
assert len(boards) == 7, len(boards)
start, taps, gloves, rollback, magnet, fan, slot = boards
assert all(b["state"] == "playing" for b in boards), [b["state"] for b in boards]
assert len(taps["bar"]) == 2 and len(taps["tiles"]) == len(start["tiles"]) - 2, "two taps"
assert len(gloves["bar"]) == 1 and len(gloves["tiles"]) == len(start["tiles"]) - 1, ("gloves", gloves["bar"])
assert gloves["bar"] == taps["bar"][:1], "the gloves take back the last tap"
assert rollback["bar"] == [] and len(rollback["tray"]) == 1, ("rollback", rollback["bar"], rollback["tray"])
left = lambda b: len(b["tiles"]) + len(b["tray"]) + len(b["bar"])
assert left(magnet) == left(rollback) - 3, ("magnet", left(rollback), left(magnet))
faces = lambda b: sorted(t["face"] for t in b["tiles"])
order = lambda b: [t["face"] for t in sorted(b["tiles"], key=lambda t: t["name"])]
assert faces(fan) == faces(magnet) and order(fan) != order(magnet), "the fan shuffles the faces"
assert slot["slots"] == magnet["slots"] + 1, ("extra slot", magnet["slots"], slot["slots"])
' || fail "a booster did not act: $(grep '"debug":"board"' "$tmp/out2" | cut -c1-200)"
tail -1 "$tmp/out2" | python3 -c '
import json, sys
text = json.dumps(json.load(sys.stdin))
for t in range(5):
    assert "\"num_tile_boosters_%d\": 0" % t in text or "\"num_tile_boosters_%d\":0" % t in text, t
' || fail "a booster was not taken from the stock"
[ -s "$tmp/boosters.png" ] || fail "no screenshot"
echo ok
