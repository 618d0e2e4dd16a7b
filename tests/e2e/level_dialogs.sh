#!/usr/bin/env bash
# The level dialogs in a real level: level 1 is won through the driver, the success dialog opens
# over the board, the multiplied diamonds are taken (no ad on level 1), and going home pays the
# coins and diamonds into the saved player record. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
# A new player reads the first story chapter on the way home, as the demo does; the same save
# then comes back as a returning player, straight home.
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
again='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'

printf '%s\ndebug level 1\nseconds 6\ndebug board\n' "$prefix" >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/save" "$tmp/out1" || fail "reading level 1: $(tail -2 "$tmp/out1")"
board "$tmp/out1" >"$tmp/board1.json"
solve "$tmp/board1.json" >"$tmp/win.taps" || fail "no winning order for level 1"

{ printf '%s\ndebug level 1\nseconds 6\n' "$again"; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\nscene\n' "$dialog"
  printf 'tap %s/Panel/SpinArea/BtnDouble\nseconds 1\nscreenshot %s\n' "$dialog" "$tmp/success.png"
  printf 'tap %s/Panel/ContinueArea/BtnBack\nseconds 4\ndump-save\n' "$dialog"; } >"$tmp/win.txt"
run "$tmp/win.txt" "$tmp/save" "$tmp/out2" || fail "the success dialog: $(tail -2 "$tmp/out2")"
grep '"forms"' "$tmp/out2" | tail -1 | grep -q '"id":10087' || fail "no success dialog over the won board"
[ -s "$tmp/success.png" ] || fail "no screenshot of the success dialog"
tail -1 "$tmp/out2" | python3 -c '
import json, sys
save = json.load(sys.stdin)
text = json.dumps(save)
user = None
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = store["UserProxy"]
if isinstance(user, str):
    user = json.loads(user)
assert user is not None, "no player record in the save"
assert user["CoinCount"] >= 200, user["CoinCount"]
assert user["DiamondCount"] >= 100, user["DiamondCount"]
assert "LevelSuccessPendingReward" not in text, "the waiting reward was not cleared"
' || fail "the rewards were not saved: $(tail -1 "$tmp/out2" | head -c 400)"
echo ok
