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

"$here/starts_and_paints.sh" "$root/usr/bin/lumera" || status=1
exit $status
