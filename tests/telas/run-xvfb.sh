#!/usr/bin/env bash
# Runs a test program on a private X server (1366 x 768, 24 bits) with Qt's xcb platform.
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (package xvfb): run scripts/install-deps.sh" >&2
  exit 1
fi
if ! command -v xauth >/dev/null 2>&1; then
  echo "xauth is missing (package xauth): run scripts/install-deps.sh" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp" "$@"
