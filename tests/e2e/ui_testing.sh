#!/usr/bin/env bash
# The testers' automatic UI test ("autochapter" in the debug dialog's order input) against a
# player's run, in chapter 2 of a tester's save (test mode on): the player sees the task feedback
# bubble after the shirt task and has the trousers task lock a look behind diamonds; the automatic
# run sees no bubble, locks nothing, and the task progress still moves on.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
# Locked looks and finished tasks in the last dump-save of an output file.
state() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        print(",".join(map(str, user["IAPLockTaskItemIDList"])) or "-", ",".join(map(str, user["FinishTaskIDs"])) or "-")
'
}
# Pays a task by its name and cost, as the task dialog shows them.
pay() {
  printf 'until %s/BottomMainPanel/TaskBtn 10\nseconds 0.5\ntap %s/BottomMainPanel/TaskBtn\n' "$page" "$page"
  printf 'until-text "%s" 5\nseconds 2\ntap-text "%s"\n' "$1" "$2"
}

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'until-text "Tasks" 60\ndebug "makeover chapter 2"\ndebug "home coins 100000"\nseconds 1\nquit\n'; } >"$tmp/base.txt"
run "$tmp/base.txt" "$tmp/base" "$tmp/out0" || fail "preparing chapter 2: $(tail -3 "$tmp/out0")"
python3 - "$tmp/base/save.db" <<'PY' || fail "could not turn test mode on in the save"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("insert or replace into settings (key, value) values ('KZ_EnableTestMode', 1)")
db.commit()
PY

# $1: the run's name, $2: what the tester types first (nothing for the player's run).
tasks() {
  printf 'until-text "Tasks" 60\nseconds 1\n%s\ndebug "home lock-look 1"\n' "$2"
  pay "Pick a shirt for Ethan" 500
  printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\nseconds 0.5\n' "$page" "$page"
  printf 'tap %s/ChangeSkinView/BtnConfirm\nseconds 3\nscene\nscreenshot %s\n' "$page" "$tmp/$1.png"
  printf 'tap %s/Catcher\nseconds 3\n' "$feedback"
  pay "Choose his trousers" 550
  printf 'seconds 2\ndump-save\n'
}

cp -r "$tmp/base" "$tmp/player"
tasks player "" | sed "s|^tap $feedback/Catcher|until $feedback 5\n&|" >"$tmp/player.txt"
run "$tmp/player.txt" "$tmp/player" "$tmp/out1" || fail "the player's run: $(tail -3 "$tmp/out1")"
grep '"forms"' "$tmp/out1" | tail -1 | grep -q '"id":10103' || fail "the player saw no task feedback"
[ "$(state "$tmp/out1")" = "20202 201,202" ] || fail "the player's run: $(state "$tmp/out1")"

cp -r "$tmp/base" "$tmp/auto"
tasks auto 'debug "order autochapter"' | grep -v "^tap $feedback/Catcher" >"$tmp/auto.txt"
run "$tmp/auto.txt" "$tmp/auto" "$tmp/out2" || fail "the automatic run: $(tail -3 "$tmp/out2")"
grep '"debug":"order autochapter"' "$tmp/out2" | grep -q '"ran":true' || fail "autochapter did not run"
grep '"forms"' "$tmp/out2" | grep -q '"id":10103' && fail "the automatic run opened the task feedback"
[ "$(state "$tmp/out2")" = "- 201,202" ] || fail "the automatic run: $(state "$tmp/out2")"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
