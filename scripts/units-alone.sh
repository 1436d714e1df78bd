#!/usr/bin/env bash
# Every unit includes what it uses: compiles each unit that the batched build compiles inside a
# batch on its own (syntax only, with its batch's flags, definitions and include folders) and fails,
# naming each unit and its error, when one does not compile without the units before it in its
# batch. A batched build hides such a unit; the default build (no options: no batches) trips over
# it. Run it on a batched build folder that has been built (CI runs it after the plain suite).
#
#   bash scripts/units-alone.sh [FOLDER]
#
# FOLDER: the build folder (default KORVA_BUILD_DIR, else build/). KORVA_JOBS: how many units are
# compiled at once (all cores by default).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${KORVA_BUILD_DIR:-$top/build}}
jobs=${KORVA_JOBS:-$(nproc)}

if [ ! -f "$build/compile_commands.json" ]; then
  echo "units-alone: no compile_commands.json in $build: configure and build it first (bash scripts/test.sh)" >&2
  exit 1
fi
out=$build/units-alone
rm -rf "$out"
mkdir -p "$out"
cmake -DBUILD="$build" -DOUT="$out/build.ninja" -P "$top/scripts/units-alone.cmake"
if ! ninja -C "$out" --quiet -k 0 -j "$jobs"; then
  echo "units-alone: a unit does not compile on its own (above: the unit, its command and its error); it uses what another unit of its batch includes or declares" >&2
  exit 1
fi
echo "units-alone: every unit compiles on its own"
