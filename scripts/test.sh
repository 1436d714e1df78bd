#!/usr/bin/env bash
# Builds everything and runs every test. On a fresh Debian machine run it as root: it installs
# what the build and the tests need first.
#
# KORVA_BUILD_DIR: the build folder (default build/). KORVA_JOBS: how many compile jobs run at
# once (all cores by default); KORVA_TEST_JOBS: how many test programs run at once (twice the
# compile jobs by default: most of a test program's time is spent waiting on the database
# server, the X server and the programs it starts). The build folder is configured from the preset
# `korva` of CMakePresets.json (scripts/configure.sh), as the run command's is, so either command
# goes on with a folder the other made: no debug information unless KORVA_DEBUG_INFO=ON, each
# target's units in batches unless KORVA_UNITY_BUILD=OFF, and KORVA_WERROR=ON makes every warning
# of the project's code an error (CI sets it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/phase.sh

phase deps bash scripts/install-deps.sh

build=${KORVA_BUILD_DIR:-$top/build}
jobs=${KORVA_JOBS:-$(nproc)}
test_jobs=${KORVA_TEST_JOBS:-$((2 * jobs))}
phase configure bash scripts/configure.sh korva "$build"
phase build cmake --build "$build" -j"$jobs"
phase tests ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$test_jobs"
