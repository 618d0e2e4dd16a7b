#!/usr/bin/env bash
# The game is heard: a level played in a window with SDL's file-writing audio driver leaves the
# tap of each tile and the chime of a cleared triple in the written sound. The tap's and the
# clear's tones are looked for in the output, 10 ms at a time, each counted once per burst. Under
# them the music carries a melody (its strongest note keeps changing), and nothing, effects over
# music included, reaches full scale.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
command -v xvfb-run >/dev/null || { echo "skipped: no xvfb-run for a window"; exit 0; }
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")

# A new player reaches home.
printf '%s\nuntil-text "Level 1" 5\n' "$prefix" >"$tmp/new.txt"
run "$tmp/new.txt" "$tmp/save" "$tmp/out1" || fail "a new player: $(tail -2 "$tmp/out1")"

# The same player again, in a window with sound. A window runs on real time, so the harness waits
# for the board to take taps before it taps three free tiles; then the magnet clears a triple.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/sound.raw" ASAN_OPTIONS=detect_leaks=0 python3 - \
  xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/save" --script - >"$tmp/out2" <<'PY' ||
import json, subprocess, sys
game = subprocess.Popen(sys.argv[1:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        stderr=subprocess.DEVNULL, text=True)
def stop(why):
    print(why, flush=True)
    game.kill()
    sys.exit(1)
def send(*lines):
    for line in lines:
        game.stdin.write(line + "\n")
    game.stdin.flush()
def board():
    send("debug board")
    for line in game.stdout:
        if line.startswith("error"):
            stop("the game stopped: " + line.strip())
        if '"debug":"board"' in line:
            return json.loads(line)["reply"]
    stop("the game ended before its board report")
send('until-text "Tasks" 90', "seconds 6", "tap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn")
for _ in range(60):
    send("seconds 0.5")
    b = board()
    if b["state"] == "playing":
        break
else:
    stop("the board never took taps: " + b["state"])
for t in [t for t in b["tiles"] if t["free"]][:3]:
    send("tapxy %d %d" % tuple(t["screen"]), "seconds 0.8")
left = len(board()["tiles"])
if left != len(b["tiles"]) - 3:
    stop("the taps did not take three tiles: %d of %d left" % (left, len(b["tiles"])))
send("debug booster 3 1", "tap Canvas/TileHud/BottomBtns/Booster3", "seconds 3", "quit")
game.stdin.close()
sys.exit(game.wait())
PY
  fail "playing in a window: $(tail -2 "$tmp/out2")"
[ -s "$tmp/sound.raw" ] || fail "no sound was written"
read -r taps clears notes clipped <<<"$(python3 - "$tmp/sound.raw" <<'PY'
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
def goertzel(block, freq):
    k = 2 * math.cos(2 * math.pi * freq / RATE)
    s1 = s2 = 0.0
    for x in block:
        s1, s2 = x + k * s1 - s2, s1
    return s1 * s1 + s2 * s2 - k * s1 * s2
# The strongest semitone between 250 and 1350 Hz (the melodies' range) every quarter second.
semitones = [440 * 2 ** (m / 12) for m in range(-10, 20)]
notes = set()
for start in range(0, n - 2048, RATE // 4):
    block = left[start : start + 2048]
    if sum(x * x for x in block[::8]) < 256 * 300 * 300:
        continue
    powers = [goertzel(block, f) for f in semitones]
    notes.add(max(range(len(powers)), key=powers.__getitem__))
# Samples pinned at full scale, two or more in a row.
clipped, run = 0, 0
for x in left:
    run = run + 1 if x >= 32767 or x <= -32768 else 0
    clipped += run == 2
# The tap's click at 3700 Hz; the clear's bell at 1396.9 Hz.
print(bursts(3700, 0.08), bursts(1396.91, 0.04), len(notes), clipped)
PY
)"
[ "${taps:-0}" -ge 3 ] || fail "the taps were not heard: $taps bursts of the tap's tone"
[ "${clears:-0}" -ge 1 ] || fail "the clear was not heard: $clears bursts of the clear's tone"
[ "${notes:-0}" -ge 10 ] || fail "no melody: the strongest note took only $notes pitches"
[ "${clipped:-1}" -eq 0 ] || fail "the mix clipped: $clipped runs at full scale"
echo "ok: $taps taps and $clears clears heard over music of $notes pitches, nothing clipped"
