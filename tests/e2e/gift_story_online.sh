#!/usr/bin/env bash
# The story gift with the game beside drelk-server: a player short of coins, with the device's
# story gift trigger seeded, reads chapter 2 to its end; the game asks the server, whose answer
# recommends an offer, and the offer's dialog opens at home. The player buys it and the game is
# killed after the payment (after the grant in memory, and after the grant's save); after a restart
# the rewards are there once, the purchase count is up by exactly one and the store keeps nothing
# unconfirmed. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
tables_bin="$(dirname "$bin")/drelk-tables"
. "$(dirname "$0")/../support/e2e_server.sh"
mkdir -p "$tmp/files"
cp "$(dirname "$0")/../fixtures/shop/story_gift_offer.json" "$tmp/files/story_gift.json"
start_server --files "$tmp/files"

# The shipped story directory lists every chapter after the first, and a directory chapter's end
# asks for no story gift; in this copy chapter 2 is no directory chapter, so its end asks.
data=$(cd "$data" && pwd)
mkdir -p "$tmp/data/tables"
for entry in "$data"/*; do [ "$(basename "$entry")" = tables ] || ln -s "$entry" "$tmp/data/$(basename "$entry")"; done
for entry in "$data"/tables/*; do ln -s "$entry" "$tmp/data/tables/$(basename "$entry")"; done
rm "$tmp/data/tables/CharacterDirSys.txt" "$tmp/data/tables/CharacterDirSys.bytes"
grep -v '^chapter 2|' "$data/tables/CharacterDirSys.txt" >"$tmp/data/tables/CharacterDirSys.txt"
"$tables_bin" compile DRCharacterDirSys "$tmp/data/tables/CharacterDirSys.txt" "$tmp/data/tables/CharacterDirSys.bytes" ||
  fail "the directory copy does not compile"
online() {
  "$bin" --headless --window 450x975 --data "$tmp/data" --save "$2" --server "$url" --script "$1" >"$3" 2>/dev/null
}
user() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
for store in json.load(sys.stdin).values():
    if isinstance(store, dict) and "UserProxy" in store:
        u = json.loads(store["UserProxy"])
        print(u["CoinCount"], u["DiamondCount"])
'
}

# Chapter 1 read; the trigger asks from chapter 2 on while the player has fewer than 100000 coins;
# the player is left at the start of chapter 2's story.
{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'debug "gift story-trigger 100000 1 2"\ndebug "makeover chapter 2"\nseconds 1\nquit\n'; } >"$tmp/seed.txt"
online "$tmp/seed.txt" "$tmp/base" "$tmp/seed" || fail "chapter 1: $(tail -2 "$tmp/seed")"
python3 - "$tmp/base/save.db" <<'PY' || fail "could not leave the player in the story"
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
user = json.loads(db.execute("select value from settings where key='UserProxy'").fetchone()[0])
assert user["ChapterID"] == 2, user["ChapterID"]
user["status"] = 1
db.execute("update settings set value=? where key='UserProxy'", (json.dumps(user),))
db.commit()
PY

dialog='Framework/UIRoot/Dialog-0/CustomGiftDialog(Clone)'
for point in granted saved; do
  save=$tmp/save_$point
  rm -rf "$save" && cp -r "$tmp/base" "$save"
  { sed -n '/^until-text "That night/,$p' "$data/scripts/phone_chapter2.txt" | grep -v '^screenshot\|^debug'
    printf 'until %s/Panel/BtnBuy 30\nseconds 1\nscreenshot %s\nscene\ndebug gift\ndump-save\n' "$dialog" "$tmp/offer.png"
    printf 'debug "store killpoint %s"\ntap %s/Panel/BtnBuy\nseconds 6\n' "$point" "$dialog"; } >"$tmp/read.txt"
  online "$tmp/read.txt" "$save" "$tmp/read"
  code=$?
  grep '"debug":"gift"' "$tmp/read" | grep -q '"entry":true,"purchased":0' ||
    fail "$point: no story gift on sale after chapter 2: $(grep '"debug":"gift"' "$tmp/read") $(tail -1 "$tmp/read" | cut -c1-200)"
  [ $code -eq 137 ] || fail "$point: the game was not killed in the payment (exit $code): $(tail -2 "$tmp/read" | cut -c1-300)"
  before=$(user "$tmp/read")
  printf 'until-text "Tasks" 90\nseconds 3\ndebug store\ndebug gift\nscene\ndump-save\n' >"$tmp/after.txt"
  online "$tmp/after.txt" "$save" "$tmp/after" || fail "$point: restart: $(tail -2 "$tmp/after")"
  after=$(user "$tmp/after")
  read -r coins diamonds <<<"$before"
  [ "$after" = "$((coins + 2000)) $((diamonds + 50))" ] ||
    fail "$point: coins and diamonds $before became $after, not the offer's 2000 and 50 once"
  grep '"debug":"store"' "$tmp/after" | tail -1 | python3 -c '
import json, sys
s = json.loads(sys.stdin.readline())["reply"]
assert s["ledger"] == 1 and s["unconfirmed"] == [], s
' || fail "$point: the store after the restart: $(grep '"debug":"store"' "$tmp/after" | tail -1)"
  grep '"debug":"gift"' "$tmp/after" | tail -1 | python3 -c '
import json, sys
g = json.loads(sys.stdin.readline())["reply"]["story"]
assert g["purchased"] == 1 and not g["entry"], g
' || fail "$point: the offer after the restart: $(grep '"debug":"gift"' "$tmp/after" | tail -1)"
  grep '"forms"' "$tmp/after" | tail -1 | grep -q CustomGiftDialog && fail "$point: the bought offer opened again"
done

# The story task of a chapter hands the check to the story directory, which makes it when it
# closes. The shipped story task is a coming-soon entry after a chapter without a finish scene; in
# this copy chapter 3 has one and chapter 4 goes on.
mkdir -p "$tmp/data2/tables/TaskData"
for entry in "$tmp/data"/*; do [ "$(basename "$entry")" = tables ] || ln -s "$(readlink -f "$entry")" "$tmp/data2/$(basename "$entry")"; done
for entry in "$data"/tables/*; do [ "$(basename "$entry")" = TaskData ] || ln -s "$entry" "$tmp/data2/tables/$(basename "$entry")"; done
for entry in "$data"/tables/TaskData/*; do ln -s "$entry" "$tmp/data2/tables/TaskData/$(basename "$entry")"; done
for c in 3 4; do rm "$tmp/data2/tables/TaskData/Chapter$c.json"; done
python3 - "$data/tables/TaskData" "$tmp/data2/tables/TaskData" <<'PY'
import json, sys
for chapter, key, value in ((3, "hasChapterFinishScene", True), (4, "isToBeContinue", False)):
    d = json.load(open("%s/Chapter%d.json" % (sys.argv[1], chapter)))
    d[key] = value
    json.dump(d, open("%s/Chapter%d.json" % (sys.argv[2], chapter), "w"))
PY
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
directory='Framework/UIRoot/Dialog-0/StoryCharacterDirSystemUI(Clone)'
{ grep -v '^scene$' "$data/scripts/demo.txt"
  printf 'debug "gift story-trigger 100000 1 4"\ndebug "makeover chapter 4"\nseconds 1\n'
  printf 'tap %s/BottomMainPanel/TaskBtn\nuntil-text "What happens next?" 8\nseconds 1\n' "$page"
  printf 'tap Framework/UIRoot/Dialog-0/TaskDialog(Clone)/Panel/CellContain/Cell0/Button\nuntil %s/Panel/Window/BtnClose 8\n' "$directory"
  printf 'seconds 8\nscene\ntap %s/Panel/Window/BtnClose\nuntil %s/Panel/BtnBuy 30\nscene\ndebug gift\n' "$directory" "$dialog"; } >"$tmp/task.txt"
"$bin" --headless --window 450x975 --data "$tmp/data2" --save "$tmp/save_task" --server "$url" --script "$tmp/task.txt" \
  >"$tmp/task" 2>/dev/null || fail "the story task: $(tail -2 "$tmp/task" | cut -c1-300)"
grep '"forms"' "$tmp/task" | head -1 | grep -q '"id":10075' || fail "the story task did not open the directory"
grep '"debug":"gift"' "$tmp/task" | grep -q '"entry":true' || fail "no story gift after the directory: $(grep '"debug":"gift"' "$tmp/task")"
[ "$(grep -c 'POST /a/gb/open/story-gift/get -> 200' "$tmp/server.log")" -eq 3 ] ||
  fail "the server was not asked once a chapter's end: $(cat "$tmp/server.log")"
[ -s "$tmp/offer.png" ] || fail "no screenshot of the offer"
[ -z "${DRELK_KEEP_SHOTS:-}" ] || cp "$tmp/offer.png" "$DRELK_KEEP_SHOTS"/story_gift_offer.png
exit 0
