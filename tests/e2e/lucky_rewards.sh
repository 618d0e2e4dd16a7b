#!/usr/bin/env bash
# The lucky spin and the lucky chest through the driver. A player at level 12 comes home: the
# wheel opens by itself, once; a paid spin turns and shows its prize, which the collect pays. A
# game killed right after the paid tap (the save never closed) pays the prize on the next start,
# once. The chest opens, falls, is tapped open and its free coins are claimed.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
spin='Framework/UIRoot/Dialog-0/LuckySpinDialog(Clone)'
chest='Framework/UIRoot/Dialog-0/LuckyChestBoxDialog(Clone)'
# A field of the last "lucky" report of an output file.
lucky() {
  grep '"debug":"lucky"' "$1" | tail -1 | python3 -c "import json,sys; print(json.load(sys.stdin)['reply']['$2'])"
}

printf '%s\nseconds 2\ndebug lucky level 12\ndebug lucky diamonds 600\ndebug lucky\n' "$prefix" >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1" || fail "first start: $(tail -2 "$tmp/out1")"
[ "$(lucky "$tmp/out1" autoShow)" = True ] || fail "the wheel would not open by itself: $(grep lucky "$tmp/out1")"

# Home at level 12: the wheel opens by itself; a spin shows its prize and the collect pays it.
{ printf '%s\nuntil %s 15\nseconds 1\nscreenshot %s\n' "$home" "$spin" "$tmp/wheel.png"
  printf 'tap %s/Panel/BtnSpin\nseconds 2\nscreenshot %s\nuntil %s/Panel/Result 15\nseconds 1.5\n' "$spin" "$tmp/turning.png" "$spin"
  printf 'screenshot %s\ntap %s/Panel/Result/Buttons/BtnCollect\nseconds 2\ndebug lucky\n' "$tmp/prize.png" "$spin"
  printf 'tap %s/Panel/BtnClose\nseconds 1\nscreenshot %s\n' "$spin" "$tmp/home.png"; } >"$tmp/spin.txt"
run "$tmp/spin.txt" "$tmp/save" "$tmp/out2" || fail "the spin: $(tail -2 "$tmp/out2")"
for p in wheel turning prize home; do [ -s "$tmp/$p.png" ] || fail "no screenshot $p"; done
[ "$(lucky "$tmp/out2" spins)" = 1 ] || fail "not one spin: $(grep lucky "$tmp/out2")"
[ "$(lucky "$tmp/out2" diamonds)" = 300 ] || fail "the spin did not cost 300 diamonds: $(grep lucky "$tmp/out2")"
[ "$(lucky "$tmp/out2" owed)" = 0 ] || fail "the collected prize is still owed: $(grep lucky "$tmp/out2")"
coins=$(lucky "$tmp/out2" coins)

# The wheel does not open by itself again; a spin killed right after the tap pays on the next start.
printf '%s\nseconds 2\ndebug lucky\ndebug lucky spin-kill\n' "$home" >"$tmp/kill.txt"
run "$tmp/kill.txt" "$tmp/save" "$tmp/out3" && fail "the game was not killed after the spin"
grep -q "$spin" <(grep '"forms"\|openForms' "$tmp/out3") && fail "the wheel opened by itself a second time"
printf '%s\nseconds 2\ndebug lucky\n' "$home" >"$tmp/again.txt"
run "$tmp/again.txt" "$tmp/save" "$tmp/out4" || fail "after the kill: $(tail -2 "$tmp/out4")"
[ "$(lucky "$tmp/out4" spins)" = 2 ] || fail "the killed spin is not counted: $(grep lucky "$tmp/out4")"
[ "$(lucky "$tmp/out4" diamonds)" = 0 ] || fail "the killed spin was not paid for: $(grep lucky "$tmp/out4")"
[ "$(lucky "$tmp/out4" owed)" = 0 ] || fail "the killed spin's prize is still owed: $(grep lucky "$tmp/out4")"
[ "$(lucky "$tmp/out4" tiles)" = 3 ] || fail "the second spin's three tiles were not paid: $(grep lucky "$tmp/out4")"
[ "$(lucky "$tmp/out4" coins)" = "$coins" ] || fail "coins moved: $coins then $(lucky "$tmp/out4" coins)"

# The chest: falls, opens at the tap, the claim pays 50 coins.
{ printf '%s\nseconds 2\ndebug form 10153\nuntil %s 10\nseconds 1.5\nscreenshot %s\n' "$home" "$chest" "$tmp/chest.png"
  printf 'tap %s/Panel/TapToOpen\nseconds 2.5\nscreenshot %s\ntap %s/Panel/Bottom/BtnClaim\nseconds 3\ndebug lucky\n' \
    "$chest" "$tmp/chest_open.png" "$chest"; } >"$tmp/chest.txt"
run "$tmp/chest.txt" "$tmp/save" "$tmp/out5" || fail "the chest: $(tail -2 "$tmp/out5")"
[ "$(lucky "$tmp/out5" coins)" = $((coins + 50)) ] || fail "the chest did not pay 50 coins: $(grep lucky "$tmp/out5")"
for p in chest chest_open; do [ -s "$tmp/$p.png" ] || fail "no screenshot $p"; done
[ -n "${LUCKY_SHOTS:-}" ] && cp "$tmp"/*.png "$LUCKY_SHOTS"/
echo "PASS: lucky_rewards"
