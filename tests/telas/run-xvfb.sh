#!/usr/bin/env bash
# Runs a test program on a private X server (1366 x 768, 24 bits) with Qt's xcb platform.
#   run-xvfb.sh [--wm] PROGRAM [ARGS...]
# With --wm a window manager (openbox) runs on the server too, as on a user's desktop: windows
# get frames, are placed and activated by it, and are captured from the screen as it shows them.
set -euo pipefail
if [ "${1:-}" = --inside-wm ]; then
  # On the server now: the window manager first, then the program; the manager goes with it.
  shift
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  status=0
  "$@" || status=$?
  kill "$wm" 2>/dev/null || true
  wait "$wm" 2>/dev/null || true
  exit "$status"
fi
wm=0
if [ "${1:-}" = --wm ]; then wm=1; shift; fi
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (package xvfb): run scripts/install-deps.sh" >&2
  exit 1
fi
if ! command -v xauth >/dev/null 2>&1; then
  echo "xauth is missing (package xauth): run scripts/install-deps.sh" >&2
  exit 1
fi
if [ "$wm" = 1 ] && ! command -v openbox >/dev/null 2>&1; then
  echo "openbox is missing (package openbox): run scripts/install-deps.sh" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# Test programs start their X servers side by side: each looks for a free display from a number
# of its own, so two seldom try the same one at once.
from=$((100 + $$ % 800))
if [ "$wm" = 1 ]; then
  exec xvfb-run -a -n "$from" -s "-screen 0 1366x768x24 -nolisten tcp" bash "$0" --inside-wm "$@"
fi
exec xvfb-run -a -n "$from" -s "-screen 0 1366x768x24 -nolisten tcp" "$@"
