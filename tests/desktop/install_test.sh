#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop needs from it: every file in
# its place, a menu entry and metadata the desktop's own validators accept, manual pages that
# format without warnings, and programs that run from where they were installed.
set -euo pipefail
build=$1
here=$(dirname "$0")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

status=0
while read -r file; do
    [ -s "$root/$file" ] || { echo "missing: $file"; status=1; }
done <"$here/installed_files.txt"

desktop-file-validate "$root/usr/share/applications/lumera.desktop" || status=1
appstreamcli validate --no-net --pedantic \
    "$root/usr/share/metainfo/com.brannick.lumera.metainfo.xml" >/dev/null || status=1
grep -qx 'Exec=lumera' "$root/usr/share/applications/lumera.desktop" || { echo "Exec"; status=1; }
grep -qx 'Icon=lumera' "$root/usr/share/applications/lumera.desktop" || { echo "Icon"; status=1; }

for page in lumera lumera-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" \
        2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page.1: $warnings"; status=1; }
done

"$root/usr/bin/lumera-cli" --help | grep -q '^  week ' || { echo "lumera-cli --help"; status=1; }

# The installed reader starts and paints its first article, on a display of its own, with fresh
# settings; the start-up benchmark's hook ends it there.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.05; done
mkdir -m 700 "$root/config" "$root/runtime"
if ! DISPLAY=":$(cat "$root/display")" XDG_CONFIG_HOME="$root/config" \
     XDG_RUNTIME_DIR="$root/runtime" LUMERA_EXIT_AFTER_FIRST_PAINT=1 \
     timeout 30 "$root/usr/bin/lumera" 2>&1 | grep -q '^first-paint '; then
    echo "the installed lumera did not start and paint"
    status=1
fi
exit $status
