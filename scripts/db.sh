#!/usr/bin/env bash
# The private ERP database stand-in: a PostgreSQL 15 cluster of this checkout, reachable only
# through a Unix socket in its own folder (no TCP listener).
#
#   db.sh start        initdb when needed, start the server (in the caller's time zone: TZ, else the
#                      system's), create the demo database "korva"
#                      (and build it again when erp/sql/ changed since it was built)
#   db.sh stop         stop the server (fast shutdown)
#   db.sh status       say whether the server runs, and where
#   db.sh psql [args]  psql on the demo database (or -d <other>)
#   db.sh reset        drop the demo database and build it again from erp/sql/
#   db.sh env          print the shell exports that clients use (eval "$(scripts/db.sh env)")
#   db.sh destroy      stop the server and delete the cluster folder
#
# The cluster lives in <checkout>/.work/db (git-ignored). The scripts act only on the server of
# their own data folder: a checkout copied with its cluster (cp -a) starts and stops its own. Run as root, the server runs as the
# `postgres` system user (PostgreSQL refuses to run as root); when that user cannot reach the
# checkout (a parent folder is not traversable) or the socket path would be too long, the
# cluster goes to /var/tmp/korva-db-<hash of the checkout path> instead. KORVA_DB_DIR overrides
# the folder, KORVA_PG_BINDIR the server binaries (default /usr/lib/postgresql/15/bin).
# Authentication is "trust" on the socket, whose folder only the server's user (and root) can
# enter.
set -euo pipefail

top=$(cd -P "$(dirname "$0")/.." && pwd -P)
bindir=${KORVA_PG_BINDIR:-/usr/lib/postgresql/15/bin}
sharedir=${KORVA_PG_SHAREDIR:-/usr/share/postgresql/15}
port=5432
superuser=korva
demodb=korva

die() { echo "db.sh: $*" >&2; exit 1; }

is_root() { [ "$(id -u)" -eq 0 ]; }

server_user() {
  if is_root; then
    id -u postgres >/dev/null 2>&1 || die "the system user 'postgres' is missing (install postgresql-15: bash scripts/install-deps.sh)"
    echo postgres
  else
    id -un
  fi
}

# Runs a command as the server's user.
as_server() {
  if is_root; then runuser -u postgres -- "$@"; else "$@"; fi
}

pick_base() {
  if [ -n "${KORVA_DB_DIR:-}" ]; then echo "$KORVA_DB_DIR"; return; fi
  local base="$top/.work/db"
  local reachable=1
  if is_root && id -u postgres >/dev/null 2>&1; then
    runuser -u postgres -- test -x "$top" 2>/dev/null || reachable=0
  fi
  # A Unix socket path holds at most 107 bytes.
  if [ "$reachable" -eq 0 ] || [ $(( ${#base} + 20 )) -gt 100 ]; then
    base="/var/tmp/korva-db-$(printf '%s' "$top" | md5sum | cut -c1-12)"
  fi
  echo "$base"
}

base=$(pick_base)
data="$base/data"
run="$base/run"
log="$base/server.log"

check_binaries() {
  local b
  for b in initdb pg_ctl postgres psql pg_isready; do
    [ -x "$bindir/$b" ] || die "PostgreSQL 15 server binary '$bindir/$b' not found (install postgresql-15: bash scripts/install-deps.sh)"
  done
  [ -f "$sharedir/extension/orafce.control" ] || die "the orafce extension is not installed ($sharedir/extension/orafce.control missing; install postgresql-15-orafce)"
  locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$' || die "the locale pt_BR.UTF-8 is missing (bash scripts/install-deps.sh generates it)"
}

# The data folder a lock file names (its second line), resolved; empty when unreadable.
lock_data_dir() {
  local dir
  dir=$(sed -n 2p "$1" 2>/dev/null || true)
  [ -n "$dir" ] && (cd -P "$dir" 2>/dev/null && pwd -P) || true
}

own_data_dir() { (cd -P "$data" 2>/dev/null && pwd -P) || printf '%s' "$data"; }

# True when the pid file is this cluster's own and names a live server working in this data
# folder. A checkout copied with its cluster carries the original's pid file, which names the
# original's folder: that server is not this one, and nothing here may stop it.
own_server() {
  local pidfile="$data/postmaster.pid" pid
  [ -f "$pidfile" ] || return 1
  [ "$(lock_data_dir "$pidfile")" = "$(own_data_dir)" ] || return 1
  pid=$(head -n1 "$pidfile" 2>/dev/null || true)
  [ -n "$pid" ] && [ -d "/proc/$pid" ] || return 1
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = postgres ] || return 1
  [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || return 1
  # The server works in its data folder; a reused pid of another cluster's server does not.
  [ "$(readlink -f "/proc/$pid/cwd" 2>/dev/null)" = "$(own_data_dir)" ]
}

running() {
  [ -f "$data/PG_VERSION" ] && own_server && as_server "$bindir/pg_ctl" -D "$data" status >/dev/null 2>&1
}

answering() {
  "$bindir/pg_isready" -q -h "$run" -p "$port" -U "$superuser" -d postgres >/dev/null 2>&1
}

# A server killed hard leaves postmaster.pid and the socket lock behind; a checkout copied with
# its cluster carries the original's. Unless they belong to this cluster's own live server, they
# are stale and go (the files only: no process is touched).
clear_stale() {
  local pidfile="$data/postmaster.pid" socklock="$run/.s.PGSQL.$port.lock"
  if [ -f "$pidfile" ] && ! own_server; then
    echo "db.sh: removing a pid file that names no server of this cluster" >&2
    rm -f "$pidfile" "$run/.s.PGSQL.$port" "$socklock"
  fi
  if [ -f "$socklock" ] && [ "$(lock_data_dir "$socklock")" != "$(own_data_dir)" ]; then
    echo "db.sh: removing a socket lock of another cluster" >&2
    rm -f "$run/.s.PGSQL.$port" "$socklock"
  fi
}

# Starts the server of this cluster. The socket folder is given at every start, so a copied
# configuration that names another checkout's folder is never used.
pg_start() {
  as_server "$bindir/pg_ctl" -D "$data" -l "$log" -w -t 60 -o "-k '$run' -p $port" start >/dev/null 2>&1 9>&-
}

init_cluster() {
  local owner
  owner=$(server_user)
  mkdir -p "$base" "$run"
  if is_root; then chown "$owner" "$base" "$run"; fi
  chmod 0700 "$run"
  [ -f "$data/PG_VERSION" ] && return 0
  echo "db.sh: creating the cluster in $data"
  rm -rf "$data"
  as_server "$bindir/initdb" -D "$data" -U "$superuser" --auth=trust -E UTF8 \
    --locale=C.UTF-8 --lc-numeric=pt_BR.UTF-8 >"$base/initdb.log" 2>&1 \
    || { cat "$base/initdb.log" >&2; die "initdb failed (log above)"; }
  as_server tee -a "$data/postgresql.conf" >/dev/null <<EOF

# Private stand-in of this checkout: Unix socket only, disposable data.
listen_addresses = ''
port = $port
unix_socket_directories = '$run'
unix_socket_permissions = 0700
fsync = off
full_page_writes = off
synchronous_commit = off
max_connections = 200
lc_numeric = 'pt_BR.UTF-8'
datestyle = 'ISO, DMY'
EOF
  printf 'local all all trust\n' | as_server tee "$data/pg_hba.conf" >/dev/null
}

# The time zone of whoever starts the server: TZ when it names a zone of the system's zone files
# (":America/Sao_Paulo" and a path into them too), else the system's own, else UTC.
caller_zone() {
  local tz=${TZ:-} zones=/usr/share/zoneinfo
  tz=${tz#:}
  tz=${tz#"$zones"/}
  if [ -z "$tz" ] || [ ! -f "$zones/$tz" ]; then
    tz=$(cat /etc/timezone 2>/dev/null || true)
    if [ -z "$tz" ] || [ ! -f "$zones/$tz" ]; then
      tz=$(readlink -f /etc/localtime 2>/dev/null || true)
      tz=${tz#"$zones"/}
    fi
  fi
  if [ -n "$tz" ] && [ -f "$zones/$tz" ] && [[ "$tz" =~ ^[A-Za-z0-9/_+-]+$ ]]; then echo "$tz"; else echo UTC; fi
}

# The server keeps its users' time zone, as the ERP's server shares the zone of the desktops it
# serves: its dates and SYSDATE (orafce reads a zone of its own, GMT by default) follow the zone
# of whoever starts it, set again (a reload) on a server that runs.
ensure_zone() {
  local zone file="$data/korva-zone.conf" wanted
  zone=$(caller_zone)
  grep -q "^include_if_exists = 'korva-zone.conf'" "$data/postgresql.conf" \
    || printf "\ninclude_if_exists = 'korva-zone.conf'\n" | as_server tee -a "$data/postgresql.conf" >/dev/null
  wanted=$(printf "timezone = '%s'\norafce.timezone = '%s'\n" "$zone" "$zone")
  [ "$(cat "$file" 2>/dev/null || true)" = "$wanted" ] && return 0
  printf '%s\n' "$wanted" | as_server tee "$file" >/dev/null
  if running; then
    as_server "$bindir/pg_ctl" -D "$data" reload >/dev/null
    # The server rereads its settings on its own time: wait until new sessions see the zone.
    local i
    for i in $(seq 50); do
      [ "$(psql_run -d postgres -Atc 'show orafce.timezone' 2>/dev/null || true)" = "$zone" ] && return 0
      sleep 0.1
    done
    echo "db.sh: the server did not take the time zone $zone" >&2
  fi
}

psql_run() {
  PGOPTIONS='-c client_min_messages=warning' "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$run" -p "$port" -U "$superuser" "$@"
}

db_exists() {
  [ "$(psql_run -d postgres -Atc "select 1 from pg_database where datname = '$1'")" = 1 ]
}

# A checksum of erp/sql/ as build_db reads it: each file's name and contents, in build order.
sql_sum() {
  local f
  for f in "$top"/erp/sql/[0-9]*.sql; do
    printf '%s ' "$(basename "$f")"
    sha256sum <"$f"
  done | sha256sum | cut -d' ' -f1
}

# The checksum of erp/sql/ that the demo database was built from, kept with the cluster.
sumfile="$base/demo-sql.sha256"

# Builds a database from erp/sql/*.sql under a temporary name and renames it when every file
# went in (in place of the one of that name), so a failing file never leaves a half-made
# database behind, nor takes the previous one away. The demo database's build records the
# checksum of the files it read.
build_db() {
  local name=$1 tmp="${1}_building" f sum
  sum=$(sql_sum)
  psql_run -d postgres -c "drop database if exists $tmp" >/dev/null
  psql_run -d postgres -c "create database $tmp" >/dev/null
  for f in "$top"/erp/sql/[0-9]*.sql; do
    if ! psql_run -d "$tmp" -1 -f "$f" >/dev/null 2>"$base/build.err"; then
      cat "$base/build.err" >&2
      psql_run -d postgres -c "drop database if exists $tmp" >/dev/null || true
      die "applying $(basename "$f") failed (error above)"
    fi
  done
  psql_run -d postgres -c "drop database if exists $name with (force)" >/dev/null
  psql_run -d postgres -c "alter database $tmp rename to $name" >/dev/null
  if [ "$name" = "$demodb" ]; then printf '%s\n' "$sum" >"$sumfile"; fi
}

start() {
  check_binaries
  mkdir -p "$base"
  exec 9>"$base/.lock"
  flock 9
  init_cluster
  ensure_zone
  if running && answering; then
    echo "db.sh: server already running (socket folder $run)"
  else
    clear_stale
    # After a crash the old server's children may need a moment to notice and exit.
    pg_start || { sleep 2; clear_stale; pg_start; } || {
      echo "db.sh: the server did not start; last lines of $log:" >&2
      tail -n 20 "$log" >&2 2>/dev/null || true
      exit 1
    }
    echo "db.sh: server started (socket folder $run)"
  fi
  if ! db_exists "$demodb"; then
    echo "db.sh: building the demo database '$demodb' from erp/sql/"
    build_db "$demodb"
  elif [ "$(cat "$sumfile" 2>/dev/null || true)" != "$(sql_sum)" ]; then
    # Built from other files (or by a version of this script that kept no checksum).
    echo "db.sh: erp/sql/ changed since the demo database '$demodb' was built: building it again"
    build_db "$demodb"
  fi
}

stop() {
  mkdir -p "$base"
  exec 9>"$base/.lock"
  flock 9
  if running; then
    as_server "$bindir/pg_ctl" -D "$data" -m fast -w stop >/dev/null
    echo "db.sh: server stopped"
  else
    clear_stale 2>/dev/null || true
    echo "db.sh: server not running"
  fi
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  status)
    if running && answering; then echo "db.sh: running, socket folder $run, data $data"
    else echo "db.sh: not running (data $data)"; exit 3; fi ;;
  psql) shift; running || die "the server is not running (db.sh start)"
        if [[ " $* " == *" -d "* ]]; then exec "$bindir/psql" -X -h "$run" -p "$port" -U "$superuser" "$@"
        else exec "$bindir/psql" -X -h "$run" -p "$port" -U "$superuser" -d "$demodb" "$@"; fi ;;
  reset)
    start >/dev/null
    psql_run -d postgres -c "drop database if exists $demodb with (force)" >/dev/null
    build_db "$demodb"
    echo "db.sh: demo database '$demodb' rebuilt" ;;
  env)
    echo "export KORVA_PGHOST='$run'"
    echo "export KORVA_PGPORT='$port'"
    echo "export KORVA_PGUSER='$superuser'"
    echo "export KORVA_PGDATABASE='$demodb'" ;;
  destroy) stop; rm -rf "$base"; echo "db.sh: cluster folder removed" ;;
  *) echo "usage: db.sh start|stop|status|psql [args]|reset|env|destroy" >&2; exit 2 ;;
esac
