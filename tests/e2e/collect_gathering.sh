#!/usr/bin/env bash
# The lucky gathering on a moved clock, one save: a player at level 30 taps the home collect
# button, which opens the first phase and its dialog; its play button starts the level, whose
# golden tiles bring the tip once. The level is won: the collect bar fills past its first step and
# the popup shows the step's reward, paid with the win. Killed right after the claim (the save
# never closed), the next start has it once; the button then opens the reward list. Five days on,
# the next start ends the phase: its over dialog shows, then the gathering dialog of the new phase.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
export TZ=America/New_York
# Failing, the screenshots so far are kept where COLLECT_SHOTS names.
fail() {
  [ -n "${COLLECT_SHOTS:-}" ] && cp "$tmp"/*.png "$COLLECT_SHOTS"/ 2>/dev/null
  echo "FAIL: $*"
  exit 1
}
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
collect() {
  grep '"debug":"collect"' "$1" | tail -1 | python3 -c "import json,sys; print(json.load(sys.stdin)['reply']['$2'])"
}

printf '%s\nseconds 2\ndebug lucky level 30\ndebug collect\n' "$prefix" >"$tmp/first.txt"
"$bin" --headless --window 450x975 --data "$data" --save "$tmp/save" --clock 2026-05-04T14:00:00Z \
  --script "$tmp/first.txt" >"$tmp/out1" 2>/dev/null || fail "first start: $(tail -2 "$tmp/out1")"
[ "$(collect "$tmp/out1" phase)" = 0 ] || fail "a phase opened before the first tap: $(grep collect "$tmp/out1")"
[ "$(collect "$tmp/out1" hasCollect)" = True ] || fail "level 30 lays no collect tiles: $(grep collect "$tmp/out1")"

# A session read line by line: the game at a clock, the home arrival's dialogs closed, the board
# solved as it is dealt.
cat >"$tmp/session.py" <<'PY'
import glob, json, os, shutil, subprocess, sys
bin_, data, tmp = os.environ["BIN"], os.environ["DATA"], os.environ["TMP"]
dialog = "Framework/UIRoot/Dialog-0/"
closers = {10072: "DiscountStoreDialog(Clone)/BtnClose", 10034: "NewPlayerGiftDialog(Clone)/BtnClose",
           10107: "VelmoraSeasonOpenOverDialog(Clone)/Panel/BtnClose",
           10192: "CoinRushStartDialog(Clone)/CoinRushStartPanel(Clone)/CloseButton",
           10195: "EndlessTreasureDialog(Clone)/Panel/BtnClose"}

class Session:
    def __init__(self, clock, name):
        self.out = open("%s/%s" % (tmp, name), "w")
        self.game = subprocess.Popen([bin_, "--headless", "--window", "450x975", "--data", data, "--save",
                                      tmp + "/save", "--clock", clock, "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                     text=True)
    def stop(self, why):
        print(why, flush=True)
        self.game.kill()
        sys.exit(1)
    def send(self, *lines):
        for line in lines:
            self.game.stdin.write(line + "\n")
        self.game.stdin.flush()
    def reply(self, kind, *lines):
        self.send(*lines)
        for line in self.game.stdout:
            self.out.write(line)
            self.out.flush()
            if line.startswith("error"):
                self.stop("the game stopped: " + line.strip())
            if kind in line:
                return json.loads(line)
        self.stop("the game ended before " + kind)
    def debug(self, what):
        return self.reply('"debug":"%s' % what.split()[0], "debug " + what)["reply"]
    def forms(self):
        return [f["id"] for f in self.reply('"forms"', "scene")["forms"]]
    def wait_form(self, form, seconds=15):
        for _ in range(int(seconds * 2)):
            if form in self.forms():
                return
            self.send("seconds 0.5")
        self.stop("form %d did not open" % form)
    def home(self, keep=()):
        self.reply('"forms"', 'until-text "Tasks" 90', "seconds 3", "scene")
        for _ in range(8):
            top = [i for i in self.forms() if i in closers and i not in keep]
            if not top:
                return
            self.send("tap %s%s" % (dialog, closers[top[0]]), "seconds 1.5")
        self.stop("the home dialogs did not close")
    def shot(self, name):
        self.send("screenshot %s/%s.png" % (tmp, name))
    def win(self):
        b = self.debug("board")
        tiles = b["tiles"] + [dict(t, layer=None) for t in b.get("trayTiles", [])]
        slots = b.get("slots", 7)
        def covered(i, left):
            t = tiles[i]
            if t["layer"] is None:
                return False
            return any(tiles[j]["layer"] is not None and tiles[j]["layer"] > t["layer"]
                       and abs(tiles[j]["x"] - t["x"]) <= 50 and abs(tiles[j]["z"] - t["z"]) <= 50 for j in left)
        def solve(left, bar, path):
            if not left and not bar:
                return path
            # Golden tiles first while they are whole: each cleared one counts.
            for i in sorted(left, key=lambda i: (-bar.count(tiles[i]["face"]), not tiles[i].get("gold"))):
                if covered(i, left):
                    continue
                f = tiles[i]["face"]
                nb = bar + [f]
                if nb.count(f) == 3:
                    nb = [x for x in nb if x != f]
                if len(nb) >= slots:
                    continue
                r = solve(left - {i}, nb, path + [i])
                if r is not None:
                    return r
            return None
        sys.setrecursionlimit(10000)
        order = solve(frozenset(range(len(tiles))), list(b.get("bar", [])), [])
        if order is None:
            self.stop("no winning order")
        for i in order:
            self.send("tapxy %d %d" % tuple(tiles[i]["screen"]), "seconds 0.6")
    def kill(self):
        self.forms()
        self.game.kill()  # -9: the save is never closed
        self.game.wait()
    def quit(self):
        self.send("quit")
        self.game.stdin.close()
        if self.game.wait() != 0:
            self.stop("the game did not end cleanly")
PY
session() { BIN=$bin DATA=$data TMP=$tmp PYTHONPATH=$tmp python3 -; }

# The button opens phase 1; play; the tip over the board; a win past step 1; the bar, the popup,
# the claim; killed at once.
session <<'PY' || fail "the gathering level: $(tail -2 "$tmp/out2" | cut -c1-400)"
import json
from session import Session, dialog
s = Session("2026-05-04T15:00:00Z", "out2")
s.home()
s.send("tap HomeBgCanvas/CollectBtn", "until %sLuckyGatheringDialog(Clone) 10" % dialog, "seconds 1")
s.shot("gathering")
if s.debug("collect")["phase"] != 1:
    s.stop("the button did not open phase 1")
s.send("tap %sLuckyGatheringDialog(Clone)/Panel/BtnPlay" % dialog, "seconds 6")
s.wait_form(10179)
s.send("seconds 1")
s.shot("tip")
s.send("tap %sLuckyGatheringTipsDialog(Clone)/TapToContinue" % dialog, "seconds 1")
c = s.debug("collect")
board = s.debug("board")
if board["state"] != "playing" or board["collectMax"] < 6:
    s.stop("not a board of golden tiles: %s %s" % (board["state"], board["collectMax"]))
# One short of the first step's end: the win passes it.
s.send("debug collect fish 1 %d" % (c["need"] - 1))
s.win()
success = dialog + "LevelSuccessDialogExp(Clone)"
# The plain reward taken, the activity bar plays: the golden tiles fly in and the bar fills.
s.send("until %s/Panel/SpinArea/BtnNormal 15" % success, "seconds 1", "tap %s/Panel/SpinArea/BtnNormal" % success,
       "seconds 2.2")
s.shot("bar")
s.wait_form(10073, 20)
s.send("seconds 1")
s.shot("popup")
won = s.debug("collect")
if won["step"] != 2:
    s.stop("the win did not pass step 1: %s" % won)
s.send("tap %sPurchaseSuccessDialogExp(Clone)/Panel/BtnGet" % dialog, "seconds 3")
s.shot("after")
claimed = s.debug("collect")
if claimed["coins"] != won["coins"]:
    s.stop("the claim paid the step again: %s then %s" % (won, claimed))
json.dump(won, open(s.out.name + ".won", "w"))
s.kill()
PY
won() { python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['$1'])" "$tmp/out2.won"; }

# Back after the kill: the step paid once, its count kept; the button opens the reward list.
session <<'PY' || fail "back after the kill: $(tail -2 "$tmp/out3" | cut -c1-400)"
from session import Session, dialog
s = Session("2026-05-04T16:00:00Z", "out3")
s.home()
s.debug("collect")
s.send("tap HomeBgCanvas/CollectBtn", "until %sLuckyGatheringRewardDialog(Clone) 10" % dialog, "seconds 1.5")
s.shot("rewards")
s.quit()
PY
[ "$(collect "$tmp/out3" step)" = 2 ] || fail "the step is lost after the kill: $(grep collect "$tmp/out3")"
[ "$(collect "$tmp/out3" stepNum)" = "$(won stepNum)" ] || fail "the count moved after the kill: $(grep collect "$tmp/out3")"
# The win's own coins, still owed when the game was killed, come with the start; the step's 100
# never again.
moved=$(($(collect "$tmp/out3" coins) - $(won coins)))
[ "$moved" = 0 ] || [ "$moved" = 200 ] || fail "the coins moved by $moved after the kill"

# Five days on: the next start ends the phase; its over dialog, then the new phase's dialog.
session <<'PY' || fail "five days on: $(tail -2 "$tmp/out4" | cut -c1-400)"
from session import Session, dialog
s = Session("2026-05-09T16:00:00Z", "out4")
s.home(keep=())
s.wait_form(10181)
s.send("seconds 1.5")
s.shot("over")
s.debug("collect")
s.send("tap %sLuckyGatheringOverDialog(Clone)/Panel/BtnClose" % dialog)
s.wait_form(10177)
s.quit()
PY
[ "$(collect "$tmp/out4" phase)" = 2 ] || fail "no new phase five days on: $(grep collect "$tmp/out4")"
[ "$(collect "$tmp/out4" over)" = False ] || fail "the over dialog did not clear its flag: $(grep collect "$tmp/out4")"
[ "$(collect "$tmp/out4" overStep)" = 2 ] || fail "the over dialog's step is not the ended phase's: $(grep collect "$tmp/out4")"
for p in gathering tip bar popup rewards over; do [ -s "$tmp/$p.png" ] || fail "no screenshot $p"; done
[ -n "${COLLECT_SHOTS:-}" ] && cp "$tmp"/*.png "$COLLECT_SHOTS"/
echo "PASS: collect_gathering"
