#!/usr/bin/env bash
# Chapter 2's decoration tasks from the home page, as a player pays and plays them: the dinner
# steps (restaurant, roses, wine, candles), the manicure and the four pumpkin stages each open
# their dialog after payment, store the choice, play, show the feedback and hand back to the page;
# then chapter 3's sofa and the garden's click targets. Screenshots of each dialog.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dialog='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
forms='Framework/UIRoot/Dialog-0'
# Pays a task: $1 its name, $2 its cost (unique in its group: the pay button shows it).
pay() {
  printf 'until %s/BottomMainPanel/TaskBtn 10\nseconds 0.5\ntap %s/BottomMainPanel/TaskBtn\n' "$page" "$page"
  printf 'until-text "%s" 5\nseconds 2\ntap-text "%s"\n' "$1" "$2"
}
bubble() { printf 'until %s 10\nseconds 0.5\ntap %s/Catcher\nseconds 3\n' "$feedback" "$feedback"; }
look() {  # a look task: the skin view, its second look, confirm
  pay "$1" "$2"
  printf 'until %s/ChangeSkinView/CellContain/Cell1 6\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\nseconds 0.5\n' "$page" "$page"
  printf 'tap %s/ChangeSkinView/BtnConfirm\n' "$page"
  bubble
}
# A decoration task: $1 its name, $2 its cost, $3 its form, $4 a choice to tap (or -), $5 the
# confirm button, $6 the screenshot.
decorate() {
  pay "$1" "$2"
  printf 'until %s/%s 6\nseconds 0.8\n' "$forms" "$3"
  [ "$4" = - ] || printf 'tap %s/%s/%s\nseconds 0.5\n' "$forms" "$3" "$4"
  printf 'screenshot %s\ndump-tree %s/%s\ntap %s/%s/%s\nseconds 2.5\n' "$tmp/$6.png" "$forms" "$3" "$forms" "$3" "$5"
  # The dinner steps end with their celebration; the others with the task's feedback.
  case "$3" in BookDinnerDialog*) printf 'seconds 1.5\n' ;; *) bubble ;; esac
}
cell='BottomeBar/Container/CollectionCell(Clone)'
{ printf 'until-text "Tasks" 60\ndebug "makeover chapter 2"\ndebug "home coins 100000"\nseconds 1\n'
  look "Pick a shirt for Ethan" 500; look "Choose his trousers" 550; look "Polish his shoes" 450
  decorate "Book a restaurant" 600 'BookDinnerDialog(Clone)' "$cell" BottomeBar/ConfrimBtn dinner_restaurant
  decorate "Choose roses for the table" 420 'BookDinnerDialog(Clone)' - BottomeBar/ConfrimBtn dinner_roses
  decorate "Pick the wine" 480 'BookDinnerDialog(Clone)' "$cell" BottomeBar/ConfrimBtn dinner_wine
  decorate "Light the candles" 520 'BookDinnerDialog(Clone)' - BottomeBar/ConfrimBtn dinner_candles
  decorate "A neat manicure before dinner" 500 'NailArtDialog(Clone)' "$cell" ConfrimBtn nails
  decorate "Scrub the pumpkin for the porch" 500 'PumpkinDialogDialog(Clone)' - BottomeBar/ConfrimBtn pumpkin_clean
  decorate "Scoop out the pumpkin" 520 'PumpkinDialogDialog(Clone)' - BottomeBar/ConfrimBtn pumpkin_scoop
  decorate "Carve a face" 550 'PumpkinDialogDialog(Clone)' "$cell" BottomeBar/ConfrimBtn pumpkin_carve
  decorate "Light up the pumpkin" 580 'PumpkinDialogDialog(Clone)' - BottomeBar/ConfrimBtn pumpkin_light
  printf 'seconds 1\nscreenshot %s\ndump-save\n' "$tmp/home_after.png"; } >"$tmp/c2.txt"
# Chapter 3: the sofa (its second look) and the garden's four targets, tapped one by one.
click='SpecialClickTaskDialog(Clone)'
{ printf 'debug "makeover chapter 3"\nseconds 1\n'
  look "Paint the loft walls" 500; look "Lay a new floor" 550
  decorate "Choose a sofa for the loft" 600 'SpecialTaskCommonDialog(Clone)' "$cell" BottomeBar/ConfrimBtn sofa
  look "Hang a painting" 700
  pay "Tidy up the garden" 800
  printf 'until %s/%s 6\nseconds 0.8\nscreenshot %s\n' "$forms" "$click" "$tmp/garden.png"
  for _ in 1 2 3 4; do printf 'tap %s/%s/ClickGameObj(Clone)\nseconds 0.6\n' "$forms" "$click"; done
  printf 'seconds 0.4\nscreenshot %s\n' "$tmp/garden_tidy.png"
  # The chapter's last task: its end waits while the dialog and its bubble stand.
  printf 'until %s 10\nscene\nseconds 3\nscene\n' "$feedback"
  bubble
  printf 'seconds 2\nscene\ndump-save\n'; } >"$tmp/c3.txt"
mkdir -p "$tmp/save"
{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'seconds 1\n'; cat "$tmp/c2.txt" "$tmp/c3.txt"; } >"$tmp/run.txt"
[ -n "${KEEP_SHOTS:-}" ] && cp "$tmp/run.txt" "$KEEP_SHOTS/"
run "$tmp/run.txt" "$tmp/save" "$tmp/out" || fail "chapter 2's decoration tasks: $(tail -3 "$tmp/out")"
! grep -q '<NoKey>' "$tmp/out" || fail "a dialog shows a text without its dictionary entry"
state=$(grep '"UserProxy"' "$tmp/out" | tail -2 | head -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        c = user["CharactersDic"]["2"]
        print(c["RestaurantType"], c["DinnerScenesSkin"], c["DinnerRoseSkin"], c["DinnerWineSkin"], c["DinnerCandleSkin"],
              c["nailSkin"], c["pumkinShapeSkin"], c["pumkinLightSkin"], ",".join(c["needRemoveExtraSkinList"]),
              all(t in user["FinishTaskIDs"] for t in (203, 207, 208, 209, 213, 204, 210, 211, 212)))
')
[ "$state" = "2 scenes/scenes2-2 rose/rose2-1 wine/wine2-2 candle/candle2-1 nail/nail-02 face/face-02 light/light-02 task/task4-01dirty True" ] ||
  fail "the choices were not kept: $state"
loft=$(grep '"UserProxy"' "$tmp/out" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        c = user["CharactersDic"]["3"]
        print(",".join(c["cacheSpecialSpineSkinList"]), ",".join(c["cacheSpecialClickSpineSkinList"]), all(t in user["FinishTaskIDs"] for t in (301, 302)))
')
[ "$loft" = "sofa/sofa_leather garden/weed_1_gone,garden/weed_2_gone,garden/leaves_gone,garden/pot_filled True" ] ||
  fail "the loft's looks were not kept: $loft"
# The page is the same object (no scene change) while the bubble stands; the dialog closes with it.
grep '"forms"' "$tmp/out" | python3 -c '
import json, sys
r = [{f["id"]: f["serial"] for f in json.loads(l)["forms"]} for l in sys.stdin]
assert r[0].get(10000) == r[1].get(10000) and 10088 in r[1], "the chapter ended under the bubble: %s" % r
assert 10088 not in r[2], "the garden dialog stayed open: %s" % r[2]
' || fail "the garden's end"
for shot in sofa garden garden_tidy dinner_restaurant dinner_roses dinner_wine dinner_candles nails pumpkin_clean pumpkin_scoop pumpkin_carve pumpkin_light home_after; do
  [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"
done
[ -n "${KEEP_SHOTS:-}" ] && cp "$tmp"/*.png "$KEEP_SHOTS"/
echo "decoration tasks: $state; loft: $loft"
