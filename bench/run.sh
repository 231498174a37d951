#!/usr/bin/env bash
# Prints the reader's speed and memory beside a minimal Qt Widgets program's, measured in one
# run on this machine, under a virtual display of 1920 by 1080.
#   bench/run.sh [BUILD_DIR]     (default build/release; built with the release preset)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tandle-bench tandle-bench-floor tandle_library >/dev/null
fi
install_dir=$(mktemp -d)
trap 'rm -rf "$install_dir"; [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
# A copy, so the run leaves the built installation as it was.
cp -r "$build/Tandle/." "$install_dir/"
picture="$install_dir/BMPS/33duck/p02.BMP"

if [ -z "${DISPLAY:-}" ]; then
  display=:97
  Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
export QT_QPA_PLATFORM=xcb

# Launch times: the two programs take turns, so a busy moment of the machine falls on both;
# the median of each is shown.
runs=11
floor_times=()
tandle_times=()
for _ in $(seq $runs); do
  floor_times+=("$(TANDLE_BENCH_T0=$(date +%s%N) "$build/bench/tandle-bench-floor" paint "$picture")")
  sleep 0.3 # the display server clears up after the program that ended
  tandle_times+=("$(TANDLE_BENCH_T0=$(date +%s%N) "$build/bench/tandle-bench" first-paint "$install_dir")")
  sleep 0.3
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
floor_paint=$(median "${floor_times[@]}")
tandle_paint=$(median "${tandle_times[@]}")
floor_mem=$("$build/bench/tandle-bench-floor" memory "$picture")
tandle_mem=$("$build/bench/tandle-bench" memory "$install_dir")
read -r design_show design_resize design_size < <("$build/bench/tandle-bench" showframe "$install_dir" 656 492)
read -r full_show full_resize full_size < <("$build/bench/tandle-bench" showframe "$install_dir" 1920 1080)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

echo "| Figure | Tandle | Floor | Ratio | Target |"
echo "|---|---|---|---|---|"
echo "| Launch to first page painted | ${tandle_paint} ms | ${floor_paint} ms | $(ratio "$tandle_paint" "$floor_paint") | within 1.5 |"
echo "| Peak memory after a whole book | $(mb "$tandle_mem") | $(mb "$floor_mem") | $(ratio "$tandle_mem" "$floor_mem") | within 1.5 |"
echo "| ShowFrame, design size (reader $design_size) | ${design_show} ms | | | under 3 ms |"
echo "| Redraw after a resize step, design size | ${design_resize} ms | | | under 3 ms |"
echo "| ShowFrame, 1920 by 1080 (reader $full_size) | ${full_show} ms | | | under 6 ms |"
echo "| Redraw after a resize step, 1920 by 1080 | ${full_resize} ms | | | |"
