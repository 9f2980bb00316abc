#!/usr/bin/env bash
# Starts the real program in a window, checks the title and the client size, removes the
# splash screen with a click, and writes a screenshot. Needs a display (scripts/test gives Xvfb).
set -euo pipefail

APP="$1"
SHOT_DIR="$2"
TITLE="OrvanePlus Editor v1.1.4"
mkdir -p "$SHOT_DIR"

started=$(date +%s%N)
"$APP" >"$SHOT_DIR/app-output.txt" 2>&1 &
app_pid=$!
trap 'kill "$app_pid" 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${TITLE}\$" | head -n 1)
shown=$(date +%s%N)
echo "window shown after $(( (shown - started) / 1000000 )) ms"

geometry=$(xwininfo -id "$window")
client_width=$(awk '/Width:/ {print $2}' <<<"$geometry")
client_height=$(awk '/Height:/ {print $2}' <<<"$geometry")
echo "client area ${client_width} x ${client_height}"
if [ "$client_width" != 1024 ] || [ "$client_height" != 698 ]; then
    echo "FAIL: expected a 1024 x 698 client area" >&2
    exit 1
fi

# The splash screen lies above the window for four seconds or until it is clicked.
if splash=$(timeout 10 xdotool search --sync --onlyvisible --name "^Orvane\+ The Editor\$" | head -n 1); then
    import -window root "$SHOT_DIR/splash.png"
    xdotool mousemove --window "$splash" 320 240 click 1
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^Orvane\+ The Editor\$" >/dev/null 2>&1 || break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name "^Orvane\+ The Editor\$" >/dev/null 2>&1; then
        echo "FAIL: the splash screen did not go away when clicked" >&2
        exit 1
    fi
    sleep 0.3 # let the window repaint where the splash was
fi

import -window "$window" "$SHOT_DIR/main-window.png"
echo "screenshot: $SHOT_DIR/main-window.png"
kill -0 "$app_pid" # still running
