#!/usr/bin/env bash
# The layout check's bounded sweep: every screen once per language at 450x800 and every phone
# shape in English, as a level-46 player with the events running sees them. Nothing may lie on
# another control, run out of its box, break a word or show a missing picture. Faults print with
# their screen, language, shape and object. The sanitized build, several times slower, looks at
# English in every shape and at the languages whose words run longest (German, Russian,
# Vietnamese, Japanese).
# $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
check="$(dirname "$0")/../../scripts/layout-check"
args=(--bounded)
if [ -n "${DRELK_SANITIZED:-}" ]; then
  args+=(--lang English --lang German --lang Russian --lang Vietnamese --lang Japanese)
fi
python3 "$check" --bin "$bin" --data "$data" "${args[@]}" --out "$tmp/shots" >"$tmp/out" 2>&1 ||
  fail "the layout check found faults:
$(cat "$tmp/out")"
tail -1 "$tmp/out"
exit 0
