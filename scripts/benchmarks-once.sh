#!/usr/bin/env bash
# Starts every benchmark program of a build once, briefly (the arguments its CMake file gives it,
# by default the shortest measuring time), one after the other, on the private database cluster:
# a benchmark that cannot start or does not end with 0 fails the run, named with its status and
# the end of what it printed. The figures of such a run mean nothing; they are in
# FOLDER/benchmarks-once/<program>.log. CI runs it after the plain suite.
#
#   bash scripts/benchmarks-once.sh [FOLDER]
#
# FOLDER: a build folder configured with the benchmarks and built (default KORVA_BUILD_DIR, else
# build/); its benchmarks.txt lists the programs. KORVA_BENCHMARK_TIMEOUT: the seconds one program
# may take (default 300).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-${KORVA_BUILD_DIR:-$top/build}}" && pwd)
limit=${KORVA_BENCHMARK_TIMEOUT:-300}
list=$build/benchmarks.txt
tool=$build/tests/support/korva_testdb_tool

if [ ! -s "$list" ]; then
  echo "benchmarks-once: no benchmark programs listed in $list: configure $build with the benchmarks (KORVA_BUILD_BENCHMARKS=ON) and build it" >&2
  exit 1
fi
if [ ! -x "$tool" ]; then
  echo "benchmarks-once: $tool is not built: build $build first" >&2
  exit 1
fi

out=$build/benchmarks-once
rm -rf "$out"
mkdir -p "$out"

# The cluster and this build's template, as the suite's fixture has them: started (and stopped
# again) when nothing runs them.
marker=$out/korva_db_started
KORVA_SOURCE_DIR=$top "$tool" setup "$marker" > "$out/korva_db.log" 2>&1 || {
  echo "benchmarks-once: the test database could not be prepared:" >&2
  cat "$out/korva_db.log" >&2
  exit 1
}
trap 'KORVA_SOURCE_DIR=$top "$tool" cleanup "$marker" >> "$out/korva_db.log" 2>&1 || true' EXIT

failed=()
count=0
while IFS=$'\t' read -r name program arguments; do
  [ -n "$name" ] || continue
  count=$((count + 1))
  log=$out/$name.log
  if [ ! -x "$program" ]; then
    echo "benchmarks-once: $name: $program is not built" >&2
    failed+=("$name")
    continue
  fi
  start=$(date +%s.%N)
  status=0
  # shellcheck disable=SC2086 # the arguments are words the CMake file wrote
  (cd "$out" && exec timeout --kill-after=10 "$limit" env QT_QPA_PLATFORM=offscreen "$program" $arguments) \
    > "$log" 2>&1 < /dev/null || status=$?
  seconds=$(LC_ALL=C awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  if [ "$status" -eq 0 ]; then
    echo "benchmarks-once: $name ended with 0 ($seconds s)"
  else
    what="ended with status $status"
    [ "$status" -eq 124 ] && what="did not end within $limit s"
    if [ -s "$log" ]; then
      echo "benchmarks-once: $name $what ($seconds s); the end of what it printed ($log):" >&2
      tail -n 20 "$log" | sed 's/^/  /' >&2
    else
      echo "benchmarks-once: $name $what ($seconds s) and printed nothing" >&2
    fi
    failed+=("$name")
  fi
done < "$list"

if [ "$count" -eq 0 ]; then
  echo "benchmarks-once: $list lists no program" >&2
  exit 1
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "benchmarks-once: ${#failed[@]} of $count benchmark programs failed: ${failed[*]}" >&2
  exit 1
fi
echo "benchmarks-once: all $count benchmark programs ended with 0"
