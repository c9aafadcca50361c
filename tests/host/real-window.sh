#!/bin/bash
# Plays the sample program in a real X window with a real mouse and keyboard. Run it under xvfb-run.
set -euo pipefail

source "$(dirname "$(dirname "$(dirname "$(realpath "$0")")")")/tools/bind-keys.sh"
scratch=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT
touch "$scratch/log"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --settings "$scratch" --size 1024x640 2>>"$scratch/log" &
game=$!

await() {
    for _ in {1..600}; do
        grep -qF "$1" "$scratch/log" && return
        sleep 0.05
    done
    echo "never logged: $1"
    return 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

await "sample: ready"
window=$(xdotool search --sync --onlyvisible --name '^Marrowind$')
xdotool windowmove --sync "$window" 0 0 windowfocus --sync "$window"

click 512 430
await "sample: tap 1"

click 512 280
await "sample: editing"
xdotool type "weix"
xdotool key BackSpace
# Characters beyond the keyboard's arrive as key presses all the same, and BackSpace takes a whole one.
bind_keys "魏国晋"
xdotool type "魏国晋"
xdotool key BackSpace Return
await "sample: typed <wei魏国>"

# The exit dialog keeps a click from the button beneath it, and Escape dismisses it.
xdotool key Escape
await "确定要离开吗"
click 512 455
xdotool key Escape

# At half the size, with black bars at the sides, the button is somewhere else.
xdotool windowsize --sync "$window" 912 320
click 456 215
await "sample: tap 2"

xdotool key Escape Return
wait "$game"
! grep -qF "sample: tap 3" "$scratch/log"

# A window of another size is the screen that the scene is laid out on, one pixel for each point and no bars: the
# drum, 412 to 612 across and 180 to 240 up, is under the mouse at (450, 720 - 190). Fitted with bars, it would not be.
: >"$scratch/log"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --settings "$scratch" --size 1280x720 2>>"$scratch/log" &
game=$!
await "sample: ready"
window=$(xdotool search --sync --onlyvisible --name '^Marrowind$')
xdotool windowmove --sync "$window" 0 0 windowfocus --sync "$window"
click 450 530
await "sample: tap 1"
xdotool key Escape Return
wait "$game"
