#!/usr/bin/env bash
# A first start shows the window; a second start hands over and ends; Ctrl+Q closes the reader,
# which leaves its settings behind for the next start.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

fail() { echo "FAILED: $*" >&2; exit 1; }

"$program" &
first=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lumera$' | head -n 1)
[ -n "$window" ] || fail "no window titled Lumera"

timeout 10 "$program" || fail "the second start did not end with 0"
kill -0 "$first" 2>/dev/null || fail "the first start is gone"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q
status=0
timeout 10 tail --pid="$first" -f /dev/null || fail "Ctrl+Q did not close the reader"
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"

settings=$XDG_CONFIG_HOME/lumera/user.reg
grep -q '^\[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera\]$' "$settings" || fail "no settings key"
for value in '"Flags"=dword:d1140040' '"showCmd"=dword:00000001' '"Width"=dword:' \
             '"Height"=dword:' '"Top"=dword:' '"Left"=dword:'; do
    grep -qF "$value" "$settings" || fail "missing $value"
done
echo "ok"
