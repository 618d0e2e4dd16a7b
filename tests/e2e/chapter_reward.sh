#!/usr/bin/env bash
# A new player finishes chapter 1's tasks one by one (a run each, the way a player comes back),
# the last one ending the chapter; back at home the task dialog hands over to the chapter reward:
# the gift box lands, opens on 300 diamonds and 20 minutes of unlimited lives, a tap pays them once
# (the worn task skins, shown while the wardrobe counts as open, fly to the wardrobe button) and the
# story's chapter 2 starts. Then kill -9 at moments around the reward's taps: a restart that
# finishes the reward ends with the same balances as the run that was never interrupted.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
tasks='Framework/UIRoot/Dialog-0/TaskDialog(Clone)'
feedback='Framework/UIRoot/Dialog-0/TaskFeedBack(Clone)'
reward='Framework/UIRoot/Dialog-0/ChapterFinishRewardDialog(Clone)'
# Diamonds, chapter, scene status, unlimited-lives seconds (0 when none run) and the owned
# wardrobe ids, from the last dump-save of an output file.
state() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
prefs, user, wardrobe = save.get("preferences", {}), None, None
for store in save.values():
    if isinstance(store, dict) and "UserProxy" in store:
        user = json.loads(store["UserProxy"])
        wardrobe = json.loads(store.get("WardrobeProxy", "{}"))
lives = prefs.get("kLiveNoConsumeCountDown", 0) if prefs.get("kLiveCountingDownType") == 2 else 0
owned = sorted(i["Id"] for i in wardrobe.get("unlockWardrobeList", []) if i["State"] == 1)
print(user["DiamondCount"], user["ChapterID"], user["status"], "lives" if 1000 < lives <= 1200 else "lives=%s" % lives,
      ",".join(map(str, owned)) or "-")
'
}
# One task of the open group: the task dialog's first row, and its look or its feedback.
task() {
  printf 'until-text "Tasks" 60\nseconds 1\ntap %s/BottomMainPanel/TaskBtn\nuntil-text "%s" 8\nseconds 0.8\n' "$page" "$1"
  printf 'tap %s/Panel/CellContain/Cell0/Button\n' "$tasks"
  case $2 in
    look) printf 'until %s/ChangeSkinView/CellContain/Cell1 8\nseconds 0.5\ntap %s/ChangeSkinView/CellContain/Cell1\n' "$page" "$page"
          printf 'seconds 1\ntap %s/ChangeSkinView/BtnConfirm\nuntil %s/Catcher 8\nseconds 1\ntap %s/Catcher\nseconds 2\n' "$page" "$feedback" "$feedback" ;;
    wash) printf 'until %s/Catcher 12\nseconds 1\ntap %s/Catcher\nseconds 2\n' "$feedback" "$feedback" ;;
    last) printf 'seconds 4\nscene\n' ;;
  esac
}
# The reward from the home page to the story; $1 "skins" shows the worn skins.
claim() {
  printf 'until-text "Tasks" 60\nseconds 1\n'
  [ "${1:-}" = skins ] && printf 'debug "home chapter-skins on"\n'
  printf 'tap %s/BottomMainPanel/TaskBtn\nuntil %s/Panel/TxtTapToOpen 6\nseconds 0.5\nscreenshot %s/box.png\n' "$page" "$reward" "$tmp"
  printf 'tap %s/Background\nseconds 1.2\nscreenshot %s/rewards.png\ntap %s/Background\n' "$reward" "$tmp" "$reward"
  if [ "${1:-}" = skins ]; then
    printf 'until %s/Panel2 6\nseconds 0.8\nscreenshot %s/skins.png\ntap %s/Background\nseconds 0.5\nscreenshot %s/skins_fly.png\n' \
      "$reward" "$tmp" "$reward" "$tmp"
  fi
  printf 'seconds 4\nscene\ndump-save\n'
  # Chapter 2's story opens.
  [ "${1:-}" = skins ] && printf 'until-text "That night, Mia could not sleep." 30\nscreenshot %s/chapter2.png\n' "$tmp"
}

{ grep -v '^scene$' "$data/scripts/demo.txt"; printf 'debug "home coins 5000"\nseconds 0.5\nquit\n'; } >"$tmp/boot.txt"
run "$tmp/boot.txt" "$tmp/save" "$tmp/out0" || fail "the first chapter's story: $(tail -3 "$tmp/out0")"
n=0
for t in "Choose a dress for the opening:look" "Pick a new hairstyle:look" "Wash off the tired look:wash" \
  "Find matching shoes:look" "Add a handbag:look" "Put on earrings:look" "Open the doors of Café Luna:last"; do
  n=$((n + 1))
  task "${t%:*}" "${t##*:}" >"$tmp/task$n.txt"
  run "$tmp/task$n.txt" "$tmp/save" "$tmp/outt$n" || fail "task ${t%:*}: $(tail -3 "$tmp/outt$n")"
done
grep -q '"procedure":"ProcedureChapterFinishScene"' "$tmp/outt7" || fail "the last task did not end the chapter: $(tail -1 "$tmp/outt7")"
cp -r "$tmp/save" "$tmp/base"

claim skins >"$tmp/claim.txt"
run "$tmp/claim.txt" "$tmp/save" "$tmp/out1" || fail "the reward run: $(tail -3 "$tmp/out1")"
grep -q '"procedure":"ProcedureStory"' "$tmp/out1" || fail "the reward did not lead into the story: $(grep procedure "$tmp/out1" | tail -1)"
worn=10102,10202,10402,10502,10602
paid=$(state "$tmp/out1")
case "$paid" in
  "300 2 1 lives "*) ;;
  *) fail "the reward was not paid once into chapter 2: $paid" ;;
esac
for id in ${worn//,/ }; do echo "$paid" | grep -q "$id" || fail "the worn skin $id is not in the wardrobe: $paid"; done
# The task dialog's hand-over photographed Mia for her wardrobe card, named by its character id.
python3 - "$tmp/save/HeroPicture" <<'EOS' || fail "no hero picture of Mia's wardrobe character: $(ls "$tmp/save/HeroPicture" 2>&1)"
import os, struct, sys
names = os.listdir(sys.argv[1])
head = open(os.path.join(sys.argv[1], "2003.png"), "rb").read(24)
w, h = struct.unpack(">II", head[16:24])
sys.exit(0 if names == ["2003.png"] and head[:8] == b"\x89PNG\r\n\x1a\n" and (w, h) == (473, 1024) else 1)
EOS
for shot in box rewards skins skins_fly chapter2; do [ -s "$tmp/$shot.png" ] || fail "no screenshot $shot"; done
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp"/*.png "$DRELK_KEEP_SHOTS"/

# Killed on the way, then started again: the reward, finished where it is still owed, pays once.
# The kills fall at shares of the time an uninterrupted reward run takes on this build (the
# sanitized one is several times slower), so that they land before, around and after the grant.
claim >"$tmp/claim2.txt"
printf 'seconds 6\nscene\ndump-save\n' >"$tmp/look.txt"
printf 'until-text "Tasks" 60\nseconds 1\ntap %s/BottomMainPanel/TaskBtn\nuntil %s/Panel/TxtTapToOpen 6\nseconds 0.5\ntap %s/Background\nseconds 4\nscene\ndump-save\n' \
  "$page" "$reward" "$reward" >"$tmp/resume.txt"
rm -rf "$tmp/k" && cp -r "$tmp/base" "$tmp/k"
started=$(date +%s.%N)
run "$tmp/claim2.txt" "$tmp/k" "$tmp/outk" || fail "the timed reward run: $(tail -3 "$tmp/outk")"
took=$(python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$started" "$(date +%s.%N)")
delays=$(python3 -c "import sys; t = float(sys.argv[1]); print(' '.join('%.2f' % (t * f) for f in (0.2, 0.3, 0.4, 0.5, 0.55, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.3)))" "$took")
granted_runs=0 before_runs=0
for delay in $delays; do
  rm -rf "$tmp/k" && cp -r "$tmp/base" "$tmp/k"
  "$bin" --headless --window 450x975 --data "$data" --save "$tmp/k" --script "$tmp/claim2.txt" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  run "$tmp/look.txt" "$tmp/k" "$tmp/outk" || fail "restart after a kill at $delay s: $(tail -3 "$tmp/outk")"
  killed=$(state "$tmp/outk")
  case "$killed" in 300*) granted_runs=$((granted_runs + 1)) ;; 0*) before_runs=$((before_runs + 1)) ;; esac
  # Still at home: the whole reward is owed, or (paid, not yet left) one tap leaves for the story.
  again=
  case "$killed" in "0 1 "*) again=$tmp/claim2.txt ;; "300 1 "*) again=$tmp/resume.txt ;; esac
  if [ -n "$again" ]; then
    run "$again" "$tmp/k" "$tmp/outk" || fail "the reward after a kill at $delay s: $(tail -3 "$tmp/outk")"
  fi
  left=$(state "$tmp/outk")
  [ -z "${DRELK_VERBOSE:-}" ] || echo "kill at $delay s: $killed -> $left"
  case "$left" in
    "300 2 1 lives "*) ;;
    *) fail "a kill at $delay s ($killed) ended with another balance: $left" ;;
  esac
  for id in ${worn//,/ }; do echo "$left" | grep -q "$id" || fail "a kill at $delay s lost the worn skin $id: $left"; done
done
# The kills must fall on both sides of the grant, or the check proves nothing.
[ "$granted_runs" -gt 0 ] && [ "$before_runs" -gt 0 ] || fail "the kills fell on one side only ($before_runs before, $granted_runs after)"
exit 0
