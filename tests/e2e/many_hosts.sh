#!/usr/bin/env bash
# drelk-server on several hosts, simulated by network namespaces on one bridge: PostgreSQL on one,
# a server on each of three more, nginx (with deploy/nginx/drelk.conf) on one, and on the last 50
# players who log in, upload and download through the balancer. Midway one server host is killed
# (-9) and another drained (SIGTERM) and started again. Then every account's snapshot in the
# database must be its last answered upload with its revision, the revisions must have risen one
# by one (past a lost answer, by at most one more a lost try), and the survivors' metrics must
# count what they served. Needs root for the namespaces; without it, or without nginx, it skips.
. "$(dirname "$0")/../support/e2e.sh" "$@"
support="$(cd "$(dirname "$0")/../support" && pwd)"
repo="$(cd "$support/../.." && pwd)"
server_bin="$(dirname "$bin")/drelk-server"

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "the many-host test needs root for its network namespaces"
command -v ip >/dev/null || skip "no ip command (iproute2) for network namespaces"
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx_bin" ] || skip "nginx is not installed (scripts/deps installs it)"
command -v psql >/dev/null || skip "PostgreSQL's psql is not installed"

# Names and addresses of the run's own: its namespaces hold its whole network.
id=$$
net=10.77.69
ns_sw=drelk$id-sw
hosts=(pg s1 s2 s3 lb cl)
declare -A addr=([pg]=$net.2 [s1]=$net.11 [s2]=$net.12 [s3]=$net.13 [lb]=$net.20 [cl]=$net.30)
pids=()
nginx_pid=
pg_dir=$(mktemp -u /tmp/drelk-hosts-pg-XXXXXX)  # the postgres user must reach it
cleanup() {
  for p in "${pids[@]}"; do { kill -9 "$p" && wait "$p"; } 2>/dev/null; done
  # nginx's workers outlive a killed master: it ends them itself on SIGTERM, else they go first.
  if [ -n "$nginx_pid" ]; then
    kill -TERM "$nginx_pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$nginx_pid" 2>/dev/null || break; sleep 0.1; done
    for p in $(pgrep -P "$nginx_pid") "$nginx_pid"; do kill -9 "$p" 2>/dev/null; done
    wait "$nginx_pid" 2>/dev/null
  fi
  [ ! -d "$pg_dir" ] || bash "$support/scratch_postgres.sh" stop "$pg_dir"
  for h in "${hosts[@]}"; do ip netns del "drelk$id-$h" 2>/dev/null; done
  ip netns del "$ns_sw" 2>/dev/null
  [ -n "${KEEP:-}" ] || rm -rf "$tmp"
}
trap cleanup EXIT
in_ns() { local h=$1; shift; ip netns exec "drelk$id-$h" "$@"; }

ip netns add "$ns_sw" 2>/dev/null || skip "network namespaces cannot be made here"
ip -n "$ns_sw" link add br0 type bridge || fail "no bridge"
ip -n "$ns_sw" link set br0 up
for h in "${hosts[@]}"; do
  ip netns add "drelk$id-$h" || fail "namespace $h"
  ip link add eth0 netns "drelk$id-$h" type veth peer name "$h" netns "$ns_sw" || fail "link $h"
  ip -n "$ns_sw" link set "$h" master br0 up
  ip -n "drelk$id-$h" addr add "${addr[$h]}/24" dev eth0
  ip -n "drelk$id-$h" link set eth0 up
  ip -n "drelk$id-$h" link set lo up
done

# GET from a host: the status, or the body alone.
status_of() { in_ns "$1" python3 "$support/many_players.py" get "$2" | head -1; }
body_of() { in_ns "$1" python3 "$support/many_players.py" get "$2" | tail -n +2; }

# PostgreSQL on its host, reached over the bridge.
in_ns pg env SCRATCH_PG_LISTEN="${addr[pg]}" SCRATCH_PG_CLIENTS="$net.0/24" \
  bash "$support/scratch_postgres.sh" start "$pg_dir" $$ >/dev/null || fail "PostgreSQL did not start"
db_local=$(bash "$support/scratch_postgres.sh" createdb "$pg_dir" drelk) || fail "createdb"
db="postgresql://drelk@${addr[pg]}/drelk?connect_timeout=2"

key=many-hosts-platform-key
echo "{\"signIn\":{\"tokenKey\":\"$key\"},\"social\":{\"tokenKey\":\"x\"}}" >"$tmp/config.json"
declare -A server_pid
start_server() {
  local h=$1
  rm -f "$tmp/$h.out"
  # Not through in_ns: $! must be the server itself, which ip netns exec becomes.
  ip netns exec "drelk$id-$h" "$server_bin" --listen "${addr[$h]}:8080" --db "$db" --config "$tmp/config.json" \
    --trusted-proxy "${addr[lb]}" --rate-per-address 0 --drain-seconds 5 >"$tmp/$h.out" 2>>"$tmp/$h.log" &
  server_pid[$h]=$!
  pids+=($!)
  local deadline=$((SECONDS + 30))
  until grep -q "listening on ${addr[$h]}:8080" "$tmp/$h.out" 2>/dev/null; do
    kill -0 "${server_pid[$h]}" 2>/dev/null || fail "drelk-server on $h did not start: $(tail -5 "$tmp/$h.log")"
    [ $SECONDS -lt $deadline ] || fail "drelk-server on $h did not start in 30 s"
    sleep 0.05
  done
}
for h in s1 s2 s3; do start_server "$h"; done

# nginx with the operators' sample, its addresses made the run's own.
sed -e "s/10\.0\.0\./$net./g" "$repo/deploy/nginx/drelk.conf" >"$tmp/drelk-site.conf"
cat >"$tmp/nginx.conf" <<EOF
user root;
worker_processes 2;
pid $tmp/nginx.pid;
error_log $tmp/nginx-error.log warn;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $tmp/nginx-body;
  proxy_temp_path $tmp/nginx-proxy;
  fastcgi_temp_path $tmp/nginx-fastcgi;
  uwsgi_temp_path $tmp/nginx-uwsgi;
  scgi_temp_path $tmp/nginx-scgi;
  include $tmp/drelk-site.conf;
}
EOF
# In the foreground, so that it stays this script's child and is waited for.
ip netns exec "drelk$id-lb" "$nginx_bin" -g "daemon off;" -e "$tmp/nginx-error.log" -c "$tmp/nginx.conf" -p "$tmp" &
nginx_pid=$!
lb_url="http://${addr[lb]}:80"
for _ in $(seq 100); do
  [ "$(status_of cl "$lb_url/healthz")" = 200 ] && break
  kill -0 "$nginx_pid" 2>/dev/null || fail "nginx did not start: $(cat "$tmp/nginx-error.log")"
  sleep 0.1
done
[ "$(body_of cl "$lb_url/healthz")" = ok ] || fail "no health through the balancer"
[ "$(status_of cl "$lb_url/metrics")" = 403 ] ||
  fail "the balancer lets the metrics out"

# The players, through the balancer.
players=50 uploads=120 total=$((50 * 120))
ip netns exec "drelk$id-cl" python3 "$support/many_players.py" play --url "$lb_url" --key "$key" --players $players \
  --uploads $uploads --most $((uploads * 4)) --until "$tmp/enough" --seconds 100 --progress "$tmp/progress" --out "$tmp/players.json" >"$tmp/players.log" 2>&1 &
client=$!
pids+=($client)
progress() { cat "$tmp/progress" 2>/dev/null || echo 0; }
await_progress() {
  while [ "$(progress)" -lt "$1" ]; do
    kill -0 $client 2>/dev/null || return 0
    sleep 0.05
  done
}
await_progress $((total * 20 / 100))
{ kill -9 "${server_pid[s1]}" && wait "${server_pid[s1]}"; } 2>/dev/null
echo "s1 killed at $(progress) uploads"
await_progress $((total * 40 / 100))
kill -TERM "${server_pid[s2]}"
echo "s2 drained from $(progress) uploads"
wait "${server_pid[s2]}"
drained=$?
[ $drained -eq 0 ] || fail "the drained server exited $drained: $(tail -5 "$tmp/s2.log")"
start_server s2
echo "s2 back at $(progress) uploads ($SECONDS s into the run)"
# The players go on (bounded) until the balancer has taken the restarted server back.
uploads_of() {
  body_of lb "http://${addr[$1]}:8080/metrics" |
    awk '/^drelk_http_requests_total\{/ && /info-update/ && /status="200"/ {n += $2} END {print n + 0}'
}
for _ in $(seq 300); do
  [ "$(uploads_of s2)" -gt 0 ] && break
  kill -0 $client 2>/dev/null || break
  sleep 0.1
done
touch "$tmp/enough"
wait $client
played=$?
cat "$tmp/players.log"
[ $played -eq 0 ] || fail "the players saw errors"

# The database against the players' records.
psql "$db_local" -Atc "SELECT json_build_object('subject', a.subject, 'revision', s.revision,
  'user_info', s.user_info) FROM accounts a JOIN snapshots s ON s.account_id = a.id
  WHERE a.login_type = 'apple'" >"$tmp/snapshots.jsonl" 2>"$tmp/psql.log" ||
  fail "psql: $(cat "$tmp/psql.log")"
python3 "$support/many_players.py" check --out "$tmp/players.json" --snapshots "$tmp/snapshots.jsonl" ||
  fail "the database does not hold what the players were answered"

# The survivors count what they served: s3 all along, s2 since it came back.
n2=$(uploads_of s2) n3=$(uploads_of s3)
echo "uploads answered 200 by the survivors: s3 $n3, s2 since its restart $n2"
[ "$n3" -gt 0 ] && [ "$n2" -gt 0 ] || fail "a survivor counts no uploads"
answered=$(sed -n 's/.* \([0-9]*\) uploads answered.*/\1/p' "$tmp/players.log")
[ $((n2 + n3)) -le "$answered" ] || fail "the survivors count more uploads ($((n2 + n3))) than were answered ($answered)"
body_of lb "http://${addr[s3]}:8080/metrics" | grep -q '^drelk_logins_total{kind="apple"}' ||
  fail "no login count in the metrics"
grep -q "emerg\|alert\|crit" "$tmp/nginx-error.log" && fail "nginx: $(grep -m3 'emerg\|alert\|crit' "$tmp/nginx-error.log")"
echo "PASS"
