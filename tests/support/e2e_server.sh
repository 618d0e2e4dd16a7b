# drelk-server beside an end-to-end run; sourced after e2e.sh. start_server [ARGS...] starts it on a
# port it picks with the database $tmp/server.db (with DRELK_E2E_POSTGRESQL=1, a PostgreSQL of the
# run's own; without PostgreSQL installed the run says so and exits 77) and sets $url and
# $server_pid; stop_server kills
# it (-9, as a crash ends it); await_request waits until the server, stopped with SIGSTOP, holds a
# request of at least N bytes unread ($queued: the bytes waiting on each connection at the end).
server_bin="$(dirname "$bin")/drelk-server"
server_pid=
server_port=
server_db="$tmp/server.db"
pg_dir=
stop_postgres() { [ -z "$pg_dir" ] || bash "$(dirname "${BASH_SOURCE[0]}")/scratch_postgres.sh" stop "$pg_dir"; }
if [ -n "${DRELK_E2E_POSTGRESQL:-}" ]; then
  pg_dir=$(mktemp -u /tmp/drelk-e2e-pg-XXXXXX)
  trap 'stop_postgres; rm -rf "$tmp"' EXIT
  server_db=$(bash "$(dirname "${BASH_SOURCE[0]}")/scratch_postgres.sh" start "$pg_dir" $$)
  case $? in
    0) ;;
    77) echo "SKIP: PostgreSQL is not installed here"; exit 77 ;;
    *) fail "the run's PostgreSQL did not start" ;;
  esac
fi
start_server() {
  # A fresh file, so that the wait below never reads the port of the server before.
  rm -f "$tmp/server.out"
  "$server_bin" --port 0 --db "$server_db" --config "$data/config/services.json" "$@" \
    >"$tmp/server.out" 2>>"$tmp/server.log" &
  server_pid=$!
  # Bounded by the server's death, not by a count of sleeps that a loaded machine outlasts.
  until grep -q listening "$tmp/server.out" 2>/dev/null; do
    kill -0 "$server_pid" 2>/dev/null || fail "drelk-server did not start: $(cat "$tmp/server.log")"
    sleep 0.05
  done
  url="http://$(sed -n 's/^listening on //p' "$tmp/server.out")"
  server_port=${url##*:}
}
stop_server() { [ -z "$server_pid" ] || { kill -9 "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; server_pid=; }; }
trap 'stop_server; stop_postgres; [ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
# Waits (at most $2 seconds) for a connection to the server with at least $1 bytes unread: the
# kernel takes a request in even while the process stands still.
await_request() {
  local port_hex deadline=$((SECONDS + ${2:-60})) _ local_addr state queues
  port_hex=$(printf '%04X' "$server_port")
  queued=
  while [ $SECONDS -lt $deadline ]; do
    queued=
    while read -r _ local_addr _ state queues _; do
      [ "${local_addr##*:}" = "$port_hex" ] && [ "$state" = 01 ] || continue
      queued="$queued $((16#${queues#*:}))"
      [ $((16#${queues#*:})) -ge "$1" ] && return 0
    done < <(tail -n +2 /proc/net/tcp)
    sleep 0.05
  done
  return 1
}
