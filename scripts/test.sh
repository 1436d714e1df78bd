#!/usr/bin/env bash
# Builds everything and runs every test. On a fresh Debian machine run it as root: it installs
# what the build and the tests need first.
#
# KORVA_BUILD_DIR: the build folder (default build/). KORVA_JOBS: how many compile jobs run at
# once (all cores by default); KORVA_TEST_JOBS: how many test programs run at once (twice the
# compile jobs by default: most of a test program's time is spent waiting on the database
# server, the X server and the programs it starts). KORVA_WERROR=ON makes every warning of the
# project's code an error (CI sets it). The build carries no debug information unless
# KORVA_DEBUG_INFO=ON, and it compiles each target's units in batches unless KORVA_UNITY_BUILD=OFF.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/phase.sh

phase deps bash scripts/install-deps.sh

build=${KORVA_BUILD_DIR:-$top/build}
jobs=${KORVA_JOBS:-$(nproc)}
test_jobs=${KORVA_TEST_JOBS:-$((2 * jobs))}
phase configure cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVA_DEBUG_INFO="${KORVA_DEBUG_INFO:-OFF}" -DKORVA_UNITY_BUILD="${KORVA_UNITY_BUILD:-ON}" \
  -DKORVA_WERROR="${KORVA_WERROR:-OFF}" >/dev/null
phase build cmake --build "$build" -j"$jobs"
phase tests ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$test_jobs"
