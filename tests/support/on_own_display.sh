#!/usr/bin/env bash
# on_own_display.sh [-s "SERVER ARGS"] COMMAND...: runs COMMAND with DISPLAY set to an Xvfb server
# started for it alone, and ends the server afterwards. The server picks its own free display
# (-displayfd), so any number of these can start at once, from one test run or from several.
set -euo pipefail
server_args="-screen 0 1280x1024x24"
if [ "${1:-}" = "-s" ]; then
    server_args=$2
    shift 2
fi
scratch=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
# shellcheck disable=SC2086 # the server's arguments are words on purpose
Xvfb -displayfd 3 $server_args -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
if [ ! -s "$scratch/display" ]; then
    echo "on_own_display: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$scratch/display")" "$@"
