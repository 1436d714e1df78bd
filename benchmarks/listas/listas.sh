#!/usr/bin/env bash
# Runs the list benchmark once per size, each in its own process, and prints each size's table
# with the peak resident memory of its process.
#
#   bash benchmarks/listas/listas.sh [build folder] [sizes...]
#
# Defaults: build, and the sizes 10000 100000 1000000 3000000. Pin it to a free CPU to keep the
# figures steady, e.g. taskset -c 5 bash benchmarks/listas/listas.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
[ $# -gt 0 ] && shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000 3000000)
bin=$build/benchmarks/listas/bench_listas
[ -x "$bin" ] || { echo "listas: $bin not built (ninja -C $build bench_listas)" >&2; exit 2; }
for n in "${sizes[@]}"; do
  echo "=== $n linhas"
  # The binary prints its runs, then the table with the ratios and its own peak.
  "$bin" --linhas="$n" 2>&1 | sed -n '/^Lista de/,$p'
done
