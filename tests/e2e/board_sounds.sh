#!/usr/bin/env bash
# The board is heard: a level played in a window with SDL's file-writing audio driver leaves the
# tap of each tile and the chime of a cleared triple in the written sound. The tap's and the
# clear's tones are looked for in the output, 10 ms at a time, each counted once per burst.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
command -v xvfb-run >/dev/null || { echo "skipped: no xvfb-run for a window"; exit 0; }
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
hud='Canvas/TileHud'

# A new player reaches home; the board of level 1 is read for three free tiles to tap.
printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap-text Play\nseconds 6\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/save" "$tmp/out1" || fail "starting level 1: $(tail -2 "$tmp/out1")"
board "$tmp/out1" | python3 -c '
import json, sys
b = json.load(sys.stdin)
assert b["state"] == "playing", b["state"]
for t in [t for t in b["tiles"] if t["free"]][:3]:
    print("tapxy %d %d\nseconds 0.8" % tuple(t["screen"]))
' >"$tmp/taps" || fail "level 1 has no free tiles"

# The same player again, in a window with sound: three taps, then the magnet clears a triple.
{ printf 'until-text "Main Page" 90\nseconds 2\ntap-text Play\nseconds 6\n'; cat "$tmp/taps"
  printf 'debug booster 3 1\ntap %s/BottomBtns/Booster3\nseconds 3\nquit\n' "$hud"; } >"$tmp/play.txt"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/sound.raw" ASAN_OPTIONS=detect_leaks=0 \
  xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/play.txt" \
  >"$tmp/out2" 2>/dev/null || fail "playing in a window: $(tail -2 "$tmp/out2")"
[ -s "$tmp/sound.raw" ] || fail "no sound was written"
read -r taps clears <<<"$(python3 - "$tmp/sound.raw" <<'PY'
import math, struct, sys
# The mixer's output: signed 16-bit stereo at 44.1 kHz; the left channel is enough.
RATE, WIN = 44100, 441
raw = open(sys.argv[1], "rb").read()
n = len(raw) // 4
left = struct.unpack("<%dh" % (n * 2), raw[: n * 4])[0::2]
def bursts(freq, share):
    k = 2 * math.cos(2 * math.pi * freq / RATE)
    count, on = 0, False
    for start in range(0, n - WIN, WIN):
        s1 = s2 = total = 0.0
        for x in left[start : start + WIN]:
            s1, s2 = x + k * s1 - s2, s1
            total += x * x
        power = s1 * s1 + s2 * s2 - k * s1 * s2
        loud = total > WIN * 40000 and power > share * total * WIN
        count += loud and not on
        on = loud
    return count
# The tap's click at 3700 Hz; the clear's bell at 1396.9 Hz.
print(bursts(3700, 0.08), bursts(1396.91, 0.04))
PY
)"
[ "${taps:-0}" -ge 3 ] || fail "the taps were not heard: $taps bursts of the tap's tone"
[ "${clears:-0}" -ge 1 ] || fail "the clear was not heard: $clears bursts of the clear's tone"
echo "ok: $taps taps and $clears clears heard"
