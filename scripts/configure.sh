#!/usr/bin/env bash
# Configures a build folder from a preset of CMakePresets.json, the one place the commands take
# their build options from: the run command and the plain test command use the preset `korva`,
# the sanitized test command `sanitize`. So a folder that one command configured serves the
# others as it stands, and the build goes on where the other one left it.
#
#   bash scripts/configure.sh PRESET FOLDER
#
# KORVA_DEBUG_INFO, KORVA_UNITY_BUILD and KORVA_WERROR (ON or OFF), when set, change the preset's
# option of that name for this configuration; unset, the preset's value holds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
preset=$1
build=$2

args=(-S "$top" --preset "$preset" -B "$build")
for knob in KORVA_DEBUG_INFO KORVA_UNITY_BUILD KORVA_WERROR; do
  if [ -n "${!knob:-}" ]; then args+=("-D$knob=${!knob}"); fi
done
cmake "${args[@]}" >/dev/null
