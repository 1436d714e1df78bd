#!/usr/bin/env bash
# Builds everything and runs every test. On a fresh Debian machine run it as root: it installs
# what the build and the tests need first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/phase.sh

phase deps bash scripts/install-deps.sh

build=${KORVA_BUILD_DIR:-$top/build}
phase configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# KORVA_JOBS: how many compile and test jobs run at once (all cores by default).
jobs=${KORVA_JOBS:-$(nproc)}
phase build cmake --build "$build" -j"$jobs"
phase tests ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$jobs"
