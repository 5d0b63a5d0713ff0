#!/usr/bin/env bash
# Builds the Debian package from the build and reads it back: its name, its dependencies, that it
# carries the same files as the install, that lintian --pedantic finds nothing in it, that the
# same build makes the same package again, and that the reader in it starts.
set -euo pipefail
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

package() {
    mkdir -p "$1"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$1" >/dev/null
    echo "$1"/lumera_*.deb
}
deb=$(package "$out/first")

status=0
[ "$(dpkg-deb -f "$deb" Package)" = lumera ] || { echo "package name"; status=1; }
[[ $(dpkg-deb -f "$deb" Homepage) == https://* ]] || { echo "no Homepage"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins; do
    [[ $depends == *"$needed"* ]] || { echo "does not depend on $needed: $depends"; status=1; }
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
while read -r file; do
    grep -qx "$file" <<<"$contents" || { echo "not in the package: $file"; status=1; }
done <"$here/installed_files.txt"

# lintian's own notes on running as root go to standard error and are no finding.
findings=$(lintian --pedantic --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EWP]: ' || true)
[ -z "$findings" ] || { echo "lintian:"; echo "$findings"; status=1; }

# Made again a second later, from the same build, the package is the same to the byte: every file
# time in it is the release's.
while [ "$(date +%s)" = "$(stat -c %Y "$deb")" ]; do sleep 0.1; done
again=$(package "$out/second")
cmp -s "$deb" "$again" || { echo "the package is not the same when made again"; status=1; }
SOURCE_DATE_EPOCH=1700000000 package "$out/own-date" >/dev/null
[ "$(dpkg-deb --fsys-tarfile "$out"/own-date/lumera_*.deb | tar -tv --full-time | awk 'NR==1 {print $4}')" \
  = 2023-11-14 ] || { echo "SOURCE_DATE_EPOCH is not the file time"; status=1; }

# The packaged reader, unpacked as dpkg would, starts.
dpkg-deb -x "$deb" "$out/root"
"$here/starts_and_paints.sh" "$out/root/usr/bin/lumera" || status=1
exit $status
