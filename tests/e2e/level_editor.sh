#!/usr/bin/env bash
# The level editor through the driver, as a mouse would work it: choose layer 1 and a face, click
# three cells of the grid, save, and read the level file it wrote (into a data folder of its own,
# linked to the shipped one but for the levels). $1: the drelk binary, $2: the data folder;
# KEEP_SHOT=FILE keeps the screenshot of the editor.
. "$(dirname "$0")/../support/e2e.sh" "$@"

mkdir -p "$tmp/data/TileNewLevel"
for entry in "$data"/*; do
  [ "$(basename "$entry")" = TileNewLevel ] || ln -s "$(readlink -f "$entry")" "$tmp/data/$(basename "$entry")"
done
panel=EditorCanvas/Panel
cat >"$tmp/script.txt" <<SCRIPT
frames 2
tap $panel/新建
tap $panel/drawDropdown
frames 1
tap-text 第1层
tap $panel/selectTile/icon5
debug-cells
SCRIPT
# The grid's cells are world objects: tap them through the camera.
sed -i '/debug-cells/d' "$tmp/script.txt"
for cell in 0_0 1_0 2_0; do echo "tap CellPool/$cell" >>"$tmp/script.txt"; done
printf 'tap %s/保存\nframes 1\nscreenshot %s\ndump-tree %s/caption\n' "$panel" "$tmp/editor.png" "$panel" >>"$tmp/script.txt"
"$bin" --editor --headless --data "$tmp/data" --save "$tmp/save" --script "$tmp/script.txt" >"$tmp/out" 2>"$tmp/err" ||
  fail "the editor script: $(tail -3 "$tmp/out") $(tail -3 "$tmp/err")"
[ -f "$tmp/data/TileNewLevel/1.json" ] || fail "no level file was saved: $(cat "$tmp/out")"
python3 - "$tmp/data/TileNewLevel/1.json" <<'PY' || fail "the saved level: $(cat "$tmp/data/TileNewLevel/1.json")"
import json, sys
l = json.load(open(sys.argv[1]))
assert l["x"] == [0, 100, 200] and l["z"] == [0, 0, 0] and l["y"] == [0, 0, 0], l
assert l["map"] == [4, 4, 4] and l["randomType"] == [] and l["position"] == 0, l
PY
[ -s "$tmp/editor.png" ] || fail "no screenshot of the editor"
[ -n "${KEEP_SHOT:-}" ] && cp "$tmp/editor.png" "$KEEP_SHOT"
echo "ok: the editor saved level 1 as drawn"
