#!/usr/bin/env bash
# What a user sees and hears, timed from outside the program, beside a minimal Qt program (the
# floor, bench/floor.cpp) doing the same things on the same virtual display (1920 by 1080, no
# window manager) and PulseAudio null sink:
#   - the real program started as a user starts it, to the first page's pixels on screen (the
#     splash's one-second wait shown apart);
#   - a page turned by a mouse click on Next and by Alt+N (xdotool), one of each a session, to
#     the new pixels;
#   - a page word clicked, to the sound's first sample on the sink: the first word of a session
#     and later ones;
#   - tandle-story check on the sample library, beside reading its files.
# Sessions alternate between the two programs, so a busy moment of the machine falls on both;
# medians are shown (and the worst first word).
#   bench/run.sh [BUILD_DIR]     (default build/release, built with the release preset)
#   TANDLE_BENCH_SESSIONS=20     sessions of each program
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sessions=${TANDLE_BENCH_SESSIONS:-20}
if [ "$build" = build/release ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tandle tandle-story tandle-bench tandle-bench-floor \
    tandle-bench-watch tandle_library >/dev/null
fi
for tool in Xvfb xdotool pulseaudio pactl parec; do
  command -v "$tool" >/dev/null || {
    echo "bench/run.sh needs $tool: apt-get install xvfb xdotool pulseaudio pulseaudio-utils" >&2
    exit 1
  }
done

work=$(mktemp -d)
cleanup() {
  [ -f "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "${PULSE_SERVER:-}" ] && pactl exit 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A copy, so the sessions leave the built installation as it was.
install_dir=$work/Tandle
cp -r "$build/Tandle/." "$install_dir/"
# The reader beside its files, as a school copies it: a folder that holds the reader is its own
# program folder.
cp "$build/bin/tandle" "$build/bin/libtandle_audio.so" "$install_dir/"
watch=$build/bench/tandle-bench-watch
floor=$build/bench/tandle-bench-floor
[ -x "$watch" ] || { echo "tandle-bench-watch was not built: apt-get install libx11-dev libxext-dev" >&2; exit 1; }

display=:97
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
sleep 1

# A sound server of our own whose only output is a null sink; its monitor is recorded.
mkdir -p "$work/pulse"
export PULSE_RUNTIME_PATH=$work/pulse PULSE_STATE_PATH=$work/pulse HOME=$work
mkdir -m 700 "$work/runtime" && export XDG_RUNTIME_DIR=$work/runtime
pulseaudio --daemonize=yes --exit-idle-time=-1 -n --log-target=stderr \
  --load="module-native-protocol-unix socket=$work/pulse/native auth-anonymous=1" \
  --load="module-null-sink sink_name=bench rate=48000" 2>/dev/null
export PULSE_SERVER=unix:$work/pulse/native
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink bench

# The places on this display: the word to click, the Next button, and the picture whose
# change shows the new page. The floor's are fixed; the reader's follow from its design
# (maximised shell filling the screen, title page of book 33).
floor_word="300 830" floor_next="1700 960" floor_picture="320 120 900 600"
tandle_word="804 121" tandle_next="70 400" tandle_picture="600 250 860 620"

# Starts a program through the observer; its pid is kept for the end of the session.
start() { "$watch" screen 1500 20000 -- sh -c 'echo $$ >"$0"; exec "$@"' "$work/pid" "$@"; }
stop() { kill "$(cat "$work/pid")" 2>/dev/null || true; rm -f "$work/pid"; sleep 0.3; }
# The first change of the page's picture after an input: the new page on screen.
after_input() { # picture area, xdotool arguments...
  local area=$1; shift
  "$watch" screen 400 5000 $area -- xdotool "$@" | awk '{ print (NF ? $1 : -1) }'
}
onset() { "$watch" sound bench.monitor 800 3000 -- xdotool click 1; }
move() { xdotool mousemove "$1" "$2"; sleep 0.3; }

declare -A v
add() { v[$1]="${v[$1]:-} $2"; }
session() { # name, word place, next place, picture area, mouse or key, program...
  local name=$1 word=$2 next=$3 picture=$4 turn=$5; shift 5
  local changes; changes=$(start "$@")
  # The page is on screen at the last change. The reader's splash is given a tenth of a second
  # to show, then waits one second by the clock (the floor has neither): that 1.1 s is shown
  # apart.
  read -r first last < <(awk '{ print $1, $NF }' <<<"$changes")
  local designed; designed=$([ "$name" = tandle ] && echo 1100 || echo 0)
  add "$name.first" "$first"; add "$name.raw" "$last"
  add "$name.page" "$(awk -v a="$last" -v w="$designed" 'BEGIN { print a - w }')"
  sleep 0.5
  move ${word}
  add "$name.word1" "$(onset)"
  for _ in 1 2; do sleep 0.8; add "$name.word" "$(onset)"; done
  # Two turns a session, one of each kind, the first kind alternating: the title page to the
  # first page, and, its question answered (the wrong rows greyed on the way), to the second.
  local second; second=$([ "$turn" = mouse ] && echo key || echo mouse)
  for kind in "$turn" "$second"; do
    sleep 0.8
    if [ "$kind" = mouse ]; then move ${next}; add "$name.mouse" "$(after_input "$picture" click 1)"
    else add "$name.key" "$(after_input "$picture" key alt+n)"; fi
    [ "$kind" = "$second" ] && break
    for k in 1 2 3; do sleep 0.5; xdotool key "alt+$k"; done
  done
  stop
}

for i in $(seq "$sessions"); do
  turn=$([ $((i % 2)) = 1 ] && echo mouse || echo key)
  session floor "$floor_word" "$floor_next" "$floor_picture" $turn \
    "$floor" session "$install_dir/BMPS/33duck" "$install_dir/WAVS/TANDLE/DUCK.WAV"
  session tandle "$tandle_word" "$tandle_next" "$tandle_picture" $turn "$install_dir/tandle"
done

# tandle-story check on the sample library, beside reading every file of it once. It is run as a
# technician runs it from a terminal, without the platform this script chose for the windows
# (it then draws nothing on a display: its measuring needs none).
for _ in $(seq 21); do
  t0=$(date +%s%N); find "$install_dir" -type f -exec cat {} + >/dev/null; t1=$(date +%s%N)
  add read "$(( (t1 - t0) / 1000000 ))"
  t0=$(date +%s%N); env -u QT_QPA_PLATFORM "$build/bin/tandle-story" check "$install_dir" >/dev/null || true
  t1=$(date +%s%N); add check "$(( (t1 - t0) / 1000000 ))"
done

# The word's own lead-in of near-silence, taken off every onset below.
lead_in=$("$watch" lead-in "$install_dir/WAVS/TANDLE/DUCK.WAV" 800)

median() { tr ' ' '\n' <<<"${v[$1]}" | awk 'NF && $1 >= 0' | sort -n | awk '{ a[NR] = $1 }
  END { if (NR == 0) print "-"; else print (NR % 2 ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2) }'; }
worst() { tr ' ' '\n' <<<"${v[$1]}" | awk 'NF && $1 >= 0' | sort -n | tail -1; }
missed() { tr ' ' '\n' <<<"${v[$1]}" | awk 'NF && $1 < 0' | wc -l; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0 && a != "-") printf "%.2f", a / b; else print "-" }'; }
less() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || a == "") print "-"; else printf "%.1f", a - b }'; }
row() { # figure, tandle key, floor key, target[, taken off both]
  local t f; t=$(less "$(median "$2")" "${5:-0}"); f=$(less "$(median "$3")" "${5:-0}")
  echo "| $1 | $t ms | $f ms | $(ratio "$t" "$f") | $4 |"
}

echo "Outside timings, $sessions sessions of each program, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Figure | Tandle | Floor | Ratio | Target |"
echo "|---|---|---|---|---|"
row "Launch to first page on screen, less the splash's designed 1.1 s" tandle.page floor.page "within 1.1"
echo "| Launch to first page on screen, all of it (splash on screen at $(median tandle.first) ms) | $(median tandle.raw) ms | $(median floor.raw) ms | | the splash's 1.1 s by design |"
row "Page turn by mouse (click on Next)" tandle.mouse floor.mouse "within 1.1"
row "Page turn by key (Alt+N)" tandle.key floor.key "within 1.1"
row "First word of a session, median" tandle.word1 floor.word1 "within 1.1" "$lead_in"
tw=$(less "$(worst tandle.word1)" "$lead_in") fw=$(less "$(worst floor.word1)" "$lead_in")
echo "| First word of a session, worst of $sessions | $tw ms | $fw ms | $(ratio "$tw" "$fw") | under 60 ms |"
row "Later words" tandle.word floor.word "within 1.1" "$lead_in"
echo "| tandle-story check of the sample library (floor: reading its files) | $(median check) ms | $(median read) ms | $(ratio "$(median check)" "$(median read)") | within 1.5 |"
echo
echo "Word onsets: from the click to the first sample on the null sink's monitor, less the word's"
echo "own $lead_in ms lead-in; the recording's latency is in them, for both programs."
for key in tandle.word1 tandle.word tandle.mouse tandle.key floor.word1 floor.word floor.mouse floor.key; do
  n=$(missed "$key"); [ "$n" = 0 ] || echo "($key: $n of the tries saw nothing in time)"
done
