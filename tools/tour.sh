#!/usr/bin/env bash
# Plays the way of a new player in a real window under Xvfb, with real clicks and typed Chinese: the login with a
# new account, the opening story, a new lord, a battle, a purchase of army orders, a hunt and the exit dialog. A
# screenshot of each step goes into the folder given (a new one by default), whose name it prints at the end.
#
#   tools/tour.sh [FOLDER]          TOUR_SIZE=1280x720 tools/tour.sh   (the window's size; 1024x640 by default)
#
# It builds through ./play, so the first run takes as long as a build. It needs xvfb, xauth, xdotool and xmodmap (./check
# installs them) and looks at the screen through Pillow.
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")
size=${TOUR_SIZE:-1024x640}

if [[ -z ${TOUR_DISPLAY_READY:-} ]]; then
    export TOUR_DISPLAY_READY=1
    exec xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" "$0" "$@"
fi

source "$root/tools/bind-keys.sh"

shots=${1:-$(mktemp -d)}
mkdir -p "$shots"
shots=$(realpath "$shots")
scratch=$(mktemp -d)
log=$scratch/log
touch "$log"
trap 'kill "$play" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT

# In a settings folder of its own the game starts as on a new machine.
SDL_AUDIODRIVER=dummy "$root/play" --user "tour$$" --settings "$scratch" --size "$size" >"$log" 2>&1 &
play=$!

width=${size%x*}
height=${size#*x}
# The game stretches the design area over the whole window; points here are design points from the top left.
read -r across up < <(awk -v w="$width" -v h="$height" 'BEGIN { print w / 1024, h / 640 }')

fail() {
    echo "tour: $*" >&2
    tail -n 20 "$log" >&2
    exit 1
}
# What the game logs after the last mark, so that a window opened a second time is told from the first.
since=0
mark() { since=$(wc -l <"$log"); }
logged() { tail -n "+$((since + 1))" "$log" | grep -qF -- "$1"; }
await() {
    for _ in {1..6000}; do
        logged "$1" && return
        kill -0 "$play" 2>/dev/null || fail "the game ended before it logged: $1"
        sleep 0.1
    done
    fail "never logged: $1"
}
# Animations and the server's answers take their time; these waits only let them end before the next look.
settle() { sleep "${1:-1.5}"; }
at() { awk -v x="$1" -v y="$2" -v a="$across" -v u="$up" 'BEGIN { printf "%d %d", x * a, y * u }'; }
click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(at "$1" "$2") click 1
}
drag() {
    xdotool mousemove --window "$window" $(at "$1" "$2") mousedown 1
    local step
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $(at $(("$1" + ("$3" - "$1") * step / 8)) $(("$2" + ("$4" - "$2") * step / 8)))
        sleep 0.05
    done
    xdotool mouseup 1
}
shot() {
    /usr/bin/python3 -c 'import sys; from PIL import ImageGrab; ImageGrab.grab(xdisplay=sys.argv[1]).save(sys.argv[2])' \
        "$DISPLAY" "$shots/$1.png"
    echo "tour: $1"
}

await "CreateWnd = 100"
window=$(xdotool search --sync --onlyvisible --name '^Marrowind$' | head -n 1)
xdotool windowmove --sync "$window" 0 0
settle 2
shot 01-title
click 512 400
settle 2
shot 02-login

# The server where the account has no lord yet.
click 650 423
settle
shot 03-servers
click 415 285
settle 1
click 512 532

# A tap hurries the story along. Its end opens the name box, which then takes the keyboard when tapped.
await "CreateWnd = 101"
settle 3
shot 04-opening
for _ in {1..90}; do
    grep -qF "input 26 has the keyboard" "$log" && break
    click 630 585
    settle 1
done
await "input 26 has the keyboard"
settle 3
shot 05-new-lord

# The schemer on the right, of Shu, named by typing.
drag 700 350 450 350
settle 2
click 205 585
click 630 585
for _ in {1..8}; do xdotool key BackSpace; done
bind_keys "诸葛月英"
xdotool type "诸葛月英"
settle 1
shot 06-named
mark
click 912 585
await "submitExtendData4CreateGameRole"
await "CreateWnd = 102"
settle 4
shot 07-city
for _ in 1 2 3; do
    click 600 470
    settle 1
done

# The first gate of the expedition.
click 978 515
await "CreateWnd = 302"
settle 2
shot 08-expedition
click 125 480
settle 2
shot 09-gate
mark
click 160 600
await "CreateWnd = 300"
settle 4
shot 10-battle
# The result: a won battle's window, or the one that shows how to grow stronger.
for _ in {1..600}; do
    logged "CreateWnd = 301" || logged "CreateWnd = 310" && break
    settle 0.2
done
settle 3
shot 11-battle-end
won=$(logged "CreateWnd = 301" && echo 1 || true)
mark
if [[ -n $won ]]; then click 322 576; else click 205 576; fi
await "CreateWnd = 303"
settle 2
click 975 40
settle 2
click 972 38
settle 4

# One army order for gold.
click 644 18
await "CreateWnd = 124"
settle 1
click 555 264
xdotool type "1"
click 511 432
settle 1
click 511 432
await "CreateWnd = 113"
settle 1
shot 12-purchase
click 424 393
settle 1
shot 13-bought
click 737 190
settle 1

# The hunt, from the daily activities.
click 825 75
await "CreateWnd = 117"
settle 2
click 143 421
settle 1
click 614 498
await "CreateWnd = 237"
settle 2
shot 14-hunter
click 905 510
settle 3
shot 15-hunt
for _ in 1 2 3; do
    drag 45 330 45 150
    drag 45 150 45 550
done
shot 16-hunting
settle 5
shot 17-hunt-end

xdotool key Escape
await "是否退出游戏"
settle 1
shot 18-exit-dialog
xdotool key Return
wait "$play" || fail "the game did not end well"
echo "tour: the screenshots are in $shots"
