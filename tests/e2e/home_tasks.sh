#!/usr/bin/env bash
# A new player reads the first chapter and lands on the home page; the task dialog lists the
# chapter's first tasks; one coin short pays nothing, is recorded as out of coins and offers a
# level instead; with the cost the first task is paid, Mia tries a dress in the skin view and keeps
# it, says how she likes it, and the progress bar moves. Screenshots of the page before and after.
# Then kill -9 at moments around a payment: every save left behind holds either the coins and no
# finished task, or the task and the coins taken, never one without the other.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
message='Framework/UIRoot/Dialog-0/NotEnoughCoinDialog(Clone)'
# Coins, finished tasks and Mia's dress in the last dump-save of an output file.
state() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        mia = user.get("CharactersDic", {}).get("1", {})
        print(user["CoinCount"], ",".join(map(str, user["FinishTaskIDs"])) or "-", mia.get("dressSkin") or "-")
'
}

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\nscreenshot %s\n' "$tmp/home_before.png"
  printf 'debug "home coins 399"\ntap %s/BottomMainPanel/TaskBtn\nseconds 1\n' "$page"
  printf 'until-text "Choose a dress for the opening" 5\ntap %s/Panel/CellContain/Cell0/Button\nseconds 1\ndump-save\n' "$dialog"
  printf 'until-text "Not enough coins" 3\ntap %s/Panel/BtnClose\nseconds 0.5\n' "$message"
  printf 'debug "home coins 400"\ntap %s/Panel/CellContain/Cell0/Button\nuntil %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\n' "$dialog" "$page"
  printf 'tap %s/ChangeSkinView/CellContain/Cell1\nseconds 1\nscreenshot %s\ntap %s/ChangeSkinView/BtnConfirm\n' \
    "$page" "$tmp/skin_view.png" "$page"
  printf 'until-text "This one fits perfectly." 5\nseconds 0.5\nscreenshot %s\ntap %s/Catcher\n' "$tmp/feedback.png" "$feedback"
  printf 'until-text "14%%" 5\nseconds 1\nscreenshot %s\ndump-save\n' "$tmp/home_after.png"; } >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1" || fail "the task run: $(tail -3 "$tmp/out1")"
short=$(grep '"UserProxy"' "$tmp/out1" | head -1 >"$tmp/short"; state "$tmp/short")
[ "$short" = "399 - -" ] || fail "one coin short changed the save: $short"
events=$(find "$tmp/save" -name analytics-events.jsonl | head -1)
grep -q '"click_record":"out_of_coins"' "$events" || fail "one coin short was not recorded as out_of_coins"
grep -q '"click_record":"success"' "$events" || fail "the paid task was not recorded"
paid=$(state "$tmp/out1")
[ "$paid" = "0 101 dress/dress2-02" ] || fail "the first task was not paid and worn: $paid"
for shot in home_before skin_view feedback home_after; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done

# A returning player with 1000 coins at home, copied for each killed run.
printf 'until-text "Tasks" 60\ndebug "home coins 1000"\nseconds 0.5\nquit\n' >"$tmp/rich.txt"
cp -r "$tmp/save" "$tmp/base"
run "$tmp/rich.txt" "$tmp/base" "$tmp/out2" || fail "preparing the killed runs: $(tail -3 "$tmp/out2")"
printf 'until-text "Tasks" 60\ntap %s/BottomMainPanel/TaskBtn\nseconds 0.6\ntap %s/Panel/CellContain/Cell0/Button\nseconds 5\n' \
  "$page" "$dialog" >"$tmp/pay.txt"
printf 'until-text "Tasks" 60\ndump-save\n' >"$tmp/look.txt"
# The headless run goes faster than real time: the payment falls about a second in (later in the
# sanitized build), after the coin flight.
paid_runs=0
for delay in 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 1.0 1.5 2.0 3.0 5.0 8.0; do
  rm -rf "$tmp/k" && cp -r "$tmp/base" "$tmp/k"
  "$bin" --headless --window 450x975 --data "$data" --save "$tmp/k" --script "$tmp/pay.txt" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  run "$tmp/look.txt" "$tmp/k" "$tmp/out3" || fail "restart after a kill at $delay s: $(tail -3 "$tmp/out3")"
  left=$(state "$tmp/out3")
  case "$left" in
    "1000 101 dress/dress2-02") ;;
    "500 101,102 dress/dress2-02") paid_runs=$((paid_runs + 1)) ;;
    *) fail "a kill at $delay s left coins and tasks apart: $left" ;;
  esac
  [ -z "${DRELK_VERBOSE:-}" ] || echo "kill at $delay s: $left"
done
# The kills must fall on both sides of the payment, or the check proves nothing.
[ "$paid_runs" -gt 0 ] || fail "no kill came after the payment; the delays need to be longer"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
