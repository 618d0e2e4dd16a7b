#!/usr/bin/env bash
# Hostile input at the driver and a save from a newer build.
. "$(dirname "$0")/../support/e2e.sh" "$@"
run() { "$bin" --data "$data" --save "$tmp/save" --headless "$@"; }

# Timeouts that are not finite or are negative are refused with a clear error, never waited on.
for t in nan inf -inf -1 1e999; do
    printf 'until Nowhere/Thing %s\n' "$t" >"$tmp/t.txt"
    timeout 20 "$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/t.txt" >"$tmp/out" 2>/dev/null
    code=$?
    [ $code -eq 1 ] || fail "timeout $t: exit $code"
    grep -q '^error: line 1: until: .*finite seconds' "$tmp/out" || fail "timeout $t: $(cat "$tmp/out")"
done
printf 'seconds nan\n' >"$tmp/s.txt"
timeout 20 "$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/s.txt" >"$tmp/out" 2>/dev/null
[ $? -eq 1 ] || fail "seconds nan should fail"
timeout 20 "$bin" --data "$data" --save "$tmp/save" --headless --fixed-dt nan --frames 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "--fixed-dt nan should be a bad argument"

# Text that is not UTF-8 is reported, never a crash; the run still ends and saves.
printf 'frames 2\nscreenshot "%s/shot\xff.png"\ndump-save\n' "$tmp" >"$tmp/u.txt"
timeout 60 "$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/u.txt" >"$tmp/out" 2>"$tmp/err"
code=$?
[ $code -eq 0 ] || [ $code -eq 1 ] || fail "non-UTF-8 path: exit $code: $(cat "$tmp/err")"
if [ $code -eq 0 ]; then
    grep -q '"screenshot"' "$tmp/out" || fail "no screenshot report: $(cat "$tmp/out")"
    grep -q '"preferences"' "$tmp/out" || fail "no save report after the screenshot"
fi
grep -q "drelk stopped with code $code" "$tmp/save/logs/drelk.log" || fail "the run did not shut down cleanly"

# A save from a newer build is left exactly as it is and the player is told.
newer=$tmp/newer
mkdir -p "$newer"
cp "$tmp/save/save.db" "$newer/save.db"
[ ! -e "$newer/save.db-wal" ] || fail "the first run left its journal"
# The schema version is four bytes at offset 60 of the file's header.
printf '\x00\x00\x00\x07' | dd of="$newer/save.db" bs=1 seek=60 conv=notrunc 2>/dev/null
before=$(sha256sum "$newer/save.db" | cut -d' ' -f1)
timeout 60 "$bin" --data "$data" --save "$newer" --headless --frames 200 >/dev/null 2>"$tmp/err" || fail "newer save: exit $?"
grep -q "newer version of the game" "$tmp/err" || fail "stderr does not say why: $(cat "$tmp/err")"
[ "$(sha256sum "$newer/save.db" | cut -d' ' -f1)" = "$before" ] || fail "the newer save was changed"
ls "$newer" | grep -q corrupt && fail "the newer save was moved aside"
echo ok
