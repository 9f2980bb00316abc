#!/usr/bin/env bash
# Starts the real program in a window, checks the title and the client size, removes the
# splash screen with a click, and writes a screenshot. Needs a display (scripts/test gives Xvfb).
set -euo pipefail

APP="$1"
SHOT_DIR="$2"
LINKED_ORGAN_WINDOW="${3:-}" # the editor linked to a virtual organ (optional)
TITLE="OrvanePlus Editor v1.1.4"
mkdir -p "$SHOT_DIR"

# Prints the id of the first visible window whose name matches $1, waiting up to $2 seconds. The
# search is polled rather than synced: a window that closes while the tree is walked (an editor
# being stopped, an alert going away) fails that one search with an X error, and the next one runs.
find_window() {
    local deadline=$(( $(date +%s) + $2 )) found
    while :; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then echo "$found"; return 0; fi
        if [ "$(date +%s)" -ge "$deadline" ]; then return 1; fi
        sleep 0.1
    done
}
# Succeeds when no visible window's name matches $1 within $2 seconds.
window_gone() {
    local deadline=$(( $(date +%s) + $2 ))
    while [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)" ]; do
        if [ "$(date +%s)" -ge "$deadline" ]; then return 1; fi
        sleep 0.1
    done
}

# The editor's settings (the UI scale it remembers) go to a home folder of the test's own.
settings_home=$(mktemp -d)
big_screen_pid=""
cleanup() {
    kill "$app_pid" 2>/dev/null || true
    [ -z "$big_screen_pid" ] || kill "$big_screen_pid" 2>/dev/null || true
    rm -rf "$settings_home"
}

started=$(date +%s%N)
HOME="$settings_home" "$APP" >"$SHOT_DIR/app-output.txt" 2>&1 &
app_pid=$!
trap cleanup EXIT
# Stops the running program and waits until it has gone, windows and all.
stop_app() { kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; }

window=$(find_window "^${TITLE}\$" 60)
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
if splash=$(find_window "^Orvane\+ The Editor\$" 10); then
    import -window root "$SHOT_DIR/splash.png"
    xdotool mousemove --window "$splash" 320 240 click 1
    if ! window_gone "^Orvane\+ The Editor\$" 5; then
        echo "FAIL: the splash screen did not go away when clicked" >&2
        exit 1
    fi
    sleep 0.3 # let the window repaint where the splash was
fi

import -window "$window" "$SHOT_DIR/main-window.png"
echo "screenshot: $SHOT_DIR/main-window.png"

# A tour of the demo organ: link with no organ present, answer "Demo", visit the pages.
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.4; }
shot() { import -window "$window" "$SHOT_DIR/$1.png"; echo "screenshot: $SHOT_DIR/$1.png"; }
# An alert is a window of its own above the editor: the screen shows both.
shot_screen() { import -window root "$SHOT_DIR/$1.png"; echo "screenshot: $SHOT_DIR/$1.png"; }

# The component is enabled two seconds after the start-up reset; on a busy machine a click may still
# find it disabled, so the link is clicked again until the alert answers.
sleep 2.5
alert=""
for _ in 1 2 3; do
    click 128 39 # link
    alert=$(find_window "^Connection Failed\$" 10) && break
done
[ -n "$alert" ] || { echo "FAIL: linking without an organ showed no alert" >&2; exit 1; }
xdotool windowfocus --sync "$alert" key d # "Demo"
sleep 1
shot demo-stops
click 448 39 # VOICING
shot demo-voicing
click 576 39 # TUNING
shot demo-tuning-start
# A curve drawn across the keys, a break point, and a muted key.
xdotool mousemove --window "$window" 60 420 mousedown 1 mousemove --window "$window" 300 470 \
    mousemove --window "$window" 600 400 mousemove --window "$window" 960 440 mouseup 1
sleep 0.3
# The key editor's menu opens on a double click.
menu() { xdotool mousemove --window "$window" "$1" "$2" click --repeat 2 --delay 60 1; sleep 0.4; shift 2; xdotool key "$@"; sleep 0.4; }
menu 450 450 Down Return           # add a break point
menu 250 450 Down Down Down Return # mute a key
click 874 98 # show the on-screen keyboard
sleep 0.5
shot demo-tuning
click 874 98 # hide the on-screen keyboard
# The undo and redo buttons beside LINK: the pointer on Undo shows its tooltip; ctrl+Z undoes the
# last curve edit and lights Redo up.
xdotool mousemove --window "$window" 215 57
sleep 1.5
shot demo-history-buttons
xdotool key ctrl+z
sleep 0.5
shot demo-history-undone

# The SETUP page's five sub-tabs (MAIN, TEMPERAMENT, TREMULANT, CONTROLS, SECTION PARAMS).
setup_tour() {
    local prefix="$1"
    click 704 39 # SETUP
    local names=(main temperament tremulant controls section-params)
    local x=102
    for name in "${names[@]}"; do
        click "$x" 140
        shot "$prefix-setup-$name"
        x=$((x + 205))
    done
    # The end of the section parameters: the last sections and the ORCHESTRA row.
    xdotool mousemove --window "$window" 512 500 click --repeat 30 --delay 20 5
    sleep 0.4
    shot "$prefix-setup-section-params-end"
}
setup_tour demo

# The TOOLS page, and its organ information.
click 960 39 # TOOLS
shot demo-tools
click 470 248 # Info
info=$(find_window "^Organ Info\$" 10) ||
    { echo "FAIL: \"Info\" showed no organ information" >&2; exit 1; }
shot_screen demo-tools-organ-info
xdotool windowfocus --sync "$info" key Return
sleep 0.3
kill -0 "$app_pid" # still running
# The stop menu opens on a double click on a stop tab; its items are picked with the keys. The PEDAL's
# Gedackt (seventh tab of the first row) opens the voice attributes page, then becomes a swap's source.
click 320 39 # STOPS
xdotool mousemove --window "$window" 654 257 click --repeat 2 --delay 60 1
sleep 0.6
shot_screen demo-stop-menu
xdotool key Down Down Down Down Down Return # "Edit Voices Attributes"
sleep 0.5
shot demo-voice-attributes
click 910 663 # Discard
menu 654 257 Down Down Down Return # "SWAP Stop To"
sleep 0.3
shot demo-swap-source
click 286 257 # the Subbass: the two tabs trade places
sleep 0.6
shot demo-swap-done
kill -0 "$app_pid" # still running
click 832 39 # OUTPUTS
shot demo-outputs
click 360 144 # Adv.
shot demo-outputs-adv
click 240 145 # Sub Setup
shot demo-outputs-sub
kill -0 "$app_pid" # still running

# The alternative voices of a pedal stop, opened from its stop menu, and left with "Discard".
click 320 39 # STOPS
# Prinzipalbass: its menu opens at the mouse, and "Edit Alternative Voices" is clicked (the keyboard
# may still be with the window of the alert closed before). The menu may take a moment to open.
xdotool mousemove --window "$window" 195 255 click --repeat 2 --delay 60 1
sleep 1.5
click 290 395
sleep 0.6
shot demo-alternative-voices
click 80 638 # Discard
# A few edits in the demo organ (besides the curve drawn above), then the differences to the
# configuration as it was downloaded, on the TOOLS page's "Compare...".
click 704 39  # SETUP
click 102 140 # MAIN
click 276 480 # Cents +
click 276 480
click 801 480 # Ensemble +
click 320 39  # STOPS
click 102 255 # draw Untersatz 32'
sleep 0.4
click 960 39  # TOOLS
shot demo-tools-compare-panel
click 795 501 # Compare...
sleep 0.5
shot demo-compare
click 934 663 # Close
kill -0 "$app_pid" # still running

# The traffic log's window, from the TOOLS page's TRAFFIC LOG panel; it stays open beside the editor.
click 964 587 # Open...
find_window "^Traffic Log\$" 10 >/dev/null ||
    { echo "FAIL: \"Open...\" showed no traffic log" >&2; exit 1; }
sleep 0.5
shot_screen demo-traffic-log
kill -0 "$app_pid"

if [ -n "$LINKED_ORGAN_WINDOW" ]; then
    # The linked window starts before the editor closes, so that the display always has a client.
    "$LINKED_ORGAN_WINDOW" maximal >"$SHOT_DIR/linked-output.txt" 2>&1 &
    linked_pid=$!
    stop_app
    app_pid=$linked_pid
    window=$(find_window "^OrvanePlus Editor - maximal organ\$" 60)
    sleep 4 # the start-up reset, the link and the download of the largest organ
    setup_tour maximal
    # The TOOLS page of an organ with ten pipe sets, their list open.
    click 960 39 # TOOLS
    shot maximal-tools
    click 470 188 # the pipe set selector
    shot_screen maximal-tools-pipe-sets
    xdotool key Escape
    sleep 0.3
    kill -0 "$app_pid"
    # The traffic log after the download, opened with Ctrl+L.
    xdotool windowfocus --sync "$window" key ctrl+l
    find_window "^Traffic Log\$" 10 >/dev/null ||
        { echo "FAIL: Ctrl+L showed no traffic log" >&2; exit 1; }
    sleep 0.5
    shot_screen maximal-traffic-log
    kill -0 "$app_pid"
    stop_app

    # Long transfers, with the organ slowed down: the largest organ's configuration arriving, and
    # a 1 MB song on its way into the organ.
    "$LINKED_ORGAN_WINDOW" maximal slow-download >"$SHOT_DIR/linked-output.txt" 2>&1 &
    app_pid=$!
    window=$(find_window "^OrvanePlus Editor - maximal organ\$" 60)
    sleep 4
    shot maximal-download-progress
    stop_app

    "$LINKED_ORGAN_WINDOW" demo slow-upload >"$SHOT_DIR/linked-output.txt" 2>&1 &
    app_pid=$!
    window=$(find_window "^OrvanePlus Editor - demo-like organ\$" 60)
    progress=$(find_window "^Loading File to Organ\$" 30) ||
        { echo "FAIL: the upload showed no progress window" >&2; exit 1; }
    sleep 3
    shot_screen demo-upload-progress
    xdotool windowfocus --sync "$progress" key Return # "Cancel"
    if ! window_gone "^Loading File to Organ\$" 10; then
        echo "FAIL: \"Cancel\" did not close the progress window" >&2
        exit 1
    fi
    shot demo-upload-cancelled
    kill -0 "$app_pid"
    stop_app

    # Settings changed, the link lost to the organ's silence, the organ switched off and on and linked
    # again: the editor offers the changes back.
    "$LINKED_ORGAN_WINDOW" demo lost-link >"$SHOT_DIR/linked-output.txt" 2>&1 &
    app_pid=$!
    window=$(find_window "^OrvanePlus Editor - demo-like organ\$" 60)
    offer=$(find_window "^Restore Changes\$" 30) ||
        { echo "FAIL: the changes made before the link was lost were not offered" >&2; exit 1; }
    sleep 0.5
    shot_screen demo-restore-offer
    xdotool windowfocus --sync "$offer" key Return # "Restore"
    if ! window_gone "^Restore Changes\$" 10; then
        echo "FAIL: \"Restore\" did not close the offer" >&2
        exit 1
    fi
    kill -0 "$app_pid"
fi

# ---- The editor at 200 %, on a screen of its own large enough for it ----------------------------
# Xvfb picks a free display and names it on the descriptor given.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 2200x1500x24 -noreset 3>"$display_file" >/dev/null 2>&1 &
big_screen_pid=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$display_file")"
rm -f "$display_file"
stop_app

# Finds the editor's window anew (a change of scale gives it a new one) and checks its client size.
expect_size() {
    local size
    window=$(find_window "^${TITLE}\$" 30)
    size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w " x " h}')
    echo "at $2: client area $size"
    [ "$size" = "$1" ] || { echo "FAIL: expected a $1 client area at $2" >&2; exit 1; }
}

HOME="$settings_home" "$APP" --scale 200 >"$SHOT_DIR/app-output-200.txt" 2>&1 &
app_pid=$!
expect_size "2048 x 1396" "--scale 200"
if splash=$(find_window "^Orvane\+ The Editor\$" 10); then
    shot_screen scale200-splash
    xdotool mousemove --window "$splash" 320 240 click 1
    window_gone "^Orvane\+ The Editor\$" 5 || { echo "FAIL: the splash screen stayed at 200 %" >&2; exit 1; }
fi
shot scale200-main-window
sleep 2.5
alert=""
for _ in 1 2 3; do
    click 256 78 # link
    alert=$(find_window "^Connection Failed\$" 10) && break
done
[ -n "$alert" ] || { echo "FAIL: linking without an organ showed no alert at 200 %" >&2; exit 1; }
sleep 0.5
shot_screen scale200-alert
xdotool windowfocus --sync "$alert" key d # "Demo"
sleep 3
shot scale200-stops
click 1664 78 # OUTPUTS: its panels are drawn once into layers of the screen's pixels
sleep 2
shot scale200-outputs
click 1920 78 # TOOLS
sleep 2
shot scale200-tools
# UI SCALE: its list opens on the scale in force; two up is 150 %, applied at once.
click 1470 1176
sleep 1
shot_screen scale200-scale-list
xdotool key Up Up Return
sleep 2
expect_size "1536 x 1047" "150 % chosen on the TOOLS page"
shot scale150-tools
stop_app

# The next start without --scale comes back at the chosen scale, and so does one whose --scale is no
# percentage, with a word on why.
HOME="$settings_home" "$APP" >"$SHOT_DIR/app-output-150.txt" 2>&1 &
app_pid=$!
expect_size "1536 x 1047" "the next start"
kill -0 "$app_pid"
stop_app
HOME="$settings_home" "$APP" --scale abc >"$SHOT_DIR/app-output-bad-scale.txt" 2>&1 &
app_pid=$!
expect_size "1536 x 1047" "--scale abc"
grep -q -- '--scale "abc" is not a percentage' "$SHOT_DIR/app-output-bad-scale.txt" ||
    { echo "FAIL: --scale abc was not explained" >&2; exit 1; }
kill -0 "$app_pid"
stop_app
