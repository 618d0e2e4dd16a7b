#!/usr/bin/env bash
# The screen fitting at three window shapes: a tall phone (450x975), a tall phone with a notch and a
# home bar (1125x2436, insets 132 and 102 pixels) and a 4:3 tablet (768x1024). Each run shows the
# home page, a dialog over it and the tile board, and screenshots each at the window's size.
# FIT_SHOTS=DIR keeps the screenshots there. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

shots=${FIT_SHOTS:-$tmp}
mkdir -p "$shots"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
for shape in 450x975:0,0 1125x2436:132,102 768x1024:0,0; do
  window=${shape%%:*} insets=${shape##*:}
  printf '%s\nseconds 1\nscreenshot %s\ndebug form 10169\nseconds 1.5\nscreenshot %s\ndebug level 1\nseconds 6\nscreenshot %s\n' \
    "$prefix" "$shots/home_$window.png" "$shots/dialog_$window.png" "$shots/board_$window.png" >"$tmp/fit.txt"
  "$bin" --headless --window "$window" --safe-insets "$insets" --data "$data" --save "$tmp/save_$window" \
    --script "$tmp/fit.txt" >"$tmp/out_$window" 2>/dev/null || fail "$window: $(tail -2 "$tmp/out_$window")"
  for page in home dialog board; do
    python3 - "$shots/${page}_$window.png" "$window" <<'PY' || fail "$page at $window"
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
w, h = struct.unpack(">II", data[16:24])
assert "%dx%d" % (w, h) == sys.argv[2], "%dx%d" % (w, h)
PY
  done
  echo "$window: $shots/home_$window.png $shots/dialog_$window.png $shots/board_$window.png"
done
