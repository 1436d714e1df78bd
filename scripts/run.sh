#!/usr/bin/env bash
# The main job: builds a plug-in and the host, starts the private demo database and opens the
# plug-in's screen on it, modally in a window, until the user closes it.
#
#   bash scripts/run.sh [PLUGIN] [korva-host options...]
#
# PLUGIN chooses the library and its screen (default bordalis):
#   bordalis   libBordalis.so, ex_bordero: the bordereau list
#   paramira   libParamira.so, Ex_ParametroFinanceiro: the financial-parameter list
# The rest goes to korva-host as it stands (e.g. --user CONSULTA, --language 3, --company 2,
# --headless, --close-after 10).
#
# Without a display (a server, CI) the screen runs on a private X server (xvfb-run), bounded
# (KORVA_RUN_SECONDS, default 5): the host then saves a picture of the window with its rows
# (KORVA_RUN_PICTURE, default <build>/run/<export>.png) and the script prints its path. The
# user's own --close-after and --picture win over these defaults. The host runs in the folder
# the script was started from, so a file named relative to it lands there.
# The build folder (KORVA_BUILD_DIR, default build/) is configured from the preset `korva` of
# CMakePresets.json, as the test command's is (scripts/configure.sh; KORVA_DEBUG_INFO,
# KORVA_UNITY_BUILD and KORVA_WERROR change it as they do there), so either command goes on with
# a folder the other made; KORVA_JOBS sets the compile jobs.
# On a fresh Debian machine run it as root: it installs what it needs first.
set -euo pipefail
here=$(pwd)
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

plugin=bordalis
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then plugin=$1; shift; fi
case "$plugin" in
  bordalis) target=Bordalis; library=libs/bordalis/libBordalis.so; screen=ex_bordero ;;
  paramira) target=Paramira; library=libs/paramira/libParamira.so; screen=Ex_ParametroFinanceiro ;;
  *) echo "run.sh: unknown plug-in '$plugin' (known: bordalis, paramira)" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh
build=${KORVA_BUILD_DIR:-$top/build}
build=$(mkdir -p "$build" && cd "$build" && pwd)
bash scripts/configure.sh korva "$build"
cmake --build "$build" -j"${KORVA_JOBS:-$(nproc)}" --target korva-host "$target"

bash scripts/db.sh start
eval "$(bash scripts/db.sh env)"
export KORVA_PGHOST KORVA_PGPORT KORVA_PGUSER KORVA_PGDATABASE

host=("$build/erp/host/korva-host" "$@" screen "$build/$library" "$screen")
headless=0 close_after= picture=
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --headless) headless=1 ;;
    --close-after) close_after=${args[i + 1]:-} ;;
    --picture) picture=${args[i + 1]:-} ;;
  esac
done
cd "$here"
status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "$headless" = 1 ]; then
  "${host[@]}" || status=$?
  picture=
else
  # No display: a private X server, the run bounded, a picture of the window; the user's bound
  # and picture when given, else the defaults.
  [ -n "$close_after" ] || host+=(--close-after "${KORVA_RUN_SECONDS:-5}")
  if [ -z "$picture" ]; then
    picture=${KORVA_RUN_PICTURE:-$build/run/$screen.png}
    host+=(--picture "$picture")
    mkdir -p "$(dirname "$picture")"
    rm -f "$picture"
  fi
  # Runs side by side look for a free display from a number of their own, so two seldom take the
  # same one at once.
  QT_QPA_PLATFORM=xcb xvfb-run -a -n "$((100 + $$ % 800))" -s "-screen 0 1366x768x24 -nolisten tcp" "${host[@]}" ||
    status=$?
fi
case "$status" in
  0)
    if [ -z "$picture" ]; then
      :
    elif [ -f "$picture" ]; then
      echo "run.sh: no display: the screen ran on a private X server; picture of its window: $picture"
    else
      echo "run.sh: no display: the screen ran on a private X server, but no picture was saved" >&2
      status=1
    fi
    ;;
  # The host named the argument or the display it refused; or, headless, the boxes and forms it
  # answered without a window.
  2 | 3) ;;
  # Whatever was on the screen, a picture of it included, the run failed: the host said why.
  *) echo "run.sh: the screen failed: korva-host ended with status $status" >&2 ;;
esac
exit "$status"
