#!/usr/bin/env bash
# A look locked behind diamonds: in chapter 2 the trousers task locks its second look; confirming
# it opens the unlock dialog. One diamond short opens the shop on top and the dialog stays; with
# exactly the price the look unlocks, the diamonds are gone and it is worn. A kill during the
# diamond flight and a restart keep it unlocked with the diamonds taken once; a close tapped
# during the flight is ignored. Screenshots of the dialog and of the shop over it.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
unlock='Framework/UIRoot/Dialog-0/IAPTaskUnlockDialogExp3(Clone)'
# Diamonds, locked looks, diamond unlocks, task 202 finished and Ethan's trousers in the last
# dump-save of an output file.
state() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        times = json.loads(store.get("LockTaskDiamondProxy", "{}")).get("LockTaskTimes", 0)
        ethan = user.get("CharactersDic", {}).get("2", {})
        print(user["DiamondCount"], ",".join(map(str, user["IAPLockTaskItemIDList"])) or "-", times,
              202 in user["FinishTaskIDs"], ethan.get("pantsSkinPath") or "-")
'
}
# Pays a task by its name and cost, as the task dialog shows them.
pay() {
  printf 'until %s/BottomMainPanel/TaskBtn 10\nseconds 0.5\ntap %s/BottomMainPanel/TaskBtn\n' "$page" "$page"
  printf 'until-text "%s" 5\nseconds 2\ntap-text "%s"\n' "$1" "$2"
}
# The skin view's second look, confirmed.
second() {
  printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\nseconds 0.5\n' "$page" "$page"
  printf 'tap %s/ChangeSkinView/BtnConfirm\n' "$page"
}

# A player in chapter 2 with its first task done and 200 diamonds, copied for each run.
{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'until-text "Tasks" 60\ndebug "makeover chapter 2"\ndebug "home coins 100000"\nseconds 1\n'
  pay "Pick a shirt for Ethan" 500; second
  printf 'until Framework/UIRoot/Dialog-0/TaskFeedBack(Clone) 10\nseconds 0.5\ntap Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)/Catcher\nseconds 3\n'
  printf 'debug "diamonds 200"\nseconds 0.5\ndump-save\nquit\n'; } >"$tmp/base.txt"
run "$tmp/base.txt" "$tmp/base" "$tmp/out0" || fail "preparing chapter 2: $(tail -3 "$tmp/out0")"
[ "$(state "$tmp/out0")" = "200 - 1 False -" ] || fail "the prepared player: $(state "$tmp/out0")"

# Up to the unlock dialog over the locked look.
{ printf 'until-text "Tasks" 60\ndebug "home lock-look 1"\n'
  pay "Choose his trousers" 550; second
  printf 'until %s/Panel/BtnDiamond 5\nseconds 1\n' "$unlock"; } >"$tmp/open.txt"
{ cat "$tmp/open.txt"
  printf 'screenshot %s\ndump-tree %s/Panel/BtnDiamond\n' "$tmp/unlock.png" "$unlock"
  printf 'debug "diamonds 199"\ntap %s/Panel/BtnDiamond\nuntil Framework/UIRoot/Dialog-0/ShopDialog(Clone) 5\nseconds 1\n' "$unlock"
  printf 'screenshot %s\nscene\ndump-save\n' "$tmp/short.png"
  printf 'tap Framework/UIRoot/Dialog-0/ShopDialog(Clone)/Top/BtnClose\nseconds 1\n'
  printf 'debug "diamonds 200"\ntap %s/Panel/BtnDiamond\nframes 2\ntap %s/Panel/BtnClose\nframes 2\nscene\n' "$unlock" "$unlock"
  printf 'seconds 4\nscreenshot %s\nscene\ndump-save\n' "$tmp/worn.png"; } >"$tmp/flow.txt"
cp -r "$tmp/base" "$tmp/save"
run "$tmp/flow.txt" "$tmp/save" "$tmp/out1" || fail "the unlock run: $(tail -3 "$tmp/out1")"
grep -q '"text":"200"' "$tmp/out1" || fail "the dialog does not show the price 200: $(grep BtnDiamond "$tmp/out1" | head -1)"
short=$(grep '"forms"' "$tmp/out1" | sed -n 1p)
echo "$short" | grep -q '"id":10154' || fail "one diamond short opened no shop: $short"
echo "$short" | grep -q '"id":10048' || fail "the shop did not open on top of the unlock dialog: $short"
grep '"UserProxy"' "$tmp/out1" | head -1 >"$tmp/short_save"
[ "$(state "$tmp/short_save")" = "199 20202 1 True -" ] || fail "one short took something: $(state "$tmp/short_save")"
echo "$(grep '"forms"' "$tmp/out1" | sed -n 2p)" | grep -q '"id":10048' || fail "a close during the flight closed the dialog"
echo "$(grep '"forms"' "$tmp/out1" | sed -n 3p)" | grep -q '"id":10048' && fail "the dialog stayed after the flight"
[ "$(state "$tmp/out1")" = "0 - 2 True trousers/trousers2-02" ] || fail "the unlock with exactly the price: $(state "$tmp/out1")"
grep -rh '"task_finished"' "$tmp/save" | grep -q '"chapter_order":2,"coin_cost_int":550,"diamond_cost_int":200' ||
  fail "task_finished does not report the look's diamonds: $(grep -rh '"task_finished"' "$tmp/save" | tail -1)"

# Killed during the flight, then started again: unlocked, paid once, and so after a second start.
{ cat "$tmp/open.txt"; printf 'tap %s/Panel/BtnDiamond\nframes 3\nscene\n' "$unlock"; } >"$tmp/kill.txt"
printf 'until-text "Tasks" 60\nseconds 1\ndump-save\nquit\n' >"$tmp/look.txt"
rm -rf "$tmp/save" && cp -r "$tmp/base" "$tmp/save"
run_killed "$tmp/kill.txt" "$tmp/save" "$tmp/out2"
grep -q '"id":10048' "$tmp/out2" || fail "the killed run did not reach the unlock: $(tail -3 "$tmp/out2")"
for pass in 1 2; do
  run "$tmp/look.txt" "$tmp/save" "$tmp/out3" || fail "restart $pass after the kill: $(tail -3 "$tmp/out3")"
  left=$(state "$tmp/out3")
  case "$left" in "0 - 2 True "*) ;; *) fail "restart $pass after a kill in the flight: $left" ;; esac
done
for shot in unlock short worn; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
