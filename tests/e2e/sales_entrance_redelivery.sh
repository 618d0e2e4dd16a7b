#!/usr/bin/env bash
# A pack paid for just before a kill is delivered again when the store starts after the home page
# has opened: the sales entrance follows that grant at once, leaving the sold pack's -70% for the
# next pack's -50%. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
prefix=$(grep -v '^scene$' "$data/scripts/demo.txt")
page='Framework/UIRoot/Default-0/MainPageUI(Clone)'
# A copy of the data whose store starts 20 s late, well after the home page shows.
mkdir -p "$tmp/data"
for f in "$data"/*; do ln -s "$(readlink -f "$f")" "$tmp/data/$(basename "$f")"; done
rm "$tmp/data/config"
mkdir "$tmp/data/config"
for f in "$data"/config/*; do ln -s "$(readlink -f "$f")" "$tmp/data/config/$(basename "$f")"; done
rm "$tmp/data/config/services.json"
python3 - "$data/config/services.json" "$tmp/data/config/services.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["store"]["initializeSeconds"] = 20
json.dump(d, open(sys.argv[2], "w"), ensure_ascii=False)
PY
off() {
  grep '"tree"' "$1" | tail -1 | python3 -c '
import json, sys
def find(n, name):
    if n.get("name") == name:
        return n
    for c in n.get("children", []):
        r = find(c, name)
        if r:
            return r
n = find(json.loads(sys.stdin.readline())["tree"], "OffText")
print(n.get("text", "") if n else "<none>")'
}

printf '%s\ndebug "vibe level 19"\n' "$prefix" >"$tmp/first.txt"
run "$tmp/first.txt" "$tmp/save" "$tmp/out1" || fail "first start: $(tail -2 "$tmp/out1")"
# Pack 1 bought; the game dies after the grant in memory, before its save.
printf 'until-text "Tasks" 90\nseconds 1\ndump-tree %s/RightArea\ndebug "store killpoint granted"\ndebug "shop buy 1"\nseconds 6\n' \
  "$page" >"$tmp/buy.txt"
run "$tmp/buy.txt" "$tmp/save" "$tmp/out2"
code=$?
[ $code -eq 137 ] || fail "the game was not killed (exit $code): $(tail -2 "$tmp/out2")"
[ "$(off "$tmp/out2")" = "-70%" ] || fail "before the purchase the entrance shows $(off "$tmp/out2")"
# The restart: the home page shows the old pack until the late store delivers it again.
printf 'until-text "Tasks" 90\nseconds 1\ndump-tree %s/RightArea\nseconds 25\ndump-tree %s/RightArea\n' \
  "$page" "$page" >"$tmp/again.txt"
run_data=$tmp/data run "$tmp/again.txt" "$tmp/save" "$tmp/out3" || fail "restart: $(tail -2 "$tmp/out3")"
before=$(grep '"tree"' "$tmp/out3" | head -1 >"$tmp/first_tree"; off "$tmp/first_tree")
[ "$before" = "-70%" ] || fail "the entrance before the delivery: $before"
[ "$(off "$tmp/out3")" = "-50%" ] || fail "after the delivery the entrance still shows $(off "$tmp/out3")"
echo "ok: the entrance followed the delivered pack"
