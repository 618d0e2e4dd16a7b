#!/usr/bin/env bash
# A new player accepts the consent form, reads chapter 1, then plays and wins level 1, and the
# collector's file in the save folder holds the session's events in the order they happened:
# "device_active" once, the launch page events, the story steps, the level's record and its success
# page, each with its fields. The same chapter in a real window (under Xvfb) leaves the same lines.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
play='tap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'

# The chapter and a look at level 1's board; then the winning taps in a second run. $1 runs a
# script (script, save folder, output file), $2 is the save folder, $3 names the outputs.
session() {
  printf '%s\nuntil-text "Level 1" 5\nseconds 2\n%s\nseconds 6\ndebug board\n' "$prefix" "$play" >"$tmp/read.txt"
  $1 "$tmp/read.txt" "$2" "$tmp/$3.1" || fail "reading chapter 1 ($3): $(tail -2 "$tmp/$3.1")"
  board "$tmp/$3.1" >"$tmp/$3.board"
  solve "$tmp/$3.board" >"$tmp/$3.taps" || fail "no winning order for level 1 ($3)"
  { printf '%s\nseconds 2\n%s\nseconds 6\n' "$home" "$play"; cat "$tmp/$3.taps"
    printf 'until %s 10\nseconds 4\nquit\n' "$dialog"; } >"$tmp/win.txt"
  $1 "$tmp/win.txt" "$2" "$tmp/$3.2" || fail "winning level 1 ($3): $(tail -2 "$tmp/$3.2")"
}
session run "$tmp/save" headless

# The events of a save folder, one "name properties" line each, in file order.
events() {
  python3 - "$1/services/analytics-events.jsonl" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    e = json.loads(line)
    if e.get("type") == "event" and not e.get("auto"):
        print(e["event"], json.dumps(e["properties"], sort_keys=True))
PY
}
events "$tmp/save" >"$tmp/events" || fail "the collector's file does not read"

python3 - "$tmp/events" <<'PY' || fail "the session's events: $(cut -c1-120 "$tmp/events" | head -40)"
import json, sys
events = []
for line in open(sys.argv[1]):
    name, props = line.split(" ", 1)
    events.append((name, json.loads(props)))
names = [n for n, _ in events]
def first(name):
    assert name in names, "no " + name
    return names.index(name)
assert names.count("device_active") == 1, names.count("device_active")
assert events[first("device_active")][1] == {}, events[first("device_active")]
order = ["device_active", "loading_page_enter", "loading_page_show", "chapter_step", "main_page_enter",
         "level_entrance", "level_record", "level_success"]
at = [first(n) for n in order]
assert at == sorted(at), list(zip(order, at))
assert {"time": "1"} == events[first("loading_page_show")][1], events[first("loading_page_show")]
assert names.count("loading_page_enter") == 2, "one a launch"
step = events[first("chapter_step")][1]
for key in ("chapter", "scene", "talk", "order", "user_level"):
    assert isinstance(step[key], int), step
record = [p for n, p in events if n == "level_record"]
assert len(record) == 1, record
assert {k: record[0][k] for k in ("current_level", "status", "fail_times_int", "diamond_cost_int")} == \
    {"current_level": 1, "status": "success", "fail_times_int": 0, "diamond_cost_int": 0}, record
shown = sorted(p["type"] for n, p in events if n == "level_success" and p["current_level"] == 1 and p["action"] == "show")
assert shown == ["1", "2"], shown
PY

# Nothing personal, secret or of the machine's folders in the session's files.
for f in "$tmp/save/services/analytics-events.jsonl" "$tmp/save/services/attribution.jsonl"; do
  [ -s "$f" ] || fail "no $f"
  ! grep -q -e "$tmp" -e "${HOME:-/nonexistent}/" "$f" || fail "a folder of the machine in $f"
done

# The same session in a real window, which runs on real time: the chapter as above, then level 1
# won once the board takes taps (the harness asks the board until it plays).
if command -v xvfb-run >/dev/null; then
  ASAN_OPTIONS=detect_leaks=0 xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/wsave" \
    --script "$tmp/read.txt" >"$tmp/wout" 2>/dev/null || fail "the window's chapter: $(tail -2 "$tmp/wout")"
  export -f solve
  ASAN_OPTIONS=detect_leaks=0 python3 - "$tmp/headless.board" "$home" "$play" "$dialog" \
    xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/wsave" --script - >"$tmp/wout2" <<'PY' ||
import json, subprocess, sys
expected, home, play, dialog = sys.argv[1:5]
game = subprocess.Popen(sys.argv[5:], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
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
send(home, "seconds 2", play)
for _ in range(120):
    send("seconds 0.5")
    b = board()
    if b["state"] == "playing":
        break
else:
    stop("the board never took taps: " + b["state"])
# Level 1 as in the headless run (its faces are dealt afresh, its places kept): the window's board
# is won by its own taps.
places = lambda b: sorted((t["layer"], t["x"], t["z"]) for t in b["tiles"])
if places(b) != places(json.load(open(expected))):
    stop("the window's level 1 is laid out unlike the headless one")
json.dump(b, open(expected + ".window", "w"))
solved = subprocess.run(["bash", "-c", 'solve "$1"', "solve", expected + ".window"], capture_output=True, text=True)
if solved.returncode:
    stop("no winning order for the window's board")
send(*solved.stdout.splitlines())
send("until %s 10" % dialog, "seconds 4", "quit")
game.stdin.close()
for line in game.stdout:
    if line.startswith("error"):
        stop("the game stopped: " + line.strip())
sys.exit(game.wait())
PY
    fail "winning level 1 in a window: $(tail -2 "$tmp/wout2")"
  events "$tmp/wsave" >"$tmp/wevents" || fail "the window's collector file does not read"
  # The session's events in order; the scene load times are the clock's, not the session's.
  names() { grep -v '^Game_Start_Timer_Scene_load ' "$1" | cut -d' ' -f1; }
  diff <(names "$tmp/events") <(names "$tmp/wevents") >"$tmp/diff" || fail "the window's events differ: $(head -20 "$tmp/diff")"
fi
exit 0
