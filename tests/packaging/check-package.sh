#!/usr/bin/env bash
# Builds the Debian package from a finished build folder and checks it as installed: unpacked
# into a temporary root, its programs run (the version, the sample library's check, the reader
# without a display), and the package and its desktop files pass Debian's checkers.
#   tests/packaging/check-package.sh [BUILD_DIR]     (default build/ci)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/ci}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tandle_*.deb | head -n1)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

fail() { echo "check-package: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins fonts-liberation; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

[ "$("$root/usr/bin/tandle" --version)" = "tandle $version" ] || fail "tandle --version"
"$root/usr/bin/tandle-admin" --version | grep -qF "$version" || fail "tandle-admin --version"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/tandle-story" check "$root/usr/share/tandle" \
  || fail "the installed sample library does not pass tandle-story check"
[ -f "$root/usr/share/tandle/help/index.html" ] || fail "no help pages"
for size in 16 32 48 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/tandle.png" ] || fail "no icon of $size"
done

# Without a display: one line naming the variable, a plain failure status, no core dump.
status=0
message=$(cd "$root" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$root/usr/bin/tandle" 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "without a display the reader ended with status $status: $message"
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] && [[ "$message" == *DISPLAY* ]] \
  || fail "without a display the reader said: $message"

desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error,warning "$deb"
echo "check-package: $(basename "$deb") passes"
