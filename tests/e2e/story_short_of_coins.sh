#!/usr/bin/env bash
# A player short of coins taps the paid choice: the shop opens, nothing is charged, and once the
# shop is closed the choice is still open; the free choice then goes on. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"

printf 'until-text "Good morning, sunshine! Today I open my very own café." 90\ndump-save\n' >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1" || fail "the first run: $(tail -3 "$tmp/out1")"
python3 - "$tmp/save/save.db" <<'PY' || fail "could not seed the coins"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
user = json.loads(db.execute("select value from settings where key='UserProxy'").fetchone()[0])
user["CoinCount"] = 4
db.execute("update settings set value=? where key='UserProxy'", (json.dumps(user),))
db.commit()
PY

# The demo's lines up to the choice, then the paid choice pressed with 4 coins.
sed -n '/^until-text "Good/,/^until-text "Rush up/p' "$data/scripts/demo.txt" >"$tmp/second.txt"
cat >>"$tmp/second.txt" <<CMDS
seconds 1
tap-text "Treat Ethan to a latte"
until "Framework/UIRoot/Dialog-0/ShopDialog(Clone)" 5
seconds 1
screenshot $tmp/short.png
scene
tap "Framework/UIRoot/Dialog-0/ShopDialog(Clone)/Top/BtnClose"
seconds 1.5
until-text "Treat Ethan to a latte" 1
tap-text "Rush up to the rooftop party"
until-text "We did it. The lights, the music, everyone smiling..." 20
dump-save
CMDS
run "$tmp/second.txt" "$tmp/save" "$tmp/out2" || fail "the second run: $(tail -3 "$tmp/out2")"
grep '"forms"' "$tmp/out2" | tail -1 | grep -q 'ShopDialog' || fail "the shop did not open: $(grep '"forms"' "$tmp/out2" | tail -1)"
tail -1 "$tmp/out2" | grep -q '\\"CoinCount\\":4[,}]' || fail "coins moved: $(tail -1 "$tmp/out2")"
[ -z "${SHOTS:-}" ] || cp "$tmp/short.png" "$SHOTS/"
exit 0
