#!/usr/bin/env bash
# The driver's arguments, script commands, reports and exit codes.
. "$(dirname "$0")/../support/e2e.sh" "$@"

"$bin" --data "$data" --save "$tmp/save" --headless --frames 100 >"$tmp/out" 2>&1 || fail "100 frames exit $?"
[ ! -s "$tmp/out" ] || fail "frames printed something: $(head -3 "$tmp/out")"

"$bin" --bogus >/dev/null 2>&1; [ $? -eq 2 ] || fail "bad argument should exit 2"

cat >"$tmp/ok.txt" <<'S'
# a small run
frames 3
seconds 0.5
scene
dump-tree
dump-save
quit
frames 1000000
S
"$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/ok.txt" >"$tmp/out" 2>"$tmp/err" || fail "script exit $?: $(cat "$tmp/out")"
[ "$(wc -l <"$tmp/out")" -eq 3 ] || fail "expected three report lines, got: $(cat "$tmp/out")"
grep -q '"procedure"' "$tmp/out" || fail "scene report missing"
grep -q '"scenes"' "$tmp/out" || fail "tree report missing"
grep -q '"preferences"' "$tmp/out" || fail "save report missing"

printf 'frames 1\nuntil Nowhere/Thing 0.5\nscene\n' >"$tmp/bad.txt"
"$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/bad.txt" >"$tmp/out" 2>/dev/null
[ $? -eq 1 ] || fail "a failed command should exit 1"
[ "$(wc -l <"$tmp/out")" -eq 1 ] && grep -q '^error: line 2: until' "$tmp/out" || fail "error line: $(cat "$tmp/out")"

printf 'frames 1\nwarp 9\n' >"$tmp/unknown.txt"
"$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/unknown.txt" >"$tmp/out" 2>/dev/null
[ $? -eq 1 ] && grep -q '^error:' "$tmp/out" || fail "unknown command"

printf 'tap-text "open\n' >"$tmp/quote.txt"
"$bin" --data "$data" --save "$tmp/save" --headless --script "$tmp/quote.txt" >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unreadable script should exit 2"

# --script - runs each command as its line arrives: the harness reads the report of one command
# before it writes the next, so a driver that waited for the end of input would hang here.
mkfifo "$tmp/in" "$tmp/outpipe"
timeout 60 "$bin" --data "$data" --save "$tmp/save" --headless --script - <"$tmp/in" >"$tmp/outpipe" 2>/dev/null &
pid=$!
exec 3>"$tmp/in" 4<"$tmp/outpipe"
echo "frames 2" >&3
echo "scene" >&3
read -r -t 30 line <&4 || fail "no report before the next command was written"
case $line in *'"procedure"'*) ;; *) fail "stdin scene report: $line" ;; esac
echo "dump-save" >&3
read -r -t 30 line <&4 || fail "no second report"
case $line in *'"preferences"'*) ;; *) fail "stdin save report: $line" ;; esac
exec 3>&-  # the end of input quits as quit does
wait $pid; rc=$?
exec 4<&-
[ $rc -eq 0 ] || fail "stdin script exit $rc"

printf 'frames 1\nwarp\n' | "$bin" --data "$data" --save "$tmp/save" --headless --script - >"$tmp/out" 2>/dev/null
[ $? -eq 1 ] && grep -q '^error: line 2: warp' "$tmp/out" || fail "stdin failed command: $(cat "$tmp/out")"

[ -s "$tmp/save/logs/drelk.log" ] || fail "no log file"
echo ok
