#!/usr/bin/env bash
# The settings dialog as a player uses it: music and sound muted from it are silent in what SDL's
# file-writing audio driver writes; each of the 15 languages is picked from its panel and the
# settings and language screens are shot with no missing text logged; the app in the background
# has its notifications pending and back in front none; and beside drelk-server the player signs
# in from it, deletes the account and lands on the launch page with nothing of the old player.
# $1: the drelk binary, $2: the data folder. DRELK_SHOTS=DIR keeps the screenshots.
. "$(dirname "$0")/../support/e2e.sh" "$@"
. "$(dirname "$0")/../support/e2e_server.sh"
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
dlg='Framework/UIRoot/Dialog-0/SettingUI(Clone)/Panel'
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
printf '%s\nuntil-text "Level 1" 5\n' "$prefix" >"$tmp/new.txt"
run "$tmp/new.txt" "$tmp/save" "$tmp/out0" || fail "a new player: $(tail -2 "$tmp/out0")"
cp -r "$tmp/save" "$tmp/save_online"

# Every language in turn, from the settings dialog; back home each time (the scene reloads).
{ printf 'until %s/SettingBtn 60\nseconds 2\n' "$page"
  for i in $(seq 0 14); do
    printf 'tap %s/SettingBtn\nuntil %s/SettingPanel/BtnLanguage 5\nseconds 1\n' "$page" "$dlg"
    printf 'tap %s/SettingPanel/BtnLanguage\nseconds 1\ntap %s/LanguagePanel/Grid/%s\nseconds 3\n' "$dlg" "$dlg" "$i"
    printf 'until %s/SettingBtn 20\nseconds 1\ntap %s/SettingBtn\nuntil %s/SettingPanel/BtnLanguage 5\nseconds 1\n' "$page" "$page" "$dlg"
    printf 'screenshot %s/settings_%s.png\ntap %s/SettingPanel/BtnLanguage\nseconds 1\n' "$tmp" "$i" "$dlg"
    printf 'screenshot %s/language_%s.png\ntap %s/BtnClose\nseconds 1\ndump-save\n' "$tmp" "$i" "$dlg"
  done
  printf 'background\nresume\nquit\n'; } >"$tmp/languages.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --script "$tmp/languages.txt" \
  --log "$tmp/languages.log" >"$tmp/out1" 2>/dev/null || fail "the languages run: $(tail -2 "$tmp/out1")"
grep -q "NoKey" "$tmp/languages.log" && fail "a missing text: $(grep -m1 NoKey "$tmp/languages.log")"
python3 - "$tmp/out1" <<'PY' || fail "the languages were not saved in turn"
import json, sys
want = ["English", "German", "French", "Russian", "Japanese", "Korean", "Spanish", "PortuguesePortugal",
        "Indonesian", "Vietnamese", "Turkish", "Italian", "Thai", "ChineseTraditional", "ChineseSimplified"]
saved = [json.loads(l)["settings"].get("Setting.Language") for l in open(sys.argv[1]) if l.startswith('{"preferences"') or '"settings"' in l]
saved = [s for s in saved if s]
sys.exit(0 if saved == want else print(saved) or 1)
PY
for i in $(seq 0 14); do [ -s "$tmp/settings_$i.png" ] && [ -s "$tmp/language_$i.png" ] || fail "no screenshots of language $i"; done
grep -q '"background":true,"notifications":0' "$tmp/out1" && fail "nothing was scheduled in the background"
grep '"background":true' "$tmp/out1" | grep -q '"notifications":[1-9]' || fail "no notification pending: $(grep background "$tmp/out1")"
grep -q '"notifications":0,"resume":true' "$tmp/out1" || fail "notifications still pending after the resume"
[ -z "${DRELK_SHOTS:-}" ] || cp "$tmp"/settings_*.png "$tmp"/language_*.png "$DRELK_SHOTS"/

# Sound and music muted from the dialog: after the taps, what the audio driver writes is silence.
if command -v xvfb-run >/dev/null; then
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/sound.raw" ASAN_OPTIONS=detect_leaks=0 python3 - "$tmp/sound.raw" \
    xvfb-run -a "$bin" --window 450x975 --data "$data" --save "$tmp/save" --script - >"$tmp/out2" <<'PY' ||
import array, os, subprocess, sys
raw = sys.argv[1]
game = subprocess.Popen(sys.argv[2:], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
page = "Framework/UIRoot/Default-0/MainPageUI(Clone)"
dlg = "Framework/UIRoot/Dialog-0/SettingUI(Clone)/Panel/SettingPanel"
# Sends the commands and waits for them: a "scene" report after them says they have run.
def send(*lines):
    for line in lines + ("scene",):
        game.stdin.write(line + "\n")
    game.stdin.flush()
    for reply in game.stdout:
        if reply.startswith("error"):
            print("the game stopped: " + reply.strip()); game.kill(); sys.exit(1)
        if reply.startswith('{"active"'):
            return
    print("the game ended"); sys.exit(1)
# The mixer writes signed 16-bit stereo.
def loudest(start):
    data = open(raw, "rb").read()[start:]
    samples = array.array("h")
    samples.frombytes(data[: len(data) - len(data) % 2])
    return max((abs(s) for s in samples), default=0), len(data)
send("until " + page + "/SettingBtn 60", "seconds 4")
heard, _ = loudest(0)
send("tap " + page + "/SettingBtn", "until " + dlg + "/Music/Toggle 5", "seconds 1",
     "tap " + dlg + "/Music/Toggle", "tap " + dlg + "/Sound/Toggle", "seconds 1")
start = os.path.getsize(raw)
send("seconds 4")
after, written = loudest(start)
game.stdin.write("quit\n")
game.stdin.flush()
game.wait()
print(f"loudest before the mute {heard}, after it {after}, over {written} bytes")
sys.exit(0 if heard > 0 and after == 0 and written > 0 else 1)
PY
  fail "muted music was heard: $(tail -2 "$tmp/out2")"
fi

# Beside drelk-server: sign in from the dialog, delete the account, start again from nothing.
start_server
{ printf 'until %s/SettingBtn 60\nseconds 2\ntap %s/SettingBtn\nuntil %s/SettingPanel/Account/SignInCell 5\nseconds 1\n' "$page" "$page" "$dlg"
  printf 'tap %s/SettingPanel/Account/SignInCell\nseconds 1\nnet-idle 20\nseconds 1\nuntil %s/SettingPanel/Account/BtnDeleteAccount 10\n' "$dlg" "$dlg"
  printf 'dump-save\ntap %s/SettingPanel/Account/BtnDeleteAccount\n' "$dlg"
  tips='Framework/UIRoot/Dialog-0/CloseAccountTipDialog(Clone)/Panel'
  printf 'until %s/BtnCheck 5\nseconds 1\ntap %s/BtnCheck\ntap %s/BtnDelete\nseconds 1\nnet-idle 20\n' "$tips" "$tips" "$tips"
  done='Framework/UIRoot/Dialog-0/CloseAccountSuccessDialog(Clone)/Panel/BtnGotIt'
  printf 'until %s 10\nseconds 1\ntap %s\nseconds 2\nscene\ndump-save\nquit\n' "$done" "$done"; } >"$tmp/delete.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save_online" --server "$url" --script "$tmp/delete.txt" \
  >"$tmp/out3" 2>/dev/null || fail "signing in and deleting: $(tail -2 "$tmp/out3")"
grep -q 'POST /a/gb/open/user/unsubscribe -> 200' "$tmp/server.log" || fail "no deletion reached the server"
grep '"forms"' "$tmp/out3" | tail -1 | grep -q 'UILaunchPage' || fail "not on the launch page: $(grep '"forms"' "$tmp/out3" | tail -1)"
python3 - "$tmp/out3" <<'PY' || fail "the old player is still in the save"
import json, sys
dumps = [json.loads(l) for l in open(sys.argv[1]) if '"settings"' in l]
before, after = dumps[0], dumps[-1]
user = json.loads(before["settings"]["UserProxy"]) if isinstance(before["settings"]["UserProxy"], str) else before["settings"]["UserProxy"]
assert user.get("loginUserID"), "never signed in"
assert user["loginUserID"] not in json.dumps(after), "the account id is kept"
kept = [k for k in before.get("preferences", {}) if k in after.get("preferences", {}) and k.startswith("LOCAL_NOTI")]
assert not kept, "preferences of the old player are kept: %s" % kept
PY
[ -f "$tmp/save_online/auth_token" ] && fail "the session token is kept"
exit 0
