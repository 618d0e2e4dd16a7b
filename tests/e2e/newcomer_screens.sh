#!/usr/bin/env bash
# The screens a new player meets between the levels and on the phone, in a 450x975 window, each
# screenshotted: the board, the win (banner, reward, choice, the currency bar counting up), the
# get-life dialog in its three states with the home bar's unlimited heart, the buy-booster dialog,
# and the phone chat, its lock screen and the picture choice. Checks what a player sees there:
# the dim reaches the screen's corner while a dialog scales in, no bare tray band sits over the
# slot bar, no compliment shows behind the victory banner, and the bar counts the coins up
# while they land. NEWCOMER_SHOTS=DIR keeps the screenshots. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
shots=${NEWCOMER_SHOTS:-$tmp}
mkdir -p "$shots"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'
life='Framework/UIRoot/Dialog-0/RefillLiveDialog(Clone)'
# The average brightness of a box of a screenshot: FILE X Y W H.
bright() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
path, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
data = open(path, "rb").read()
pos, idat = 8, b""
while pos < len(data):
    n, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        ch = 4 if colour == 6 else 3
    elif kind == b"IDAT":
        idat += body
    pos += 12 + n
raw, stride = zlib.decompress(idat), width * ch
rows, prev = [], bytearray(stride)
for r in range(height):
    f, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - ch] if i >= ch else 0
        b, c = prev[i], prev[i - ch] if i >= ch else 0
        p = a + b - c
        pred = [0, a, b, (a + b) // 2,
                a if abs(p - a) <= abs(p - b) and abs(p - a) <= abs(p - c) else b if abs(p - b) <= abs(p - c) else c][f]
        line[i] = (line[i] + pred) & 255
    rows.append(line)
    prev = line
total = [sum(rows[j][i * ch + k] for k in range(3)) / 3 for j in range(y, y + h) for i in range(x, x + w)]
print(round(sum(total) / len(total)))
PY
}

# Home, then the get-life dialog while it scales in and in its three states.
{ printf '%s\nseconds 1\nscreenshot %s\n' "$prefix" "$shots/home.png"
  printf 'debug lives 2\ndebug form 10014\nseconds 0.1\nscreenshot %s\nseconds 1.5\nscreenshot %s\n' "$shots/life_opening.png" "$shots/life_not_full.png"
  printf 'tap %s/Panel/BtnClose\nseconds 1\ndebug lives unlimited 600\nseconds 1\nscreenshot %s\n' "$life" "$shots/home_unlimited.png"
  printf 'debug form 10014\nseconds 1.5\nscreenshot %s\ntap %s/Panel/BtnClose\nseconds 1\n' "$shots/life_unlimited.png" "$life"
  printf 'debug lives 5\nseconds 1\ndebug level 1\nseconds 6\nscreenshot %s\ndump-tree\ndebug board\n' "$shots/board.png"; } >"$tmp/a.txt"
run "$tmp/a.txt" "$tmp/save" "$tmp/out_a" || fail "home and lives: $(tail -2 "$tmp/out_a")"
home=$(bright "$shots/home.png" 0 0 40 40) opening=$(bright "$shots/life_opening.png" 0 0 40 40)
[ "$opening" -lt $((home * 3 / 4)) ] || fail "the screen's corner shows undimmed while the dialog scales in ($opening vs $home)"
grep '"tree"\|"scenes"' "$tmp/out_a" | tail -1 | grep -q '"TrayBack"' && fail "an empty tray's back shows over the slot bar"
board "$tmp/out_a" >"$tmp/board.json"
solve "$tmp/board.json" >"$tmp/win.taps" || fail "no winning order for level 1"

# The win: the banner, the reward, the choice, then the bar counting the coins up as they land.
{ printf 'until-text "Tasks" 90\ndebug level 1\nseconds 6\n'; cat "$tmp/win.taps"
  printf 'seconds 1\nscreenshot %s\ndump-tree\n' "$shots/win_banner.png"
  printf 'until %s 10\nseconds 1\nscreenshot %s\nseconds 3\nscreenshot %s\n' "$dialog" "$shots/win_reward.png" "$shots/win_choice.png"
  printf 'tap %s/Panel/SpinArea/BtnDouble\nseconds 1\ntap %s/Panel/ContinueArea/BtnBack\nseconds 0.1\n' "$dialog" "$dialog"
  printf 'dump-tree %s/Panel/LeftBar\nseconds 1\nscreenshot %s\ndump-tree %s/Panel/LeftBar\n' "$dialog" "$shots/win_counting.png" "$dialog"
  printf 'seconds 4\n'; } >"$tmp/b.txt"
run "$tmp/b.txt" "$tmp/save" "$tmp/out_b" || fail "the win: $(tail -2 "$tmp/out_b")"
grep '"scenes"' "$tmp/out_b" | head -1 | grep -q '"ComboEffect"' && fail "a compliment shows behind the victory banner"
python3 - "$tmp/out_b" <<'PY' || fail "the currency bar did not count up while the coins landed"
import json, sys
bars = [json.loads(l)["tree"] for l in open(sys.argv[1]) if l.startswith('{"path"') and "LeftBar" in l]
def coins(t):
    for c in t.get("children", []):
        if c["name"] == "CoinCurrentCell":
            return int(next(v["text"] for v in c["children"] if v["name"] == "Value"))
before, during = coins(bars[0]), coins(bars[1])
assert before < during < before + 200, (before, during)
PY

# The buy-booster dialog from a booster at zero.
{ printf 'until-text "Tasks" 90\ndebug level 2\nseconds 6\ndebug booster 0 0\ntap Canvas/TileHud/BottomBtns/Booster0\nseconds 1.5\nscreenshot %s\n' "$shots/buy_booster.png"; } >"$tmp/c.txt"
run "$tmp/c.txt" "$tmp/save" "$tmp/out_c" || fail "the buy-booster dialog: $(tail -2 "$tmp/out_c")"

# The phone: the lock screen, the chat at its end and the picture choice.
sed "s#SHOTS#$shots#g" "$data/scripts/phone_chapter2.txt" >"$tmp/phone.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save_phone" --script "$tmp/phone.txt" \
  >"$tmp/out_phone" 2>/dev/null || fail "chapter 2: $(tail -2 "$tmp/out_phone")"
for shot in home life_opening life_not_full home_unlimited life_unlimited board win_banner win_reward win_choice \
  win_counting buy_booster c2_message_receive c2_message_end c2_image_choice c2_image_chosen; do
  [ -s "$shots/$shot.png" ] || fail "no screenshot $shot"
done
echo ok
