#!/usr/bin/env bash
# The layout check on the home page of a level-46 player with the events running, in English at
# the three phone shapes: no entrance lies on another or under another's taps, no text is cut.
# With the right column's stacking taken out of the page's template (the season pass entrance then
# lies on another entrance), the check reports that entrance covered.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
check="$(dirname "$0")/../../scripts/layout-check"
python3 "$check" --bin "$bin" --data "$data" --lang English --screen home --out "$tmp/shots" >"$tmp/out" 2>&1 ||
  fail "the home page: $(cat "$tmp/out")"

cp -a "$data" "$tmp/data"
rm "$tmp/data/ui" && cp -rL "$data/ui" "$tmp/data/ui"
python3 - "$tmp/data/ui/MainPageUI.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
def strip(n):
    if n.get("name") == "RightArea":
        n["components"] = [c for c in n["components"] if c["type"] != "VerticalLayoutGroup"]
    for c in n.get("children", []):
        strip(c)
strip(d["root"])
json.dump(d, open(sys.argv[1], "w"))
PY
python3 "$check" --bin "$bin" --data "$tmp/data" --lang English --shape 450x975 --screen home --out "$tmp/shots" \
  >"$tmp/out2" 2>&1 && fail "nothing found on the unstacked column"
grep -q "RightArea/[A-Za-z/]*: covered its middle.s taps go to .*RightArea/passEntry" "$tmp/out2" ||
  fail "the covered entrance was not reported: $(cat "$tmp/out2")"
exit 0
