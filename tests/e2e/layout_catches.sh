#!/usr/bin/env bash
# The layout check still finds what a player would: with three templates put back the way they
# were broken (the crown offer's buy button on its links, the wardrobe's coin count in a box too
# narrow for six digits without shrinking, the settings' close button half off the screen's edge,
# the quit dialog's dimmed backdrop letting taps through to the home page), each fault is reported
# with its object; a drawer slid wholly off the screen is not.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
check="$(dirname "$0")/../../scripts/layout-check"
cp -a "$data" "$tmp/data"
rm "$tmp/data/ui" && cp -rL "$data/ui" "$tmp/data/ui"
python3 - "$tmp/data/ui" <<'PY'
import json, os, sys
ui = sys.argv[1]
def edit(name, path, change):
    f = os.path.join(ui, name + ".json")
    d = json.load(open(f, encoding="utf-8"))
    n = d["root"]
    for part in path.split("/"):
        n = next(c for c in n["children"] if c["name"] == part)
    change(n)
    json.dump(d, open(f, "w", encoding="utf-8"))
def move(pos, size=None):
    def change(n):
        n["transform"]["anchoredPosition"] = pos
        if size: n["transform"]["sizeDelta"] = size
    return change
def no_catch(n):
    for c in n["components"]:
        if c["type"] == "Image": c["raycastTarget"] = False
def no_fit(n):
    for c in n["components"]:
        if c["type"] == "Text": c["bestFit"] = False
edit("GoldVIPGuideDialog", "Panel/Bubble/BtnBuy", move([0, -480], [560, 150]))
edit("WardrobeDialog", "TopBar/CoinCurrentCell/Txt", no_fit)
edit("SettingUI", "Panel/BtnClose", move([700, 820]))
edit("TaskDialog", "Mask", no_catch)
PY
python3 "$check" --bin "$bin" --data "$tmp/data" --lang English --shape 450x800 --screen GoldVIPGuideDialog \
  --screen WardrobeDialog --screen SettingUI --screen TaskDialog --out "$tmp/shots" >"$tmp/out" 2>&1 && fail "nothing found: $(cat "$tmp/out")"
grep -q "GoldVIPGuideDialog .*Bubble/BtnBuy: overlap lies on .*Links/" "$tmp/out" || fail "the overlap: $(cat "$tmp/out")"
grep -q "WardrobeDialog .*CoinCurrentCell/Txt: cut lines dropped" "$tmp/out" || fail "the cut count: $(cat "$tmp/out")"
grep -q "SettingUI .*Panel/BtnClose: offscreen" "$tmp/out" || fail "the close button: $(cat "$tmp/out")"
grep -q "TaskDialog .*TaskDialog(Clone): taps-through a full-screen form lets taps through" "$tmp/out" ||
  fail "the backdrop: $(cat "$tmp/out")"
# The wardrobe's parts drawer waits below the screen: not a fault.
grep -q "WardrobeDialog .*Bottom/.*offscreen" "$tmp/out" && fail "the hidden drawer was reported: $(cat "$tmp/out")"
exit 0
