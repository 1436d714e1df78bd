#!/usr/bin/env bash
# Builds every test with the address and undefined-behaviour sanitizers in a build folder of its
# own and runs them all. Every report is fatal: the sanitized code does not recover from
# undefined behaviour, so the test that reached it fails. It installs what it needs first, as
# scripts/test.sh does (the same packages).
#
# KORVA_SANITIZE_BUILD_DIR: the build folder (default build-sanitize/), configured from the
# preset `sanitize` of CMakePresets.json (scripts/configure.sh); KORVA_JOBS, KORVA_TEST_JOBS,
# KORVA_DEBUG_INFO, KORVA_UNITY_BUILD and KORVA_WERROR as for scripts/test.sh. The sanitized
# build is compiled without optimisation, with line tables for the reports (cmake/Korva.cmake).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
source scripts/phase.sh

phase sanitized-deps bash scripts/install-deps.sh

build=${KORVA_SANITIZE_BUILD_DIR:-$top/build-sanitize}
jobs=${KORVA_JOBS:-$(nproc)}
test_jobs=${KORVA_TEST_JOBS:-$((2 * jobs))}
phase sanitized-configure bash scripts/configure.sh sanitize "$build"
phase sanitized-build cmake --build "$build" -j"$jobs"
# Leaks of the platform's own libraries (scripts/lsan.supp names them) are no report of this
# project's.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$top/scripts/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  phase sanitized-tests ctest --test-dir "$build" --no-tests=error --output-on-failure -j"$test_jobs"
