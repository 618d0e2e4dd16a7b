#!/usr/bin/env bash
# The board's test button in a tester's save (test mode on): the level shows it, a tap opens the
# debug dialog over the board, "fail:20" typed in its order input sets the level's strategy fail
# count, and "leaveApp" runs. A player's save shows no button. Screenshot of the board with it.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Top-0/DebugDialog(Clone)'
test_button='Canvas/TileHud/TestButton'

printf '%s\nquit\n' "$(grep -v '^scene$' "$data/scripts/demo.txt")" >"$tmp/home.txt"
run "$tmp/home.txt" "$tmp/base" "$tmp/out0" || fail "the first chapter: $(tail -2 "$tmp/out0")"
play="until-text \"Tasks\" 60
seconds 2
tap $page/BottomMainPanel/ThreeMatchBtn
seconds 6
scene"

# A player: the board shows no test button.
cp -r "$tmp/base" "$tmp/player"
printf '%s\ndump-tree Canvas/TileHud\n' "$play" >"$tmp/player.txt"
run "$tmp/player.txt" "$tmp/player" "$tmp/out1" || fail "the player's level: $(tail -2 "$tmp/out1")"
grep '"procedure"' "$tmp/out1" | tail -1 | grep -q ProcedureDozevScene || fail "Play did not start a level"
grep -q '"name":"TestButton"' "$tmp/out1" && fail "a player's board shows the test button"

# A tester: the same save with test mode on.
cp -r "$tmp/base" "$tmp/tester"
python3 - "$tmp/tester/save.db" <<'PY' || fail "could not turn test mode on in the save"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("insert or replace into settings (key, value) values ('KZ_EnableTestMode', 1)")
db.commit()
PY
{ printf '%s\nuntil %s 5\nscreenshot %s\ntap %s\n' "$play" "$test_button" "$tmp/board.png" "$test_button"
  printf 'until %s/Panel/Main/OrderInput 5\nseconds 0.5\nscene\ntap %s/Panel/Main/OrderInput\ntype fail:20\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/Main/BtnRun\nseconds 0.5\nscreenshot %s\ndump-save\n' "$dialog" "$tmp/dialog.png"
  printf 'debug "order leaveApp"\ntap %s/Panel/BtnClose\nseconds 0.5\nscene\ndebug board\n' "$dialog"; } >"$tmp/tester.txt"
run "$tmp/tester.txt" "$tmp/tester" "$tmp/out2" || fail "the tester's level: $(tail -2 "$tmp/out2")"
grep '"forms"' "$tmp/out2" | sed -n 2p | grep -q '"id":10998' || fail "the board's test button opened no debug dialog"
grep -q '"StrategyFailCoint":20' "$tmp/out2" || fail "fail:20 did not set the strategy fail count: $(grep -o '"StrategyFailCoint":[0-9]*' "$tmp/out2")"
grep '"debug":"order leaveApp"' "$tmp/out2" | grep -q '"ran":true' || fail "leaveApp did not run: $(grep leaveApp "$tmp/out2")"
grep '"forms"' "$tmp/out2" | tail -1 | grep -q '"id":10998' && fail "the dialog did not close"
board "$tmp/out2" | grep -q '"state": "playing"' || fail "the level is not playing after the dialog: $(board "$tmp/out2" | head -c 200)"
for shot in board dialog; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
