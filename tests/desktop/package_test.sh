#!/usr/bin/env bash
# Builds the Debian package from the build and reads it back: its name, its dependencies, that it
# carries the same files as the install, that lintian finds no error and no warning in it, and
# that the reader in it starts.
set -euo pipefail
build=$1
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(echo "$out"/lumera_*.deb)

status=0
[ "$(dpkg-deb -f "$deb" Package)" = lumera ] || { echo "package name"; status=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins; do
    [[ $depends == *"$needed"* ]] || { echo "does not depend on $needed: $depends"; status=1; }
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
while read -r file; do
    grep -qx "$file" <<<"$contents" || { echo "not in the package: $file"; status=1; }
done <"$here/installed_files.txt"

# lintian's own notes on running as root go to standard error and are no finding.
findings=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null | grep -E '^[EW]: ' || true)
[ -z "$findings" ] || { echo "lintian:"; echo "$findings"; status=1; }

# The packaged reader, unpacked as dpkg would, starts.
dpkg-deb -x "$deb" "$out/root"
"$here/starts_and_paints.sh" "$out/root/usr/bin/lumera" || status=1
exit $status
