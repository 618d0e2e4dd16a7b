#!/usr/bin/env bash
# drelk-tables: every shipped table dumps, the built byte forms dump to the same rows, and bad
# tables and bad arguments give their exit codes.
set -u
bin=$1 data=$2
bindir=$(dirname "$bin")
tool=$bindir/drelk-tables
built=$bindir/../data/tables
fixtures=$(cd "$(dirname "$0")/../fixtures/player" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

[ -x "$tool" ] || fail "$tool is not built"

count=0
for text in "$data"/tables/*.txt; do
  name=$(basename "$text" .txt)
  "$tool" dump "DR$name" "$text" >"$tmp/$name.text.json" 2>"$tmp/err" || fail "dump $name: $(cat "$tmp/err")"
  [ -s "$tmp/$name.text.json" ] || fail "$name has no rows"
  head -1 "$tmp/$name.text.json" | grep -q '^{"Id":' || fail "$name: first line is not a row: $(head -1 "$tmp/$name.text.json")"
  # The byte form the build wrote (or a fresh compile) dumps to the same rows as its text.
  bytes=$built/$name.bytes
  if [ ! -f "$bytes" ]; then
    bytes=$tmp/out/$name.bytes
    "$tool" compile "DR$name" "$text" "$bytes" 2>"$tmp/err" || fail "compile $name: $(cat "$tmp/err")"
  fi
  "$tool" dump "DR$name" "$bytes" >"$tmp/$name.bytes.json" 2>"$tmp/err" || fail "dump $bytes: $(cat "$tmp/err")"
  cmp -s "$tmp/$name.text.json" "$tmp/$name.bytes.json" || fail "$name: the byte form dumps differently from the text"
  count=$((count + 1))
done
[ "$count" -eq 29 ] || fail "expected 29 tables, found $count"

# A bad cell names file, line and column, and no output is left behind.
"$tool" compile DRScene "$fixtures/bad_cell.txt" "$tmp/bad.bytes" 2>"$tmp/err"
[ $? -eq 1 ] || fail "a bad table should exit 1"
grep -q "bad_cell.txt:5:15: error: cell 3 '10O3' is not an integer" "$tmp/err" || fail "bad table message: $(cat "$tmp/err")"
[ ! -e "$tmp/bad.bytes" ] || fail "a failed compile left its output"
"$tool" dump DRScene "$fixtures/bad_cell.txt" >/dev/null 2>&1
[ $? -eq 1 ] || fail "dumping a bad table should exit 1"

# A corrupt byte form is a bad table too.
printf '\x09\x00\x00\x00\x02\x01' >"$tmp/short.bytes"
"$tool" dump DRScene "$tmp/short.bytes" >/dev/null 2>"$tmp/err"
[ $? -eq 1 ] || fail "a truncated byte form should exit 1"
grep -q "short.bytes: error:" "$tmp/err" || fail "byte form message: $(cat "$tmp/err")"

for args in "" "frobnicate" "dump DRScene" "dump DRNoSuchRow $data/tables/Scene.txt" \
            "compile DRScene $data/tables/Scene.txt" "dump DRScene $tmp/missing.txt" "dump DRScene a b"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "arguments '$args' should exit 2"
done
exit 0
