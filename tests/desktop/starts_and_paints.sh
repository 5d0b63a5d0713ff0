#!/usr/bin/env bash
# starts_and_paints.sh LUMERA: the reader at that path starts and paints its first article, on a
# display of its own, with fresh settings; the start-up benchmark's hook ends it there.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
mkdir -m 700 "$scratch/config" "$scratch/runtime"
if ! DISPLAY=":$(cat "$scratch/display")" XDG_CONFIG_HOME="$scratch/config" \
     XDG_RUNTIME_DIR="$scratch/runtime" LUMERA_EXIT_AFTER_FIRST_PAINT=1 \
     timeout 30 "$program" 2>&1 | grep -q '^first-paint '; then
    echo "$program did not start and paint its first article"
    exit 1
fi
