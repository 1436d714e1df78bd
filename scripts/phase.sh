# Sourced by the test scripts: `phase NAME command...` runs the command and, when
# KORVA_PHASE_LOG names a file, appends one line to it: NAME, wall seconds, CPU seconds
# (user + system of every process the command waited for, so a server that a test started and
# left running is not counted).

# Sets phase_cpu_now to the children's user + system seconds so far. `times` must run in this
# shell: a subshell ($(...), a pipeline) starts its own count from zero. It writes its seconds
# with the locale's decimal mark (a comma in pt_BR), and the figures are read and written with a
# point whatever the locale, so the log reads alike under every one.
phase_cpu() {
  local f
  f=$(mktemp)
  times > "$f"
  phase_cpu_now=$(sed -n 2p "$f" | tr , . | LC_ALL=C awk '{
    s = 0
    for (i = 1; i <= NF; i++) { split($i, p, "m"); sub("s", "", p[2]); s += p[1] * 60 + p[2] }
    printf "%.1f", s }')
  rm -f "$f"
}

phase() {
  local name=$1; shift
  if [ -z "${KORVA_PHASE_LOG:-}" ]; then "$@"; return; fi
  local w0 c0 w1
  w0=$(date +%s.%N); phase_cpu; c0=$phase_cpu_now
  "$@"
  w1=$(date +%s.%N); phase_cpu
  LC_ALL=C awk -v n="$name" -v w0="$w0" -v w1="$w1" -v c0="$c0" -v c1="$phase_cpu_now" \
    'BEGIN { printf "%s\t%.1f\t%.1f\n", n, w1 - w0, c1 - c0 }' >> "$KORVA_PHASE_LOG"
}
