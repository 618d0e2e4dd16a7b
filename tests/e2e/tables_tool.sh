#!/usr/bin/env bash
# drelk-tables: every shipped table dumps, the built byte forms dump to the same rows, and bad
# tables and bad arguments give their exit codes.
. "$(dirname "$0")/../support/e2e.sh" "$@"
bindir=$(dirname "$bin")
tool=$bindir/drelk-tables
built=$bindir/../data/tables
fixtures=$(cd "$(dirname "$0")/../fixtures/player" && pwd)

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

# Inputs that are no table of the class: each a clear error and exit 1, never an abort.
check_bad() {  # $1: what, $2: expected message part, then the tool's arguments
  local what=$1 message=$2
  shift 2
  "$tool" "$@" >/dev/null 2>"$tmp/err"
  local code=$?
  [ $code -eq 1 ] || fail "$what should exit 1, not $code: $(cat "$tmp/err")"
  grep -q -- "$message" "$tmp/err" || fail "$what message: $(cat "$tmp/err")"
}
check_bad "a directory" "is not a table file (a directory)" dump DRScene "$tmp"
printf '#|Id|AssetName|BackgroundMusicId\n|1|Main\0Menu|1001\n' >"$tmp/nul.txt"
check_bad "a text table with a stray NUL" "nul.txt:2:8: error: a NUL byte in a text table" dump DRScene "$tmp/nul.txt"
printf '\x0a\x00' >"$tmp/cut.bytes"
check_bad "a byte table cut to 2 bytes" "cut.bytes: error:" dump DRScene "$tmp/cut.bytes"
"$tool" compile DRScene "$data/tables/Scene.txt" "$tmp/tail.bytes" || fail "Scene does not compile"
printf 'x' >>"$tmp/tail.bytes"
check_bad "bytes after the string pool" "1 bytes follow the string pool" dump DRScene "$tmp/tail.bytes"
check_bad "another table's file" "the header names column 'Name' where DRScene has 'AssetName'" \
  compile DRScene "$data/tables/Shop.txt" "$tmp/shop.bytes"
[ ! -e "$tmp/shop.bytes" ] || fail "a refused compile left its output"

for args in "" "frobnicate" "dump DRScene" "dump DRNoSuchRow $data/tables/Scene.txt" \
            "compile DRScene $data/tables/Scene.txt" "dump DRScene $tmp/missing.txt" "dump DRScene a b"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/null 2>&1
  [ $? -eq 2 ] || fail "arguments '$args' should exit 2"
done
exit 0
