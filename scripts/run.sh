#!/usr/bin/env bash
# The main job: builds the plug-ins and the host, starts the private demo database and runs the
# host against it: each plug-in is loaded, attached to the host's session and shut down again.
# On a fresh Debian machine run it as root: it installs what it needs first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh
build=${KORVA_BUILD_DIR:-$top/build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target korva-host Bordalis Paramira

bash scripts/db.sh start
eval "$(bash scripts/db.sh env)"
export KORVA_PGHOST KORVA_PGPORT KORVA_PGUSER KORVA_PGDATABASE

# Without a display (a server, CI) the host runs headless: boxes go to standard error.
options=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then options=(--headless); fi

"$build/erp/host/korva-host" "${options[@]}" "$@" attach \
  "$build/libs/bordalis/libBordalis.so" \
  "$build/libs/paramira/libParamira.so"
