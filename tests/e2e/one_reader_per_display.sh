#!/usr/bin/env bash
# One reader per graphical session: with the reader open on this display, a start on a second X
# server opens a reader of its own there and keeps running, while a further start on the first
# display still hands over to the reader already there and ends.
set -euo pipefail
program=$1
work=$(mktemp -d)
first="" second=""
trap '[ -n "$first" ] && kill "$first" 2>/dev/null; [ -n "$second" ] && kill "$second" 2>/dev/null
      rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_ID

fail() { echo "FAILED: $*" >&2; exit 1; }
reader_window() { timeout 20 xdotool search --sync --onlyvisible --name '^Lumera$' | head -n 1; }

"$program" &
first=$!
[ -n "$(reader_window)" ] || fail "no reader on the first display"

# The second X server, for as long as the reader started there runs.
other_display() {
    # shellcheck disable=SC2016 # expanded by the inner shell, on the second display
    "$(dirname "$0")/../support/on_own_display.sh" sh -c '
        "$1" & reader=$!
        echo "$DISPLAY $reader" > "$2/second.new" && mv "$2/second.new" "$2/second"
        wait "$reader"' other "$program" "$work"
}
other_display &
server=$!
for _ in $(seq 400); do [ -s "$work/second" ] && break; sleep 0.05; done
read -r second_display second < "$work/second" || fail "the second X server did not start"
[ "$second_display" != "$DISPLAY" ] || fail "both starts on display $DISPLAY"
DISPLAY=$second_display timeout 20 xdotool search --sync --onlyvisible --name '^Lumera$' \
    > /dev/null || fail "no reader of its own on the second display"
kill -0 "$second" 2>/dev/null || fail "the start on the second display ended"
kill -0 "$first" 2>/dev/null || fail "the first reader is gone"

timeout 10 "$program" || fail "a further start on the first display did not hand over and end"
for reader in "$first" "$second"; do
    kill "$reader"
done
wait "$server" 2>/dev/null || true
first="" second=""
echo "ok"
