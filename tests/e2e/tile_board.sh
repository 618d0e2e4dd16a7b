#!/usr/bin/env bash
# The tile board through the driver: level 1 is started from home with "debug level", read with
# "debug board" and played to a win by tapping tiles at the window points the board reports; level
# 2 is lost by filling the bar with seven different faces; a level file that does not validate is
# refused and the player goes home. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

# A new player reads the first story chapter on the way home, as the demo does.
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
# A returning player (the same save again) goes straight home.
again='until-text "Tasks" 90'

# Level 1: read the board once it plays.
printf '%s\ndebug level 1\nseconds 6\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/save1" "$tmp/out1" || fail "reading level 1: $(cat "$tmp/out1")"
board "$tmp/out1" >"$tmp/board1.json"
python3 - "$tmp/board1.json" <<'PY' || fail "level 1 board: $(cat "$tmp/board1.json")"
import json, sys
b = json.load(open(sys.argv[1]))
assert b["level"] == 1 and b["state"] == "playing", b["state"]
assert len(b["tiles"]) == 18 and b["bar"] == [] and b["tray"] == []
faces = {}
for t in b["tiles"]:
    faces[t["face"]] = faces.get(t["face"], 0) + 1
    assert t["name"] == "%d_%d_%d" % (t["layer"], t["x"] // 100, t["z"] // 100)
assert all(n % 3 == 0 for n in faces.values()), faces
assert any(t["free"] for t in b["tiles"]) and not all(t["free"] for t in b["tiles"])
PY

# A winning order of taps, found on the reported board with the game's own rules (cover, bar
# insertion, triples), then played in one run.
solve "$tmp/board1.json" >"$tmp/win.taps" || fail "no winning order for level 1"
{ printf '%s\ndebug level 1\nseconds 6\n' "$prefix"; cat "$tmp/win.taps"; printf 'seconds 1\ndebug board\nscreenshot %s\n' "$tmp/won.png"; } >"$tmp/win.txt"
run "$tmp/win.txt" "$tmp/save2" "$tmp/out2" || fail "playing level 1: $(tail -2 "$tmp/out2")"
board "$tmp/out2" | python3 -c '
import json, sys
b = json.load(sys.stdin)
assert b["state"] == "won" and b["tiles"] == [] and b["bar"] == [] and b["tray"] == [], b
' || fail "level 1 was not won: $(board "$tmp/out2")"
[ -s "$tmp/won.png" ] || fail "no screenshot of the won board"
# The win moved the player on to level 2.
printf '%s\ndump-save\n' "$again" >"$tmp/next.txt"
run "$tmp/next.txt" "$tmp/save2" "$tmp/out3" || fail "after the win: $(cat "$tmp/out3")"
grep -q '"next_level":2' "$tmp/out3" || fail "the next level is not 2: $(grep -o '"next_level":[0-9]*' "$tmp/out3")"

# Level 2: seven different free faces fill the bar; the attempt is lost.
printf '%s\ndebug level 2\nseconds 6\ndebug board\n' "$prefix" >"$tmp/read2.txt"
run "$tmp/read2.txt" "$tmp/save3" "$tmp/out4" || fail "reading level 2: $(cat "$tmp/out4")"
board "$tmp/out4" | python3 -c '
import json, sys
b = json.load(sys.stdin)
seen, taps = set(), []
for t in b["tiles"]:
    if t["free"] and t["face"] not in seen:
        seen.add(t["face"]); taps.append(t)
assert len(taps) >= 7, "fewer than seven free faces"
for t in taps[:7]:
    print("tapxy %d %d\nseconds 0.4" % tuple(t["screen"]))
' >"$tmp/lose.taps" || fail "level 2 has no seven free faces"
# The full bar opens the revive dialog; giving up there ends the attempt.
relive='Framework/UIRoot/Dialog-0/MatchGameAddStepDialog(Clone)'
{ printf '%s\ndebug level 2\nseconds 6\n' "$again"; cat "$tmp/lose.taps"; printf 'until %s 5\nseconds 1\ntap %s/Panel/BtnClose\nseconds 0.5\ndebug board\n' "$relive" "$relive"; } >"$tmp/lose.txt"
run "$tmp/lose.txt" "$tmp/save3" "$tmp/out5" || fail "playing level 2: $(tail -2 "$tmp/out5")"
board "$tmp/out5" | python3 -c '
import json, sys
b = json.load(sys.stdin)
assert b["state"] == "lost" and len(b["bar"]) == 7 and len(set(b["bar"])) == 7, b["state"]
' || fail "level 2 was not lost: $(board "$tmp/out5")"

# A level file that does not validate is refused, and the player is home again.
mkdir -p "$tmp/data"
for entry in "$data"/*; do ln -s "$entry" "$tmp/data/$(basename "$entry")"; done
rm "$tmp/data/TileNewLevel"
mkdir "$tmp/data/TileNewLevel"
cp "$data"/TileNewLevel/*.json "$tmp/data/TileNewLevel/"
echo '{"x":[0,100],"y":[0,0],"z":[0,0],"map":[3,3],"randomType":[],"position":0}' >"$tmp/data/TileNewLevel/1.json"
run_data=$tmp/data
printf '%s\ndebug level 1\nseconds 4\nscene\n' "$prefix" >"$tmp/bad.txt"
run "$tmp/bad.txt" "$tmp/save4" "$tmp/out6" || fail "the refused level: $(tail -2 "$tmp/out6")"
tail -1 "$tmp/out6" | grep -q '"procedure":"ProcedureDressUpScene"' || fail "not home after a refused level: $(tail -1 "$tmp/out6")"
grep -q "level 1 refused" "$tmp/save4/logs/drelk.log" || fail "the refused level was not logged"
echo ok
