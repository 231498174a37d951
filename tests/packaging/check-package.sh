#!/usr/bin/env bash
# Builds the Debian packages from a finished build folder and checks them as installed: both
# unpacked into a temporary root, their programs run (the version and help, the sample
# library's check, the reader without a display), every program's hardening read from its
# ELF headers, the licence fields read, and both packages and the desktop files passed
# through Debian's checkers.
#   tests/packaging/check-package.sh [BUILD_DIR]     (default build/ci)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/ci}

fail() { echo "check-package: $*" >&2; exit 1; }

(cd "$build" && rm -f tandle_*.deb tandle-data_*.deb && cpack -G DEB >/dev/null)
reader=$(ls "$build"/tandle_*.deb)
data=$(ls "$build"/tandle-data_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$reader" "$root"
dpkg-deb -x "$data" "$root"
version=$(dpkg-deb -f "$reader" Version)

# The two packages: the reader's machine code, the data the same on every machine.
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "tandle-data is not Architecture: all"
[ "$(dpkg-deb -f "$data" Version)" = "$version" ] || fail "the packages' versions differ"
depends=$(dpkg-deb -f "$reader" Depends)
for needed in "tandle-data (= $version)" libqt6widgets6 libqt6multimedia6 qt6-qpa-plugins \
              fonts-liberation; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ "$(dpkg-deb -f "$reader" Recommends)" == *qt6-wayland* ]] || fail "tandle does not recommend qt6-wayland"
# (Listings are read whole: grep -q ending a pipe early would fail it under pipefail.)
reader_files=$(dpkg-deb -c "$reader")
data_files=$(dpkg-deb -c "$data")
grep -q ' \./usr/share/tandle/' <<<"$reader_files" && fail "the sample books are in the reader's package"
for path in usr/share/tandle/DATA usr/share/tandle/BMPS usr/share/tandle/WAVS \
            usr/share/tandle/help/index.html usr/share/icons/hicolor/48x48/apps/tandle.png; do
  grep -q " \./$path" <<<"$data_files" || fail "tandle-data lacks $path"
done

# Hardening of every program and module: position independent, relocations read-only and
# bound at start, a stack protector, checked string and memory functions.
for elf in "$root"/usr/lib/tandle/tandle "$root"/usr/lib/tandle/libtandle_audio.so \
           "$root"/usr/bin/tandle-admin "$root"/usr/bin/tandle-story; do
  name=${elf#"$root"}
  headers=$(readelf -W -h -l -d "$elf")
  symbols=$(readelf -W --dyn-syms "$elf")
  grep -q 'Type: *DYN' <<<"$headers" || fail "$name is not position independent"
  grep -q 'GNU_RELRO' <<<"$headers" || fail "$name has no read-only relocations (RELRO)"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$headers" || fail "$name is not bound at start (BIND_NOW)"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$name has no stack protector"
  grep -Eq ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols" || fail "$name uses no checked functions (_FORTIFY_SOURCE)"
done

# The licences: the code's and the sample books', in both packages and in AppStream.
for package in tandle tandle-data; do
  copyright="$root/usr/share/doc/$package/copyright"
  [ -f "$copyright" ] || fail "$package has no copyright file"
  [ "$(head -n1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] \
    || fail "$package's copyright is not in the machine-readable format"
  for licence in GPL-3.0-or-later CC-BY-SA-4.0; do
    grep -q "^License: $licence\$" "$copyright" || fail "$package's copyright lacks $licence"
  done
  grep -q LicenseRef "$copyright" && fail "$package's copyright names an unnamed licence"
done
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
grep -q '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' "$metainfo" \
  || fail "AppStream project_license"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "AppStream metadata_license"
grep -q 'example\.' "$metainfo" && fail "AppStream names an address that isn't ours"

[ "$("$root/usr/bin/tandle" --version)" = "tandle $version" ] || fail "tandle --version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/tandle" --help)
grep -q '^Usage: tandle' <<<"$help" || fail "tandle --help"
[[ "$("$root/usr/bin/tandle-admin" --version)" == *"$version"* ]] || fail "tandle-admin --version"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/tandle-story" check "$root/usr/share/tandle" \
  || fail "the installed sample library does not pass tandle-story check"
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
appstreamcli validate --no-net "$metainfo"
# Every tag, down to the informational and pedantic ones; what is kept deliberately is in the
# packages' own lintian overrides (docs/install.md, "Checking the package").
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$reader" "$data"
echo "check-package: $(basename "$reader") and $(basename "$data") pass"
