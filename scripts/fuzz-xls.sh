#!/usr/bin/env bash
# Fuzzes the workbook's formula evaluator (tests/xls/fuzz/FormulaFuzz.cpp) with libFuzzer under
# the address and undefined-behaviour sanitizers; any report stops the run and fails it.
# Usage: bash scripts/fuzz-xls.sh [RUNS] [more libFuzzer options]   (RUNS default 1000000)
# Needs clang and libFuzzer with the sanitizers' run-time: it installs the Debian packages clang
# and libclang-rt-14-dev with the project's others first. The build and the corpus it grows go to
# build-fuzz/ (KORVA_FUZZ_DIR moves it); the seeds in tests/xls/fuzz/seeds are only read. Inputs
# are cut at 1024 bytes, which keeps a million runs within minutes (the seeds of 8 kB chains run
# whole in test_xls); -max_len=N after RUNS changes it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh clang libclang-rt-14-dev

out=${KORVA_FUZZ_DIR:-$top/build-fuzz}
runs=${1:-1000000}
shift || true
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null; then
  echo "fuzz-xls: $cxx not found; install the Debian packages clang and libclang-rt-14-dev" >&2
  exit 1
fi

mkdir -p "$out/corpus"
"$cxx" -std=c++20 -g -O1 -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Iplatform platform/xls/Workbook.cpp platform/xls/XlsxWorkbookWriter.cpp platform/core/SysUtils.cpp \
  tests/xls/fuzz/FormulaFuzz.cpp $(pkg-config --libs xlsxwriter) \
  -o "$out/fuzz_formula" || {
  echo "fuzz-xls: the fuzz target did not build; libFuzzer comes with libclang-rt-14-dev" >&2
  exit 1
}

UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=abort_on_error=1 \
  "$out/fuzz_formula" -runs="$runs" -max_len=1024 -print_final_stats=1 \
  -dict=tests/xls/fuzz/formula.dict -artifact_prefix="$out/" "$@" \
  "$out/corpus" tests/xls/fuzz/seeds
