# Shared by the end-to-end scripts, sourced first: `. "$(dirname "$0")/../support/e2e.sh" "$@"`.
# $1: the drelk binary, $2: the data folder. Gives $bin, $data, a temporary folder $tmp removed on
# exit, and the helpers below.
set -u
bin=$1 data=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs a driver script headless on a phone-sized window: script file, save folder, output file.
# The data folder is $run_data when a script sets one (a changed copy of the data), else $data.
run() {
  "$bin" --headless --window 450x975 --data "${run_data:-$data}" --save "$2" --script "$1" >"$3" 2>/dev/null
}
# The last board report of an output file, as JSON.
board() {
  grep '"debug":"board"' "$1" | tail -1 | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["reply"]))'
}
# Driver taps that win a reported board (a file of board()'s JSON) from where it stands, bar and
# tray included, by the board's rules: upper tiles cover lower ones, three equal faces in the bar
# clear, a full bar loses. Fails when no order wins.
solve() {
  python3 -c '
import json, sys
b = json.load(open(sys.argv[1]))
tiles = b["tiles"] + [dict(t, layer=None) for t in b.get("trayTiles", [])]
slots = b.get("slots", 7)
def covered(i, left):
    t = tiles[i]
    if t["layer"] is None:
        return False
    return any(tiles[j]["layer"] is not None and tiles[j]["layer"] > t["layer"] and abs(tiles[j]["x"] - t["x"]) <= 50 and abs(tiles[j]["z"] - t["z"]) <= 50 for j in left)
def solve(left, bar, path):
    if not left and not bar:
        return path
    for i in sorted(left, key=lambda i: -bar.count(tiles[i]["face"])):
        if covered(i, left):
            continue
        f = tiles[i]["face"]
        nb = bar + [f]
        if nb.count(f) == 3:
            nb = [x for x in nb if x != f]
        if len(nb) >= slots:
            continue
        r = solve(left - {i}, nb, path + [i])
        if r is not None:
            return r
    return None
order = solve(frozenset(range(len(tiles))), list(b.get("bar", [])), [])
assert order is not None, "no winning order"
for i in order:
    print("tapxy %d %d\nseconds 0.6" % tuple(tiles[i]["screen"]))
' "$1"
}
# Runs a driver script headless and kills the game (-9) once it has printed its last "scene"
# report: script file, save folder, output file. The script is fed through a pipe that stays
# open, so the game never quits (and never closes the save) before the kill.
run_killed() {
  rm -f "$tmp/killpipe" && mkfifo "$tmp/killpipe"
  local marks pid
  marks=$(grep -c '^scene$' "$1")
  "$bin" --headless --window 450x975 --data "${run_data:-$data}" --save "$2" --script - \
    <"$tmp/killpipe" >"$3" 2>/dev/null &
  pid=$!
  exec 3>"$tmp/killpipe"
  cat "$1" >&3
  for _ in $(seq 1 1200); do
    [ "$(grep -c '"forms"' "$3" 2>/dev/null)" -ge "$marks" ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  exec 3>&-
}
