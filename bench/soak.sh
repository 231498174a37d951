#!/usr/bin/env bash
# Prints the reader's resident memory over a long run: every sample book read PASSES times in
# one process (default 4), on a copy of the built installation, under a virtual display and,
# when the pulseaudio program is there, a private sound server with a null output, so that
# pictures are painted and words are played as at school. The last pass should end within
# 1 MB of the first.
#   bench/soak.sh [BUILD_DIR] [PASSES]     (default build/release; built with the release preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
passes=${2:-4}
if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tandle-soak tandle_library >/dev/null
fi
work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A copy, so the run leaves the built installation as it was.
mkdir "$work/Tandle"
cp -r "$build/Tandle/." "$work/Tandle/"

if [ -z "${DISPLAY:-}" ]; then
  display=:96
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
export QT_QPA_PLATFORM=xcb

sound="none"
if command -v pulseaudio >/dev/null; then
  mkdir "$work/pulse"
  HOME="$work/pulse" XDG_RUNTIME_DIR="$work/pulse" XDG_CONFIG_HOME="$work/pulse" \
    pulseaudio -n --daemonize=no --log-level=error --exit-idle-time=-1 --use-pid-file=no \
    --load=module-null-sink \
    --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" &
  pulse_pid=$!
  for _ in $(seq 50); do [ -S "$work/pulse/native" ] && break; sleep 0.1; done
  export PULSE_SERVER="unix:$work/pulse/native"
  sound="null output"
else
  export PULSE_SERVER="unix:$work/no-sound-server"
fi

"$build/bench/tandle-soak" "$work/Tandle" "$passes" 2>/dev/null >"$work/resident"
rm -rf "$work/Tandle"
mkdir "$work/Tandle"
cp -r "$build/Tandle/." "$work/Tandle/"
"$build/bench/tandle-soak" "$work/Tandle" "$passes" held 2>/dev/null >"$work/held"

mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
figure() { awk -v label="$2" '$1 == label { print $2 }' "$work/$1"; }
echo "Sound: $sound. Pages shown: $(figure resident pages)."
echo
echo "| After | Resident | Held (freed heap returned, a run of its own) |"
echo "|---|---|---|"
echo "| the first book | $(mb "$(figure resident book)") | $(mb "$(figure held book)") |"
for pass in $(seq "$passes"); do
  echo "| pass $pass | $(mb "$(figure resident "pass$pass")") | $(mb "$(figure held "pass$pass")") |"
done
growth=$(($(figure resident "pass$passes") - $(figure resident pass1)))
echo
echo "Resident memory, last pass against the first: $((growth >= 0 ? growth : -growth)) KB $([ "$growth" -ge 0 ] && echo more || echo less) (target: at most 1024 KB more)."
