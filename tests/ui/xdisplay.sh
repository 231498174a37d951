#!/bin/sh
# A virtual X display for the window tests that need a real window system, with or without
# a window manager (openbox).
#   xdisplay.sh start DIR [openbox]   writes DIR/display (":N") and DIR/manager
#   xdisplay.sh stop DIR              ends what start began
# Where Xvfb (or openbox, when asked for) is not installed, DIR/skip says so instead; the
# tests then skip with that message.
set -u
command=$1
dir=$2
manager=${3:-}

stop() {
    if [ -f "$dir/pids" ]; then
        for pid in $(cat "$dir/pids"); do
            kill "$pid" 2>/dev/null
        done
    fi
    rm -rf "$dir"
}

case "$command" in
stop)
    stop
    exit 0
    ;;
start)
    stop
    mkdir -p "$dir"
    if ! command -v Xvfb >/dev/null 2>&1; then
        echo "Xvfb is not installed (scripts/setup.sh --test installs it)" >"$dir/skip"
        exit 0
    fi
    if [ -n "$manager" ] && ! command -v "$manager" >/dev/null 2>&1; then
        echo "$manager is not installed (scripts/setup.sh --test installs it)" >"$dir/skip"
        exit 0
    fi
    # Xvfb picks a free display itself and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/pids"
    tries=0
    while [ ! -s "$dir/number" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 100 ]; then
            echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2
            exit 1
        fi
        sleep 0.1
    done
    display=":$(head -n 1 "$dir/number")"
    echo "$display" >"$dir/display"
    if [ -n "$manager" ]; then
        DISPLAY=$display "$manager" >"$dir/manager.log" 2>&1 &
        echo $! >>"$dir/pids"
        # Ready once it has claimed the screen (its supporting window is named).
        tries=0
        while ! DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
            tries=$((tries + 1))
            if [ $tries -gt 100 ]; then
                echo "$manager did not start: $(cat "$dir/manager.log")" >&2
                exit 1
            fi
            sleep 0.1
        done
    fi
    echo "$manager" >"$dir/manager"
    exit 0
    ;;
esac
echo "usage: xdisplay.sh start|stop DIR [openbox]" >&2
exit 2
