#!/usr/bin/env bash
# Builds the SOAP tests (test_soap, test_soap_libs and its two modules) with the address and
# undefined-behaviour sanitizers in a build folder of their own and runs them. Every report
# is fatal: the sanitized code does not recover from undefined behaviour, so the test fails.
# Run scripts/install-deps.sh (or scripts/test.sh) first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

build=${KORVA_SANITIZE_BUILD_DIR:-$top/build-sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVA_SANITIZE=address,undefined -DKORVA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"${KORVA_JOBS:-$(nproc)}" --target test_soap test_soap_libs soap_lib_a soap_lib_b
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$build" -R '^test_soap' --no-tests=error --output-on-failure
