#!/usr/bin/env bash
# Runs a command (the host showing a screen) and, once the host has said which screen it shows and
# two seconds more have passed, sends it SIGTERM as a session's end would; prints what it printed
# and ends with its status. A fixed delay from the start would race a slow start on a busy machine.
#   term-when-shown.sh COMMAND [ARGS...]
set -u
out=$(mktemp)
"$@" > "$out" 2>&1 &
pid=$!
for _ in $(seq 1200); do
  grep -q '^korva-host: screen ' "$out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
sleep 2
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
cat "$out"
rm -f "$out"
exit "$status"
