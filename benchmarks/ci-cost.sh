#!/usr/bin/env bash
# What CI costs: runs .ci/run on a fresh clone of a revision and prints the wall time and the
# CPU time (user + system) of each phase: dependencies, configure, plain build, plain tests,
# sanitized configure, sanitized build, sanitized tests.
#
#   bash benchmarks/ci-cost.sh [--cores LIST] [--rev REV] [--keep]
#
# --cores pins the whole run to those CPUs (taskset -c LIST) and sets KORVA_JOBS to their
# number, e.g. --cores 0,1 for a two-core machine; without it every core is used. --rev names
# the revision to clone (default HEAD of this checkout). The clone goes to a temporary folder,
# removed afterwards unless --keep. The table is also written to <clone>/ci-cost.tsv.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cores="" rev=HEAD keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --rev) rev=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "ci-cost: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

clone=$(mktemp -d /tmp/korva-ci-cost.XXXXXX)
git clone -q "$top" "$clone"
git -C "$clone" checkout -q "$(git -C "$top" rev-parse "$rev")"
log=$clone/ci-cost.tsv
: > "$log"

run=(bash .ci/run)
if [ -n "$cores" ]; then
  n=$(taskset -c "$cores" nproc)
  export KORVA_JOBS=$n
  run=(taskset -c "$cores" "${run[@]}")
else
  n=$(nproc)
fi

start=$(date +%s.%N)
status=0
(cd "$clone" && KORVA_PHASE_LOG=$log CI=true "${run[@]}") > "$clone/ci.out" 2>&1 || status=$?
end=$(date +%s.%N)

echo "revision $(git -C "$clone" rev-parse --short HEAD), $n cores${cores:+ (CPUs $cores)}, .ci/run exit $status"
awk -v start="$start" -v end="$end" 'BEGIN { FS = "\t"; printf "%-22s %10s %10s\n", "phase", "wall s", "CPU s" }
  { printf "%-22s %10.1f %10.1f\n", $1, $2, $3; w += $2; c += $3 }
  END { printf "%-22s %10.1f %10.1f\n", "total (phases)", w, c
        printf "%-22s %10.1f\n", ".ci/run wall", end - start }' "$log"
if [ "$status" -ne 0 ]; then
  echo "ci-cost: .ci/run failed; its output is in $clone/ci.out" >&2
  exit "$status"
fi
if [ "$keep" -eq 0 ]; then rm -rf "$clone"; else echo "kept: $clone"; fi
