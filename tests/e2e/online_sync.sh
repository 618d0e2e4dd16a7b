#!/usr/bin/env bash
# The game beside drelk-server: a new player signs in from the launch page with the platform
# account, wins level 1 and pauses the app (the upload); on a second phone (another save folder)
# the same account's sign-in offers the server's level and coins beside the phone's, the player
# replaces, and the save holds the server's. A server killed during an upload loses nothing: the
# phone keeps its save, and the next pause, with the server back on the same database, lands.
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
. "$(dirname "$0")/../support/e2e_server.sh"
online() { "$bin" --headless --window 450x975 --data "$data" --save "$2" --server "$url" --script "$1" >"$3" 2>/dev/null; }
# A field of the player record, or a preference, in the last dump-save of an output file.
saved() {
  grep '"UserProxy"' "$1" | tail -1 | python3 -c '
import json, sys
save, key = json.load(sys.stdin), sys.argv[1]
for store in save.values():
    if not isinstance(store, dict):
        continue
    if "UserProxy" in store:
        user = store["UserProxy"]
        user = json.loads(user) if isinstance(user, str) else user
        if key in user:
            print(user[key]); sys.exit(0)
    if key in store:
        print(store[key]); sys.exit(0)
print("<none>")
' "$2"
}

start_server
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
home='until-text "Tasks" 90'
dialog='Framework/UIRoot/Dialog-0/LevelSuccessDialogExp(Clone)'

# Phone A: signs in on the launch page, reads the first chapter, starts level 1.
{ printf 'until-text "Account Sign-In" 30\ntap-text "Account Sign-In"\nseconds 1\nnet-idle 20\n'; echo "$prefix"
  printf 'until-text "Level 1" 5\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\ndebug board\ndump-save\n'; } >"$tmp/a1.txt"
online "$tmp/a1.txt" "$tmp/a" "$tmp/a1" || fail "phone A to level 1: $(tail -2 "$tmp/a1")"
account=$(saved "$tmp/a1" loginUserID)
[ -n "$account" ] && [ "$account" != "<none>" ] || fail "phone A did not sign in"
[ -f "$tmp/a/auth_token" ] || fail "no session token file"
grep -q "$(cat "$tmp/a/auth_token")" "$tmp/a1" && fail "the session token is in the dump"
board "$tmp/a1" >"$tmp/board1.json"
solve "$tmp/board1.json" >"$tmp/win.taps" || fail "no winning order for level 1"

# Win level 1, go home, pause: the upload carries the win.
{ printf '%s\nseconds 2\ntap Framework/UIRoot/Default-0/MainPageUI(Clone)/BottomMainPanel/ThreeMatchBtn\nseconds 6\n' "$home"; cat "$tmp/win.taps"
  printf 'until %s 10\nseconds 4\ntap %s/Panel/SpinArea/BtnDouble\nseconds 1\n' "$dialog" "$dialog"
  printf 'tap %s/Panel/ContinueArea/BtnBack\n%s\nseconds 2\npause\nnet-idle 20\ndump-save\n' "$dialog" "$home"; } >"$tmp/a2.txt"
online "$tmp/a2.txt" "$tmp/a" "$tmp/a2" || fail "phone A winning level 1: $(tail -2 "$tmp/a2")"
coins=$(saved "$tmp/a2" CoinCount)
level=$(saved "$tmp/a2" next_level)
[ "$level" = 2 ] || fail "phone A is not on level 2 after the win ($level)"
revision=$(saved "$tmp/a2" LoginSnapshotRevision)
[ "$revision" -ge 2 ] 2>/dev/null || fail "the pause uploaded nothing (revision $revision)"

# The server is killed during an upload: phone A keeps its save; back up, the next pause lands.
kill -STOP "$server_pid"
printf '%s\nseconds 1\npause\nnet-idle 20\ndump-save\n' "$home" >"$tmp/a3.txt"
online "$tmp/a3.txt" "$tmp/a" "$tmp/a3" &
game=$!
# The kill comes once the upload (the save: a kilobyte and more, where other posts take a few
# hundred bytes) waits in the stopped server.
await_request 1000 120 || fail "phone A posted no upload to the stopped server (bytes waiting:${queued:- none}; $(tail -2 "$tmp/a3"))"
stop_server
wait $game || fail "phone A with the server gone: $(tail -2 "$tmp/a3")"
[ "$(saved "$tmp/a3" CoinCount)" = "$coins" ] || fail "phone A lost coins when the server died"
[ "$(saved "$tmp/a3" loginUserID)" = "$account" ] || fail "phone A was signed out when the server died"
start_server
printf '%s\nseconds 1\npause\nnet-idle 20\ndump-save\n' "$home" >"$tmp/a4.txt"
online "$tmp/a4.txt" "$tmp/a" "$tmp/a4" || fail "phone A after the restart: $(tail -2 "$tmp/a4")"
[ "$(saved "$tmp/a4" LoginSnapshotRevision)" -gt "$revision" ] || fail "the upload after the restart did not land: $(saved "$tmp/a4" LoginSnapshotRevision) after $revision; $tmp"

# Phone B: a new player signs in to the same account on the launch page: the server's level and
# coins show beside the phone's; replacing takes them.
replace='Framework/UIRoot/Dialog-0/LoginReplaceUserDataDialog(Clone)'
{ printf 'until-text "Account Sign-In" 30\ntap-text "Account Sign-In"\nseconds 1\nnet-idle 20\nuntil %s/Panel/BtnReplace 10\nseconds 1\n' "$replace"
  printf 'dump-tree %s/Panel\nscreenshot %s\ntap %s/Panel/BtnReplace\nseconds 2\ndump-save\n' "$replace" "$tmp/replace.png" "$replace"; } >"$tmp/b1.txt"
online "$tmp/b1.txt" "$tmp/b" "$tmp/b1" || fail "phone B signing in: $(tail -2 "$tmp/b1")"
grep '"dump-tree"\|"children"' "$tmp/b1" | grep -q "\"$coins\"" || fail "the dialog does not show the server's $coins coins"
[ "$(saved "$tmp/b1" CoinCount)" = "$coins" ] || fail "phone B did not take the server's coins"
[ "$(saved "$tmp/b1" next_level)" = 2 ] || fail "phone B did not take the server's level"
[ "$(saved "$tmp/b1" loginUserID)" = "$account" ] || fail "phone B is not on the account"
echo ok
