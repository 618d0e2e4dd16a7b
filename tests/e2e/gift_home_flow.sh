#!/usr/bin/env bash
# The home page's gift offers as a player meets them, billed in euros: winning level 6 lands home
# on level 7, the new player gift opens with its entrance at 48:00:00, its price is the store's
# local price, buying it shows the success dialog and the entrance is gone, also after a restart.
# At level 18 there is no sales entrance; at 19 the discount store opens once by itself and the
# sales entrance shows the first limited pack's discount, opens the store at its local price, and
# after that pack is bought offers the next one. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
[ -z "${KEEP:-}" ] || trap 'echo "kept $tmp"' EXIT
data=$(cd "$data" && pwd)
mkdir -p "$tmp/data/config"
for entry in "$data"/*; do [ "$(basename "$entry")" = config ] || ln -s "$entry" "$tmp/data/$(basename "$entry")"; done
for entry in "$data"/config/*; do [ "$(basename "$entry")" = services.json ] || ln -s "$entry" "$tmp/data/config/$(basename "$entry")"; done
python3 - "$data/config/services.json" "$tmp/data/config/services.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["store"]["currency"] = {"code": "EUR", "symbol": "€", "rate": 0.92, "decimals": 2, "symbolAfter": True, "decimalComma": True}
json.dump(d, open(sys.argv[2], "w"), ensure_ascii=False)
PY
run_data=$tmp/data
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialogs='Framework/UIRoot/Dialog-0'
success="$dialogs/LevelSuccessDialogExp(Clone)"
gift="$dialogs/NewPlayerGiftDialog(Clone)"
store="$dialogs/DiscountStoreDialog(Clone)"
paid="$dialogs/PurchaseSuccessDialogExp(Clone)"
shots=$tmp/shots
mkdir -p "$shots"
# The text of an object's child in the last tree report of an output file that holds it.
text_of() {
  grep '"tree"' "$1" | grep "\"name\":\"$2\"" | tail -1 | python3 -c '
import json, sys
def find(n, name):
    if n.get("name") == name:
        return n
    for c in n.get("children", []):
        r = find(c, name)
        if r:
            return r
r = find(json.loads(sys.stdin.readline())["tree"], sys.argv[1])
n = find(r, sys.argv[2]) if r else None
print(n.get("text", "") if n else "<none>")' "$2" "$3"
}
shown() { grep '"tree"' "$1" | tail -1 | grep -q "\"name\":\"$2\""; }

# Level 6 read and solved.
{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'debug level 6\nseconds 6\ndebug board\n'; } >"$tmp/read.txt"
run "$tmp/read.txt" "$tmp/save" "$tmp/out1" || fail "reading level 6: $(tail -2 "$tmp/out1")"
board "$tmp/out1" >"$tmp/board6.json"
solve "$tmp/board6.json" >"$tmp/win.taps" || fail "no winning order for level 6"

# Won, home on level 7: the gift opens and its entrance starts at 48 hours; bought at its price.
{ printf 'until-text "Tasks" 90\ndebug level 6\nseconds 6\n'; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\ntap %s/Panel/SpinArea/BtnNormal\nuntil %s/Panel/ContinueArea/BtnBack 8\nseconds 1\n' "$success" "$success" "$success"
  printf 'tap %s/Panel/ContinueArea/BtnBack\nuntil %s/BtnClose 15\ndump-tree %s/IAPArea\nseconds 1\n' "$success" "$gift" "$page"
  printf 'screenshot %s/new_player_gift.png\ndump-tree %s\n' "$shots" "$gift"
  printf 'tap %s/PanelRoot/NewPlayerGiftDlgPanel(Clone)/BtnBuy\nuntil %s/Panel/BtnGet 10\nseconds 1.5\n' "$gift" "$paid"
  printf 'screenshot %s/new_player_gift_bought.png\nscene\ntap %s/Panel/BtnGet\nseconds 3\ndump-tree %s/IAPArea\n' "$shots" "$paid" "$page"
  printf 'debug "vibe level 18"\ndebug gift\n'; } >"$tmp/win.txt"
run "$tmp/win.txt" "$tmp/save" "$tmp/out2" || fail "level 6 to the new player gift: $(tail -2 "$tmp/out2" | cut -c1-300)"
# The time left is shown in whole seconds cut down, so the first frame's tick already reads 47:59:59.
case "$(text_of "$tmp/out2" newPlayerGiftEntrance Label)" in
  48:00:00 | 47:59:59) ;;
  *) fail "the entrance did not start at 48 hours: $(grep '"tree"' "$tmp/out2" | grep newPlayerGiftEntrance | head -1)" ;;
esac
price=$(text_of "$tmp/out2" BtnBuy Price)
[ "$price" = "1,83 €" ] || fail "the gift is not sold at the local price 1,83 €: $price"
grep '"forms"' "$tmp/out2" | tail -1 | grep -q '"id":10073' || fail "no purchase success dialog"
grep '"tree"' "$tmp/out2" | tail -1 | grep -q newPlayerGiftEntrance && fail "the entrance stayed after the purchase"
grep '"debug":"gift"' "$tmp/out2" | grep -q '"newPlayer":{"cd":0.0,"shown":true}' || fail "the offer did not end: $(grep '"debug":"gift"' "$tmp/out2")"

# A restart at level 18: the offer stays ended, no sales entrance. Level 19 next time.
printf 'until-text "Tasks" 60\nseconds 2\nscene\ndump-tree %s/RightArea\ndump-tree %s/IAPArea\ndebug "vibe level 19"\n' "$page" "$page" >"$tmp/level18.txt"
run "$tmp/level18.txt" "$tmp/save" "$tmp/out3" || fail "level 18: $(tail -2 "$tmp/out3")"
grep '"forms"' "$tmp/out3" | tail -1 | grep -q 'NewPlayerGiftDialog\|DiscountStoreDialog' && fail "a gift opened at level 18 after the purchase"
shown "$tmp/out3" newPlayerGiftEntrance && fail "the bought gift's entrance is back after a restart"
grep '"tree"' "$tmp/out3" | grep '"path":"[^"]*RightArea"' | grep -q SalesCell && fail "a sales entrance at level 18"

# Level 19: the store opens by itself once; then the entrance, its discount, and the store from it.
{ printf 'until %s/BtnClose 60\nseconds 1\ntap %s/BtnClose\nseconds 1\ndump-tree %s/RightArea\n' "$store" "$store" "$page"
  printf 'screenshot %s/sales_entrance.png\ntap %s/RightArea/SalesCell\nuntil %s/BtnClose 5\nseconds 1\nscene\n' "$shots" "$page" "$store"
  printf 'screenshot %s/discount_store.png\ndump-tree %s\n' "$shots" "$store"
  printf 'tap %s/PanelRoot/DiscountStoreDlgPanel(Clone)/BtnBuy\nuntil %s/Panel/BtnGet 10\nseconds 1\ntap %s/Panel/BtnGet\nseconds 3\n' "$store" "$paid" "$paid"
  printf 'dump-tree %s/RightArea\n' "$page"; } >"$tmp/level19.txt"
run "$tmp/level19.txt" "$tmp/save" "$tmp/out4" || fail "level 19: $(tail -2 "$tmp/out4" | cut -c1-300)"
[ "$(text_of "$tmp/out4" SalesCell OffText | head -1)" != "<none>" ] || fail "no sales entrance at level 19"
first=$(grep '"tree"' "$tmp/out4" | grep '"path":"[^"]*RightArea"' | head -1 | python3 -c '
import json, sys
def find(n, name):
    if n.get("name") == name: return n
    for c in n.get("children", []):
        r = find(c, name)
        if r: return r
n = find(json.loads(sys.stdin.readline())["tree"], "OffText")
print(n.get("text") if n else "<none>")')
[ "$first" = "-70%" ] || fail "the sales entrance does not show the first pack's -70%: $first"
grep '"forms"' "$tmp/out4" | tail -1 | grep -q '"id":10072' || fail "the sales entrance did not open the discount store"
[ "$(text_of "$tmp/out4" BtnBuy Price)" = "0,91 €" ] || fail "the store's pack is not at its local price: $(text_of "$tmp/out4" BtnBuy Price)"
[ "$(text_of "$tmp/out4" SalesCell OffText)" = "-50%" ] ||
  fail "after the first pack the entrance does not offer the next one: $(text_of "$tmp/out4" SalesCell OffText)"
for shot in new_player_gift new_player_gift_bought sales_entrance discount_store; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shot"
done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$shots"/*.png "$DRELK_KEEP_SHOTS"/
exit 0
