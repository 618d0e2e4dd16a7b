#!/usr/bin/env bash
# A player leaves a level: the gear opens the board's settings page below it, a tap outside closes
# it and so does the gear again, its door opens the exit dialog; keep playing stays, leave goes home and costs the life; the
# get-life dialog then says when the next life comes. Killed right after leaving (nothing closed),
# the next start still has the life taken and the loss counted. A level whose file is damaged costs
# no life, not even across a kill.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
exit_dialog='Framework/UIRoot/Dialog-0/QuitGameDialog(Clone)'
lives() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = store["UserProxy"]
        print((json.loads(u) if isinstance(u, str) else u)["LiveCount"])
'
}
printf '%s\nuntil-text "Level 1" 5\ndump-save\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$prefix" >"$tmp/quit.txt"
cat >>"$tmp/quit.txt" <<EOS
tap MatchGameTopCanvas/settingBtn
until MatchGameTopCanvas/settingPage/quit 2
tapxy 300 600
seconds 0.5
dump-tree MatchGameTopCanvas
tap MatchGameTopCanvas/settingBtn
until MatchGameTopCanvas/settingPage/quit 2
tap MatchGameTopCanvas/settingBtn
seconds 0.5
dump-tree MatchGameTopCanvas
tap MatchGameTopCanvas/settingBtn
tap MatchGameTopCanvas/settingPage/quit
until $exit_dialog/Panel/BtnContinue 3
seconds 1
tap $exit_dialog/Panel/BtnContinue
seconds 1
scene
tap MatchGameTopCanvas/settingBtn
tap MatchGameTopCanvas/settingPage/quit
until $exit_dialog/Panel/BtnConfirm 3
seconds 1
tap $exit_dialog/Panel/BtnConfirm
until-text "Tasks" 30
seconds 1
scene
dump-save
debug form 10014
until Framework/UIRoot/Dialog-0/RefillLiveDialog(Clone)/Panel/CD/CDText 3
seconds 1
dump-tree Framework/UIRoot/Dialog-0/RefillLiveDialog(Clone)/Panel
EOS
run "$tmp/quit.txt" "$tmp/save" "$tmp/out" || fail "leaving a level: $(tail -2 "$tmp/out")"
# An open page is in the tree dump; a closed one is not.
grep '"tree"' "$tmp/out" | sed -n 1p | grep -q '"settingPage"' &&
  fail "the settings page stayed open after a tap outside it"
grep '"tree"' "$tmp/out" | sed -n 2p | grep -q '"settingPage"' &&
  fail "the settings page stayed open after a second tap on its gear"
grep '"forms"' "$tmp/out" | sed -n 1p | grep -q '"procedure":"ProcedureDozevScene"' || fail "keep playing left the level"
grep '"forms"' "$tmp/out" | sed -n 1p | grep -q '"id":10003' && fail "keep playing left the exit dialog open"
grep '"forms"' "$tmp/out" | tail -1 | grep -q '"procedure":"ProcedureDressUpScene"' || fail "leave did not go home"
before=$(lives <(grep '"UserProxy"' "$tmp/out" | head -1))
after=$(lives "$tmp/out")
[ "$after" = $((before - 1)) ] || fail "leaving cost $before -> $after lives"
# Short of a life, the get-life dialog says when the next one comes, in English, with its countdown.
grep '"tree"' "$tmp/out" | tail -1 | python3 -c '
import json, re, sys
texts = {}
def walk(node):
    if "text" in node and node.get("active"):
        texts[node["name"]] = node["text"]
    for child in node.get("children", []):
        if child.get("active"):
            walk(child)
walk(json.load(sys.stdin)["tree"])
assert texts.get("Desc") == "Next life in:", texts
assert re.fullmatch(r"\d\d:\d\d", texts.get("CDText", "")), texts
assert not any("NoKey" in t for t in texts.values()), texts
' || fail "the get-life dialog: $(grep '"tree"' "$tmp/out" | tail -1 | head -c 400)"
# Killed right after leaving: the life and the loss are on the disk.
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$prefix"
  printf 'tap MatchGameTopCanvas/settingBtn\ntap MatchGameTopCanvas/settingPage/quit\n'
  printf 'until %s/Panel/BtnConfirm 3\nseconds 1\ntap %s/Panel/BtnConfirm\nseconds 0.5\nscene\n' "$exit_dialog" "$exit_dialog"; } >"$tmp/kill.txt"
run_killed "$tmp/kill.txt" "$tmp/ksave" "$tmp/kout"
printf 'until-text "Tasks" 90\nseconds 2\ndump-save\n' >"$tmp/again.txt"
run "$tmp/again.txt" "$tmp/ksave" "$tmp/kout2" || fail "starting again after the kill: $(tail -2 "$tmp/kout2")"
[ "$(lives "$tmp/kout2")" = $((before - 1)) ] || fail "killed after leaving, the lives went $before -> $(lives "$tmp/kout2")"
grep '"preferences"' "$tmp/kout2" | tail -1 | grep -q '"THREE_MATCH_LEVEL_FAIL_TIMES_1":1' ||
  fail "killed after leaving, the loss was not kept"

# A level the player cannot play (its file is damaged) costs no life: it says so and goes home,
# and a kill there takes none at the next start either.
mkdir -p "$tmp/data/TileNewLevel"
for entry in "$data"/*; do [ "$(basename "$entry")" = TileNewLevel ] || ln -s "$entry" "$tmp/data/$(basename "$entry")"; done
for entry in "$data"/TileNewLevel/*; do ln -s "$entry" "$tmp/data/TileNewLevel/$(basename "$entry")"; done
rm "$tmp/data/TileNewLevel/1.json" && echo '{"layers": [' >"$tmp/data/TileNewLevel/1.json"
run_data=$tmp/data
{ printf '%s\nuntil-text "Level 1" 5\nseconds 2\ndump-save\n' "$prefix"
  printf 'tap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\n'
  printf 'until-text "Level 1 cannot be played" 30\nseconds 3\nuntil-text "Tasks" 30\nseconds 1\nscene\n'; } >"$tmp/broken.txt"
run_killed "$tmp/broken.txt" "$tmp/bsave" "$tmp/bout"
full=$(lives <(grep '"UserProxy"' "$tmp/bout" | head -1))
grep '"forms"' "$tmp/bout" | tail -1 | grep -q '"procedure":"ProcedureDressUpScene"' || fail "the damaged level did not go home"
run "$tmp/again.txt" "$tmp/bsave" "$tmp/bout2" || fail "starting again after the damaged level: $(tail -2 "$tmp/bout2")"
[ "$(lives "$tmp/bout2")" = "$full" ] || fail "the damaged level cost a life: $full -> $(lives "$tmp/bout2")"
echo ok
