# drelk-server beside an end-to-end run; sourced after e2e.sh. start_server [ARGS...] starts it on a
# port it picks with the database $tmp/server.db and sets $url and $server_pid; stop_server kills
# it (-9, as a crash ends it); await_request waits until the server, stopped with SIGSTOP, holds a
# request of at least N bytes unread ($queued: the bytes waiting on each connection at the end).
server_bin="$(dirname "$bin")/drelk-server"
server_pid=
server_port=
start_server() {
  # A fresh file, so that the wait below never reads the port of the server before.
  rm -f "$tmp/server.out"
  "$server_bin" --port 0 --db "$tmp/server.db" --config "$data/config/services.json" "$@" \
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
trap 'stop_server; [ -n "${KEEP:-}" ] || rm -rf "$tmp"' EXIT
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
