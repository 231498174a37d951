#!/usr/bin/env bash
# Installs the Debian packages Tandle needs to build and run (flite speaks the word sounds of
# the sample library; espeak-ng stays for comparing voices). With --test, also what only the
# tests need: a virtual display with a window manager (openbox, with xprop and xdotool to
# look at and drive its windows) and screenshots, a sound server for the audio test, the
# checkers of the Debian package and its desktop files, and a loopback share (sshfs to a local
# sshd) for the test of two PCs on one folder.
# Does nothing when every package is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config libxcb1-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins
  libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-liberation
  flite espeak-ng
)
test_packages=(
  xvfb xauth imagemagick pulseaudio openbox x11-utils xdotool
  lintian appstream desktop-file-utils
  clang libclang-rt-14-dev
  sshfs openssh-server
)
if [ "${1:-}" = --test ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
