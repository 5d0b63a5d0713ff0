#!/usr/bin/env bash
# Installs the build into a scratch root and checks what a desktop needs from it: every file in
# its place, a menu entry and metadata the desktop's own validators accept, manual pages that
# format without warnings, programs that run from where they were installed, and hardened as
# Debian hardens its programs.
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

# Debian 12's validator predates version 1.5 of the desktop entry format and so takes its
# SingleMainWindow key for an unknown one; every other finding counts.
entry=$root/usr/share/applications/lumera.desktop
findings=$(desktop-file-validate "$entry" | grep -v 'key "SingleMainWindow" in group "Desktop Entry"' || true)
[ -z "$findings" ] || { echo "$findings"; status=1; }
for line in 'SingleMainWindow=true' 'Actions=this-week;' '[Desktop Action this-week]' 'Name=This Week' \
            'Exec=lumera --this-week'; do
    grep -qxF "$line" "$entry" || { echo "the menu entry lacks $line"; status=1; }
done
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

for program in lumera lumera-cli; do
    grep -qw '__stack_chk_fail' <<<"$(nm -D "$root/usr/bin/$program")" ||
        { echo "$program is built without the stack protector"; status=1; }
done

"$here/starts_and_paints.sh" "$root/usr/bin/lumera" || status=1
exit $status
