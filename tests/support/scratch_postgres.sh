#!/usr/bin/env bash
# A throwaway PostgreSQL for tests, in a folder of its own, reached only through a socket there.
#   scratch_postgres.sh start DIR [PID]  starts one (DIR must not exist) and prints the URI of its
#                                        database "postgres"; with PID, it stops when PID ends
#   scratch_postgres.sh createdb DIR NAME  makes database NAME and prints its URI
#   scratch_postgres.sh stop DIR         stops it and removes DIR
# With SCRATCH_PG_LISTEN=ADDRESS it listens on TCP there too (port 5432), trusting the clients of
# SCRATCH_PG_CLIENTS (a CIDR): for a test's own network namespaces.
# Exits 77 with one line when PostgreSQL's binaries are missing. PostgreSQL refuses to run as
# root: as root it runs as the postgres user that the package creates.
set -euo pipefail
cmd=${1:-} dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { echo "usage: $0 start|createdb|stop DIR ..." >&2; exit 2; }
bindir=$(pg_config --bindir 2>/dev/null || true)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ] || [ ! -x "$bindir/pg_ctl" ]; then
  echo "PostgreSQL's initdb and pg_ctl are missing (scripts/deps installs postgresql and libpq-dev)" >&2
  exit 77
fi
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$cmd" in
  start)
    mkdir -m 700 "$dir"
    [ "$(id -u)" -ne 0 ] || chown postgres: "$dir"
    as_owner "$bindir/initdb" -D "$dir/data" -U drelk -A trust -E UTF8 --no-sync >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # No TCP unless asked; small buffers, no disk syncs: a test's data need not survive a power cut.
    listen=${SCRATCH_PG_LISTEN:-}
    [ -z "$listen" ] || echo "host all all ${SCRATCH_PG_CLIENTS:?a CIDR} trust" >>"$dir/data/pg_hba.conf"
    as_owner "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 120 \
      -o "-c listen_addresses='$listen' -k $dir -c fsync=off -c full_page_writes=off -c shared_buffers=16MB -c max_connections=60" \
      start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    # A test that dies leaves no database server behind.
    if [ -n "${3:-}" ]; then
      setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; "$2" stop "$3"' _ "$3" "$0" "$dir" \
        </dev/null >/dev/null 2>&1 &
    fi
    echo "postgresql:///postgres?host=$dir&user=drelk"
    ;;
  createdb)
    name=${3:?a database name}
    "$bindir/createdb" -h "$dir" -U drelk "$name"
    echo "postgresql:///$name?host=$dir&user=drelk"
    ;;
  stop)
    [ -d "$dir/data" ] && as_owner "$bindir/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  *) echo "usage: $0 start|createdb|stop DIR ..." >&2; exit 2 ;;
esac
