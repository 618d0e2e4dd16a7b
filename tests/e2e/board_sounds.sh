#!/usr/bin/env bash
# The game is heard, and never clips: a whole level played in a window with SDL's file-writing
# audio driver, by the triple seeker of the autoplay, quick enough for combos, with every booster
# used on the way, to the win. The tap of each tile and the chime of a cleared triple are found in
# the written sound, 10 ms at a time, each counted once per burst; under them the music carries a
# melody (its strongest note keeps changing); and no sample, effects over music included, reaches
# full scale. The clips the game played tell that the compliments, the boosters and the win were
# heard. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
command -v xvfb-run >/dev/null || { echo "skipped: no xvfb-run for a window"; exit 0; }
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")

# A new player reaches home.
printf '%s\nuntil-text "Level 1" 5\n' "$prefix" >"$tmp/new.txt"
run "$tmp/new.txt" "$tmp/save" "$tmp/out1" || fail "a new player: $(tail -2 "$tmp/out1")"

# The same player again, in a window with sound. A window runs on real time, so the harness waits
# for the board to take taps, then taps what the seeker picks, a booster every few taps.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/sound.raw" ASAN_OPTIONS=detect_leaks=0 python3 - \
  "$(dirname "$0")/../autoplay" "$tmp/clips.json" \
  xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/save" --script - >"$tmp/out2" <<'PY' ||
import json, subprocess, sys
sys.path.insert(0, sys.argv[1])
from player import pick_tile
game = subprocess.Popen(sys.argv[3:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        stderr=subprocess.DEVNULL, text=True)
def stop(why):
    print(why, flush=True)
    game.kill()
    sys.exit(1)
def send(*lines):
    for line in lines:
        game.stdin.write(line + "\n")
    game.stdin.flush()
def reply(command):
    send("debug " + command)
    for line in game.stdout:
        if line.startswith("error"):
            stop("the game stopped: " + line.strip())
        if '"debug":"%s"' % command in line:
            return json.loads(line)["reply"]
    stop("the game ended before its %s report" % command)
send('until-text "Tasks" 90', "seconds 6", "tap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn")
for _ in range(60):
    send("seconds 0.5")
    b = reply("board")
    if b["state"] == "playing":
        break
else:
    stop("the board never took taps: " + b["state"])
for booster in range(4):
    send("debug booster %d 1" % booster)
# gloves and rollback (each on a bar with tiles to take back), fan, magnet, every few taps
boosters = [(2, 0), (5, 1), (8, 2), (11, 3)]
taps, stuck, last = 0, 0, None
for _ in range(400):
    b = reply("board")
    if b["state"] != "playing":
        break
    if boosters and taps >= boosters[0][0] and (boosters[0][1] >= 2 or b["bar"]):
        send("tap Canvas/TileHud/BottomBtns/Booster%d" % boosters.pop(0)[1], "seconds 1.2")
        continue
    left = (len(b["tiles"]), len(b["bar"]), len(b["tray"]))
    stuck = stuck + 1 if left == last else 0
    if stuck > 12:
        stop("the board stopped taking taps after %d: %s" % (taps, json.dumps(b)[:400]))
    last = left
    tile = pick_tile(b)
    if tile is None:
        send("seconds 0.5")
        continue
    send("tapxy %d %d" % tuple(tile["screen"]), "seconds 0.3")
    taps += 1
if b["state"] != "won":
    stop("the level was not won: %s after %d taps" % (b["state"], taps))
send("seconds 4")
clips = reply("sounds")
open(sys.argv[2], "w").write(clips if isinstance(clips, str) else json.dumps(clips))
send("quit")
game.stdin.close()
sys.exit(game.wait())
PY
  fail "playing in a window: $(tail -2 "$tmp/out2")"
python3 - "$tmp/clips.json" <<'PY' || fail "a sound was not played: $(cat "$tmp/clips.json")"
import json, sys
clips = set(json.load(open(sys.argv[1])))
compliments = {"beautiful", "dazzling", "trendy", "vougue", "radiant", "avantgrade"}
assert clips & compliments, "no compliment for a combo"
for booster in ("shoutao", "cehxiao", "fengshan", "citie"):
    assert booster in clips, booster
assert clips & {"welldone", "congratulations"}, "no win"
PY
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
# Samples at full scale, each one.
clipped = sum(1 for x in left if x >= 32767 or x <= -32767)
# The tap's click at 3700 Hz; the clear's bell at 1396.9 Hz.
print(bursts(3700, 0.08), bursts(1396.91, 0.04), len(notes), clipped)
PY
)"
[ "${taps:-0}" -ge 3 ] || fail "the taps were not heard: $taps bursts of the tap's tone"
[ "${clears:-0}" -ge 1 ] || fail "the clear was not heard: $clears bursts of the clear's tone"
[ "${notes:-0}" -ge 10 ] || fail "no melody: the strongest note took only $notes pitches"
[ "${clipped:-1}" -eq 0 ] || fail "the mix clipped: $clipped samples at full scale"
echo "ok: a whole level, $taps taps and $clears clears heard over music of $notes pitches, nothing clipped"
