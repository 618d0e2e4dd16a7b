#!/usr/bin/env bash
# Money and progress exactly once, with the game killed (-9, nothing closed) inside each flow:
# a background pack paid for and killed before its grant (the next start grants the coins and the
# background, once); an order written into the store's file by hand (refused with the failed
# notice, nothing granted, not shown again); free diamonds claimed at 23:58 and the game started again at 00:01
# (the pause holds, one payment); a VIP daily reward claimed and the clock moved 6 h back (no
# second claim); a paid chat reply in the player's own chapter 2 (not charged again when the chat
# starts over). $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
export TZ=UTC
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
shop='Framework/UIRoot/Dialog-0/ShopDialog(Clone)'
gems="$shop/Scroll/Viewport/Content/Title2/Gems"
again='until-text "Tasks" 90
seconds 2'
runat() { "$bin" --headless --window 450x975 --data "$data" --save "$3" --clock "$1" --script "$2" >"$4" 2>/dev/null; }
# As run_killed, at a clock: the game is killed once it has reported the script's "scene".
killed_at() {
  rm -f "$tmp/killpipe" && mkfifo "$tmp/killpipe"
  local pid
  "$bin" --headless --window 450x975 --data "$data" --save "$3" --clock "$1" --script - \
    <"$tmp/killpipe" >"$4" 2>/dev/null &
  pid=$!
  exec 3>"$tmp/killpipe"
  cat "$2" >&3
  for _ in $(seq 1 1200); do
    grep -q '"forms"' "$4" 2>/dev/null && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  exec 3>&-
}
# A value of the last dump-save of an output file: a field of the player's record, or a setting.
field() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = store["UserProxy"]
        print((json.loads(u) if isinstance(u, str) else u)[sys.argv[1]])
' "$2"
}
setting() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and sys.argv[1] in store:
        print(store[sys.argv[1]])
' "$2"
}

# 1. A background pack (row 33: 1500 coins and background 6), killed with the payment stored and
# before its grant. Two starts after it: the coins and the background, once.
printf '%s\nseconds 1\ndump-save\n' "$prefix" >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/pack" "$tmp/pack0" || fail "first start: $(tail -2 "$tmp/pack0")"
coins=$(field "$tmp/pack0" CoinCount)
[ -n "$coins" ] || fail "no coins in the first save"
printf '%s\ndebug "store killpoint stored"\ndebug "shop buy 33"\nseconds 6\n' "$again" >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/pack" "$tmp/pack1"
code=$?
[ $code -eq 137 ] || fail "the pack's run was not killed (exit $code): $(tail -2 "$tmp/pack1")"
for start in 1 2; do
  printf '%s\nseconds 3\ndebug "store"\ndump-save\n' "$again" >"$tmp/after.txt"
  run "$tmp/after.txt" "$tmp/pack" "$tmp/pack_after$start" || fail "restart $start: $(tail -2 "$tmp/pack_after$start")"
  [ "$(field "$tmp/pack_after$start" CoinCount)" = $((coins + 1500)) ] ||
    fail "start $start after the kill: $coins coins became $(field "$tmp/pack_after$start" CoinCount)"
  setting "$tmp/pack_after$start" Tile_Theme_bG_KEY | grep -q '"id":6,"tileThemeType":1' ||
    fail "start $start: background 6 was not bought: $(setting "$tmp/pack_after$start" Tile_Theme_bG_KEY)"
done

# 2. An order the store never took, written into its file by hand (the store keeps its own folder
# beside the save): refused at the next start with the failed notice; the diamonds stay.
diamonds=$(field "$tmp/pack_after2" DiamondCount)
[ -f "$tmp/pack.store/purchases.json" ] && [ ! -e "$tmp/pack/store_key" ] ||
  fail "the store's state is not in its own folder: $(ls "$tmp/pack" "$tmp/pack.store" 2>&1 | tr '\n' ' ')"
python3 - "$tmp/pack.store/purchases.json" <<'PY'
import json, sys, os
path = sys.argv[1]
root = json.load(open(path)) if os.path.exists(path) else {"version": 2}
root.setdefault("unconfirmed", []).append({"productId": "com.drelk.tiles.gems_xl", "orderId": "HAND-1",
    "localPrice": 49.99, "localCurrency": "USD", "purchaseTime": 1, "receipt": "00" * 32})
json.dump(root, open(path, "w"))
PY
printf '%s\nseconds 3\nscene\ndump-save\n' "$again" >"$tmp/forged.txt"
run "$tmp/forged.txt" "$tmp/pack" "$tmp/forged" || fail "the start with a forged order: $(tail -2 "$tmp/forged")"
[ "$(field "$tmp/forged" DiamondCount)" = "$diamonds" ] ||
  fail "a forged order paid: $diamonds diamonds became $(field "$tmp/forged" DiamondCount)"
grep '"forms"' "$tmp/forged" | tail -1 | grep -q '"id":10160' || fail "no failed notice: $(grep '"forms"' "$tmp/forged" | tail -1)"
grep -q "does not check out" "$tmp/pack/logs/drelk.log" || fail "the refusal was not logged"
run "$tmp/forged.txt" "$tmp/pack" "$tmp/forged2" || fail "the start after the refusal: $(tail -2 "$tmp/forged2")"
grep '"forms"' "$tmp/forged2" | tail -1 | grep -q '"id":10160' && fail "the refused order was shown again"

# 3. Free diamonds claimed at 23:58, killed; started at 00:01: the 600 s pause (the grey button)
# holds however often the shop opens, and the claim is paid once.
{ printf '%s\nseconds 1\ndump-save\ntap %s/IAPArea/BtnShop\nuntil %s 5\nseconds 1\n' "$prefix" "$page" "$shop"
  printf 'tap %s/Free/AdButton\nseconds 1\ntapxy 225 600\nseconds 3\ndump-save\nscene\n' "$gems"; } >"$tmp/night.txt"
killed_at 2027-01-10T23:58:00Z "$tmp/night.txt" "$tmp/night" "$tmp/night1"
start=$(grep '"preferences"' "$tmp/night1" | head -1 | grep -o 'DiamondCount[^0-9]*[0-9]*' | grep -o '[0-9]*$')
claimed=$(grep '"preferences"' "$tmp/night1" | tail -1 | grep -o 'DiamondCount[^0-9]*[0-9]*' | grep -o '[0-9]*$')
[ -n "$start" ] && [ "$claimed" = $((start + 100)) ] || fail "the claim at 23:58: $start became $claimed"
{ printf '%s\n' "$again"
  for _ in 1 2; do
    printf 'tap %s/IAPArea/BtnShop\nuntil %s 5\nseconds 1\ndump-tree %s/Free\n' "$page" "$shop" "$gems"
    printf 'tap %s/Top/BtnClose\nseconds 1\n' "$shop"
  done
  printf 'dump-save\n'; } >"$tmp/morning.txt"
runat 2027-01-11T00:01:00Z "$tmp/morning.txt" "$tmp/night" "$tmp/night2" || fail "the start at 00:01: $(tail -2 "$tmp/night2")"
[ "$(grep -c '"name":"GrayAdButton"' "$tmp/night2")" = 2 ] ||
  fail "the pause did not hold at both openings: $(grep '"tree"' "$tmp/night2")"
[ "$(field "$tmp/night2" DiamondCount)" = "$claimed" ] ||
  fail "free diamonds paid again after midnight: $claimed became $(field "$tmp/night2" DiamondCount)"

# 4. The silver tier's daily reward claimed the day after it started, killed; the clock then 6 h
# back: no second claim that day.
{ printf '%s\nseconds 1\ndebug "vip chapter 5"\ndebug "vip start sliver"\nseconds 1\ndump-save\n' "$prefix"; } >"$tmp/vip1.txt"
runat 2027-01-10T12:00:00Z "$tmp/vip1.txt" "$tmp/vip" "$tmp/vip1" || fail "the tier's start: $(tail -2 "$tmp/vip1")"
{ printf '%s\ndebug "vip"\ntap %s/RightArea/benefitBtn\nseconds 1.5\ntap-text "Claim"\nseconds 2\ndebug "vip"\ndump-save\nscene\n' "$again" "$page"; } >"$tmp/vip2.txt"
killed_at 2027-01-11T12:30:00Z "$tmp/vip2.txt" "$tmp/vip" "$tmp/vip2"
grep '"debug":"vip"' "$tmp/vip2" | head -1 | grep -q '"sliverClaim":true' || fail "no claim open the next day: $(grep '"debug":"vip"' "$tmp/vip2" | head -1)"
grep '"debug":"vip"' "$tmp/vip2" | tail -1 | grep -q '"sliverClaim":false' || fail "the claim was not taken: $(grep '"debug":"vip"' "$tmp/vip2" | tail -1)"
printf '%s\ndebug "vip"\n' "$again" >"$tmp/vip3.txt"
runat 2027-01-11T06:30:00Z "$tmp/vip3.txt" "$tmp/vip" "$tmp/vip3" || fail "the start 6 h back: $(tail -2 "$tmp/vip3")"
grep '"debug":"vip"' "$tmp/vip3" | tail -1 | grep -q '"sliverClaim":false' ||
  fail "a clock moved back opened the claim again: $(grep '"debug":"vip"' "$tmp/vip3" | tail -1)"

# 5. A reply bought for 20 diamonds in the chat of the player's own chapter 2, killed right after:
# the next start resumes at the chat, which starts over and takes the bought reply uncharged.
chat='Canvas/StoryPart/Scene/Talk/Message(Clone)/Talk/Phone/Chat'
{ printf '%s\ndebug "makeover chapter 2"\nseconds 1\nquit\n' "$prefix"; } >"$tmp/seed.txt"
run "$tmp/seed.txt" "$tmp/chat" "$tmp/chat0" || fail "chapter 1: $(tail -2 "$tmp/chat0")"
python3 - "$tmp/chat/save.db" <<'PY' || fail "could not leave the player in chapter 2's story"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
user = json.loads(db.execute("select value from settings where key='UserProxy'").fetchone()[0])
assert user["ChapterID"] == 2, user["ChapterID"]
user["status"] = 1
user["DiamondCount"] = 45
db.execute("update settings set value=? where key='UserProxy'", (json.dumps(user),))
db.commit()
PY
# From the chat's start to its paid reply, bought: $1 is how the chat is reached.
reply() {
  printf '%s\n' "$1"
  printf 'until %s/Select/Down 20\nseconds 0.3\ntap %s/Select/Down\nseconds 0.5\n' "$chat" "$chat"
  printf 'until %s/Select/Down 10\ntap %s/Select/Down\nseconds 0.5\n' "$chat" "$chat"
  printf 'until %s/Select/Choice/Up 10\nseconds 0.3\ntap %s/Select/Choice/Up\nseconds 0.4\n' "$chat" "$chat"
  printf 'until %s/Select/Down 10\nseconds 1\ndump-save\nscene\n' "$chat"
}
reply "$(sed -n '/^until-text "That night/,/^tap-text "Open chat"/p' "$data/scripts/phone_chapter2.txt" | grep -v '^screenshot\|^debug')" >"$tmp/chat1.txt"
run_killed "$tmp/chat1.txt" "$tmp/chat" "$tmp/chat1"
[ "$(field "$tmp/chat1" DiamondCount)" = 25 ] || fail "the reply did not cost 20 of 45 diamonds: $(field "$tmp/chat1" DiamondCount) $(tail -2 "$tmp/chat1" | cut -c1-300)"
for start in 1 2; do
  reply "$(printf 'until-text "Open chat" 90\nseconds 0.5\ntap-text "Open chat"')" >"$tmp/chat_again.txt"
  run_killed "$tmp/chat_again.txt" "$tmp/chat" "$tmp/chat_again$start"
  grep -q '"forms"' "$tmp/chat_again$start" || fail "start $start did not reach the chat again: $(tail -2 "$tmp/chat_again$start" | cut -c1-300)"
  [ "$(field "$tmp/chat_again$start" DiamondCount)" = 25 ] ||
    fail "start $start: the bought reply was charged again: $(field "$tmp/chat_again$start" DiamondCount)"
done
exit 0
