#!/usr/bin/env bash
# The shop from the home page, as a player uses it: the free diamonds of the day (100, no ad the
# first time, then a pause on the grey button), the smallest diamond pack bought at its local price
# (60 and the first-purchase 60, shown by the success dialog; its bonus badge gone after), a
# cancelled purchase that shows the failed notice and grants nothing, the close, and the top bar's
# add buttons, which open it again. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
shop='Framework/UIRoot/Dialog-0/ShopDialog(Clone)'
gems="$shop/Scroll/Viewport/Content/Title2/Gems"
failed='Framework/UIRoot/Dialog-0/PurchaseFailedDialog(Clone)'

diamonds() { grep '"preferences"' "$1" | sed -n "$2p" | grep -o 'DiamondCount[^0-9]*[0-9]*' | grep -o '[0-9]*$'; }

{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'seconds 1\ndump-save\ntap %s/IAPArea/BtnShop\nuntil %s 5\nseconds 1\nscreenshot %s\n' "$page" "$shop" "$tmp/shop.png"
  printf 'tap %s/Free/AdButton\nseconds 1\ntapxy 225 600\nseconds 3\ndump-save\n' "$gems"
  printf 'dump-tree %s/Free\nscreenshot %s\n' "$gems" "$tmp/claimed.png"
  printf 'tap %s/Gem0/BtnBuy\nuntil-text "Collect" 8\nseconds 1\nscreenshot %s\ntap-text "Collect"\nseconds 3\n' "$gems" "$tmp/bought.png"
  printf 'dump-save\ndump-tree %s/Gem0/Give\nscreenshot %s\n' "$gems" "$tmp/collected.png"
  printf 'debug "store cancel"\ntap %s/Gem0/BtnBuy\nseconds 4\nscene\nscreenshot %s\ndump-save\n' "$gems" "$tmp/cancel.png"
  printf 'tap %s/Panel/BtnOk\nseconds 1\ntap %s/Top/BtnClose\nseconds 1\nscene\n' "$failed" "$shop"
  # The top bar's add buttons lead there too.
  for cell in DiamondCurrentCell CoinCurrentCell; do
    printf 'tap %s/ValueArea/%s/BtnAdd\nuntil %s 3\nseconds 1\ntap %s/Top/BtnClose\nseconds 1\n' "$page" "$cell" "$shop" "$shop"
  done
  printf 'screenshot %s\nquit\n' "$tmp/home.png"; } >"$tmp/run.txt"
run "$tmp/run.txt" "$tmp/save" "$tmp/out" || fail "the shop run: $(tail -2 "$tmp/out")"

start=$(diamonds "$tmp/out" 1)
[ -n "$start" ] || fail "no diamonds in the first save"
[ "$(diamonds "$tmp/out" 2)" = $((start + 100)) ] || fail "the free claim: $start became $(diamonds "$tmp/out" 2)"
grep '"preferences"' "$tmp/out" | sed -n 2p | grep -q 'SHOP_Ad_INFO[^}]*count[^0-9]*1' || fail "the claim was not counted"
grep '"tree"' "$tmp/out" | sed -n 1p | grep -q '"name":"GrayAdButton"' || fail "no pause after the claim"
grep '"tree"' "$tmp/out" | sed -n 1p | grep -Eq '"text":"(600|599|598|597|596)s"' || fail "the pause: $(grep '"tree"' "$tmp/out" | sed -n 1p)"
[ "$(diamonds "$tmp/out" 3)" = $((start + 220)) ] || fail "the smallest pack: $(diamonds "$tmp/out" 3), not $((start + 220))"
grep '"tree"' "$tmp/out" | sed -n 2p | grep -q '"tree":{}' || fail "the bonus badge stayed: $(grep '"tree"' "$tmp/out" | sed -n 2p)"
grep '"forms"' "$tmp/out" | sed -n 1p | grep -q '"id":10160' || fail "a cancel showed no notice: $(grep '"forms"' "$tmp/out" | sed -n 1p)"
[ "$(diamonds "$tmp/out" 4)" = $((start + 220)) ] || fail "a cancel granted something"
grep '"forms"' "$tmp/out" | sed -n 2p | grep -q '"id":10154' && fail "the shop did not close"
for shot in shop claimed bought collected cancel home; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
