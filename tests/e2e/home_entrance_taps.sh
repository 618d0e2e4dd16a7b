#!/usr/bin/env bash
# A level-46 player on the third day of play, with the season, the piggy bank, the streak, the spin,
# the sales, the endless treasure and the new player, story and special gifts running, taps the
# middle of each home entrance, as a finger would, at each phone shape: each opens its own screen
# (the spin is not caught by the season pass above it, the piggy bank not by the treasure, the gifts
# not by the dress-up buttons); the special gift's entrance, which opens nothing, takes its tap.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
python3 - "$bin" "$data" "$tmp" "$(dirname "$0")/../../scripts/layout-check" <<'PY' || fail "$(cat "$tmp/fault" 2>/dev/null)"
import importlib.machinery, json, os, shutil, sys, types
bin_, data, tmp, check = sys.argv[1:5]
loader = importlib.machinery.SourceFileLoader("layout_check", check)
lc = types.ModuleType("layout_check")
lc.__file__ = check
loader.exec_module(lc)
args = types.SimpleNamespace(bin=bin_, data=data)
page = "Framework/UIRoot/Default-0/MainPageUI(Clone)/"
# Each entrance and the form its tap opens.
ENTRANCES = [
    ("SettingBtn", "SettingUI"),
    ("ValueArea/LiveCurrentCell/BtnAdd", "RefillLiveDialog"),
    ("ValueArea/DiamondCurrentCell/BtnAdd", "ShopDialog"),
    ("ValueArea/CoinCurrentCell/BtnAdd", "ShopDialog"),
    ("IAPArea/BtnShop", "ShopDialog"),
    ("IAPArea/moneyBoxCell", "PiggyBankDialog"),
    ("IAPArea/EndlessTreasureCell/Btn", "EndlessTreasureDialog"),
    ("IAPArea/Offers/newPlayerGiftEntrance", "NewPlayerGiftDialog"),
    ("IAPArea/Offers/storyGiftEntrance", "CustomGiftDialog"),
    ("IAPArea/Offers/specialGiftEntrance", None),
    ("RightArea/TileThemeBtn", "TileThemeDialog"),
    ("RightArea/benefitBtn", "GlobalVIPClubDialog"),
    ("RightArea/btnWinStreak", "StreakWinDialog"),
    ("RightArea/SalesCell", "DiscountStoreDialog"),
    ("RightArea/LuckySpinEntry/Btn", "LuckySpinDialog"),
    ("RightArea/passEntry", "VelmoraSeasonUI"),
    ("BottomMainPanel/TaskBtn", "TaskDialog"),
]
faults = []
base = os.path.join(tmp, "base")
error = lc.first_day(args, base) or lc.seen_day(args, base)
if error:
    open(os.path.join(tmp, "fault"), "w").write(error)
    sys.exit(1)
for shape in lc.SHAPES:
    save = os.path.join(tmp, "save_" + shape)
    shutil.copytree(base, save)
    g = lc.run_home(args, save, shape)
    if g is None:
        faults.append("%s: the game did not reach home" % shape)
        continue
    for path, form in ENTRANCES:
        reply = g.send("buttons")
        if reply is None:
            faults.append("%s: the game stopped" % shape)
            break
        buttons = {b["path"]: b for r in reply for b in r.get("buttons", [])}
        before = {f["serial"] for f in reply[-1]["forms"]}
        b = buttons.get(page + path)
        if b is None:
            faults.append("%s %s: not shown" % (shape, path))
            continue
        if form is None:
            if not b["hit"]:
                faults.append("%s %s: its middle's tap goes elsewhere" % (shape, path))
            continue
        x, y, w, h = b["rect"]
        reply = g.send("tapxy %g %g" % (x + w / 2, y + h / 2), "seconds 1.5")
        if reply is None:
            faults.append("%s %s: the game stopped" % (shape, path))
            break
        opened = [f for f in reply[-1]["forms"] if f["serial"] not in before]
        names = [lc.asset(f) for f in opened]
        if form not in names:
            faults.append("%s %s: a tap on its middle opened %s, not %s" % (shape, path, names or "nothing", form))
        g.send(*['debug "form close %d"' % f["serial"] for f in opened] + ["seconds 1"])
    g.close()
if faults:
    open(os.path.join(tmp, "fault"), "w").write("\n".join(faults))
    sys.exit(1)
PY
exit 0
