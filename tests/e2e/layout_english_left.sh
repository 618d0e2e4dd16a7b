#!/usr/bin/env bash
# The layout check finds English left on a screen: with the purchase-failed dialog's button put
# back to its template's own "OK", a Russian player reads Latin "OK" where the dictionary says
# "ОК", and the check names the button. A German player ("OK" is German too) and an English one
# are not told of it.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
check="$(dirname "$0")/../../scripts/layout-check"
cp -a "$data" "$tmp/data"
rm "$tmp/data/ui" && cp -rL "$data/ui" "$tmp/data/ui"
python3 - "$tmp/data/ui/PurchaseFailedDialog.json" <<'PY'
import json, sys
f = sys.argv[1]
d = json.load(open(f, encoding="utf-8"))
def walk(n):
    n["components"] = [c for c in n.get("components", []) if c.get("type") != "LocalizationForUndeal"]
    for c in n.get("children", []):
        walk(c)
walk(d["root"])
json.dump(d, open(f, "w", encoding="utf-8"))
PY
for lang in Russian German English; do
  python3 "$check" --bin "$bin" --data "$tmp/data" --lang $lang --shape 450x800 --screen PurchaseFailedDialog \
    --out "$tmp/shots" >"$tmp/$lang" 2>&1
done
grep -q 'PurchaseFailedDialog Russian .*Panel/BtnOk/Text: English left "OK": the English text of key 30671' \
  "$tmp/Russian" || fail "the Russian button: $(cat "$tmp/Russian")"
grep -q "English left" "$tmp/German" && fail "German reads OK as its own word: $(cat "$tmp/German")"
grep -q "English left" "$tmp/English" && fail "English was told of English: $(cat "$tmp/English")"
tail -1 "$tmp/German" | grep -q "0 faults" || fail "German: $(cat "$tmp/German")"
exit 0
