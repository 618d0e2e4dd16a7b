#!/usr/bin/env bash
# kill -9 at random moments of a new player's first boot, 50 times: every save left behind must
# open cleanly (nothing moved aside, nothing unreadable) and a player who agreed at the launch page
# must have every first-launch record with the agreement. $1: the drelk binary, $2: the data folder.
. "$(dirname "$0")/../support/e2e.sh" "$@"
# 50 kills; a sanitized build boots several times slower, so it takes 10 to stay within CI time.
kills=50
ldd "$bin" 2>/dev/null | grep -q 'libasan' && kills=10
kills=${DRELK_KILLS:-$kills}
RANDOM=13  # the same moments on every run, as far as the machine's speed allows

# A first boot without kills, reporting the save every game second: when the agreement reaches
# the save (A) and when the boot is over (T), in milliseconds of this machine.
{
    for ((n = 0; n < 90; n++)); do printf 'seconds 1\ndump-save\n'; done
} >"$tmp/calibrate.txt"
start=$(date +%s%N)
agreed_ms=0
while IFS= read -r line; do
    case $line in *'"EULA":1'*) [ "$agreed_ms" -gt 0 ] || agreed_ms=$((($(date +%s%N) - start) / 1000000)) ;; esac
done < <("$bin" --data "$data" --save "$tmp/whole" --headless --script "$tmp/calibrate.txt" 2>/dev/null)
boot_ms=$((($(date +%s%N) - start) / 1000000))
[ "$agreed_ms" -gt 0 ] || fail "a first boot without kills never stored the agreement"
rm -rf "$tmp/whole"
printf 'until-text "Tasks" 90\nquit\n' >"$tmp/boot.txt"
printf 'dump-save\nquit\n' >"$tmp/check.txt"

registered=0
for ((i = 1; i <= kills; i++)); do
    save=$tmp/save$i
    "$bin" --data "$data" --save "$save" --headless --script "$tmp/boot.txt" >/dev/null 2>&1 &
    pid=$!
    # Half the moments anywhere in the boot, half within a tenth of it around the agreement.
    ms=$(((RANDOM * 32768 + RANDOM) % (boot_ms + 1)))
    [ $((i % 2)) -eq 0 ] || ms=$((agreed_ms - boot_ms / 10 + ms / 5))
    [ "$ms" -ge 0 ] || ms=0
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null

    out=$("$bin" --data "$data" --save "$save" --headless --script "$tmp/check.txt" 2>"$tmp/err") ||
        fail "kill $i at ${ms} ms: the save does not open: $(cat "$tmp/err")"
    ls "$save" | grep -q corrupt && fail "kill $i at ${ms} ms: the save was moved aside"
    case $out in *'.unreadable"'*) fail "kill $i at ${ms} ms: a stored value is unreadable: $out" ;; esac
    # One line: {"preferences":{...},"settings":{...}}
    settings=${out#*\"settings\":}
    prefs=${out%%\"settings\":*}
    case $settings in
    *'"EULA":1'*)
        registered=$((registered + 1))
        for key in ActivateDate ActivateVersion NewThreeMatch; do
            case $prefs in *"\"$key\":"*) ;; *) fail "kill $i at ${ms} ms: agreed but no $key: $out" ;; esac
        done
        ;;
    esac
    rm -rf "$save"
done
echo "ok: $kills kills over a ${boot_ms} ms boot (agreement at ${agreed_ms} ms), $registered after the agreement"
