#!/usr/bin/env bash
# Ads on the local stand-in, as a player past level 31 meets them: the banner shows in the level; the
# success dialog's double reward watched to its end pays once, also when the game is killed right
# after the reward; past the cool-downs a win and "next" open the first-interstitial guide, whose
# close plays the interstitial screen; buying remove-ads from the guide hides the banner at once
# and no interstitial follows. Each run is a new player who reads the first chapter and then plays
# levels 32 and 33 (the success dialog's "next" after 32 loads the banner; 30 and 31 have no "next").
# The tile collect phase is ended first: its golden tiles and their tip are not what this plays.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'
guide='Framework/UIRoot/Dialog-0/FirstInterAdGuideDialog(Clone)/Panel'
offer='Framework/UIRoot/Dialog-0/RemoveADSOfferDialog(Clone)/Panel'
screen='LocalAdScreen/Panel'
banner='LocalAdScreen/Banner'
shots=${DRELK_E2E_SHOTS:-$tmp}
# Level 32 won, "next" to level 33 with its banner: the same commands give the same boards, so
# each board is read by a run that goes the same way.
to33start() {
  printf '%s\ndebug collect end\ndebug level 32\nseconds 6\n' "$prefix"; cat "$tmp/win32.taps"
  printf 'until %s 10\nseconds 4\ntap %s/Panel/SpinArea/BtnNormal\nuntil %s/Panel/ContinueArea/BtnNext 20\nseconds 1\n' \
    "$dialog" "$dialog" "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnNext\nseconds 8\n' "$dialog"
}
# The taps that win the board of the last report of a run of script $1.
taps() {
  run "$1" "$tmp/probe" "$tmp/b.out" || fail "reading a board: $(tail -2 "$tmp/b.out")"
  rm -rf "$tmp/probe"
  board "$tmp/b.out" >"$tmp/b.json" && solve "$tmp/b.json" || fail "no winning order: $(cat "$tmp/b.json" | head -c 200)"
}
printf '%s\ndebug collect end\ndebug level 32\nseconds 6\ndebug board\n' "$prefix" >"$tmp/b32.txt"
taps "$tmp/b32.txt" >"$tmp/win32.taps" || { cat "$tmp/win32.taps"; exit 1; }
{ to33start; printf 'debug board\n'; } >"$tmp/b33.txt"
taps "$tmp/b33.txt" >"$tmp/win33.taps" || { cat "$tmp/win33.taps"; exit 1; }
# Then level 33 with its banner, won.
to33() {
  to33start
  printf 'until %s 5\nscreenshot %s/banner.png\n' "$banner" "$shots"; cat "$tmp/win33.taps"
  printf 'until %s 10\nseconds 4\n' "$dialog"
}
# The saved player's diamonds and whether the show record is open, from the last dump-save.
saved() {
  grep '"preferences"' "$1" | tail -1 | python3 -c '
import json, sys
save = json.load(sys.stdin)
user, show = None, False
for store in save.values():
    if isinstance(store, dict):
        if "UserProxy" in store:
            user = store["UserProxy"]
            user = json.loads(user) if isinstance(user, str) else user
        if "AdPersistenceInfo" in store:
            show = json.loads(store["AdPersistenceInfo"]).get("show", False)
print(user["DiamondCount"], "open" if show else "closed")
'
}

# The double reward's ad watched to its reward, then a kill; the diamonds are paid once.
{ to33; printf 'dump-save\nscene\ntap %s/Panel/SpinArea/BtnDouble\nuntil %s 5\nseconds 5\n' "$dialog" "$screen"
  printf 'screenshot %s/rewarded.png\nseconds 11.5\nscene\n' "$shots"; } >"$tmp/ad.txt"
run_killed "$tmp/ad.txt" "$tmp/save" "$tmp/out1"
[ "$(grep -c '"forms"' "$tmp/out1")" -ge 2 ] || fail "the banner, the win or the ad did not come: $(tail -3 "$tmp/out1")"
read -r before _ <<<"$(saved "$tmp/out1")"
printf 'until-text "Tasks" 90\nseconds 3\ndump-save\n' >"$tmp/again.txt"
run "$tmp/again.txt" "$tmp/save" "$tmp/out2" || fail "starting again after the kill: $(tail -2 "$tmp/out2")"
read -r after record <<<"$(saved "$tmp/out2")"
[ "$record" = closed ] || fail "the reward's show record is still open after the kill"
[ "$after" -gt "$before" ] || fail "the double reward was not paid: $before -> $after"
run "$tmp/again.txt" "$tmp/save" "$tmp/out3" || fail "a second start: $(tail -2 "$tmp/out3")"
read -r again _ <<<"$(saved "$tmp/out3")"
[ "$again" = "$after" ] || fail "the reward was paid again at a second start: $after -> $again"

# "Next" after level 31: the guide opens; its close plays the interstitial screen.
{ to33; printf 'tap %s/Panel/SpinArea/BtnNormal\nuntil %s/Panel/ContinueArea/BtnNext 20\nseconds 1\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnNext\nuntil %s 10\nseconds 5\nscreenshot %s/guide.png\n' "$dialog" "$guide" "$shots"
  printf 'tap %s/BtnLater\nuntil %s 5\nseconds 1\nscreenshot %s/inter.png\n' "$guide" "$screen" "$shots"; } >"$tmp/inter.txt"
run "$tmp/inter.txt" "$tmp/save2" "$tmp/out4" || fail "the first interstitial: $(tail -3 "$tmp/out4")"

# The same, buying remove-ads from the guide: the banner goes at once, no interstitial follows.
{ to33; printf 'tap %s/Panel/SpinArea/BtnNormal\nuntil %s/Panel/ContinueArea/BtnNext 20\nseconds 1\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnNext\nuntil %s 10\nseconds 5\ntap %s/BtnRemoveAds\n' "$dialog" "$guide" "$guide"
  printf 'until %s/BtnBuy 10\nseconds 1\nscreenshot %s/offer.png\ntap %s/BtnBuy\nseconds 4\n' "$offer" "$shots" "$offer"
  printf 'dump-tree LocalAdScreen\nseconds 8\ndump-tree LocalAdScreen\n'; } >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/save3" "$tmp/out5" || fail "buying remove-ads: $(tail -3 "$tmp/out5")"
python3 - "$tmp/out5" <<'PY' || fail "after remove-ads the banner or an interstitial is up"
import json, sys
trees = [json.loads(l)["tree"] for l in open(sys.argv[1]) if l.startswith('{"path":"LocalAdScreen"')]
assert len(trees) == 2, len(trees)
def active(node, name):
    if isinstance(node, dict):
        if node.get("name") == name and "active" in node:
            return node["active"]
        for v in node.values():
            r = active(v, name)
            if r is not None:
                return r
    elif isinstance(node, list):
        for v in node:
            r = active(v, name)
            if r is not None:
                return r
    return None
for tree in trees:
    assert active(tree, "Banner") is not True, json.dumps(tree)[:300]
    assert active(tree, "Panel") is not True, json.dumps(tree)[:300]
PY
echo ok
