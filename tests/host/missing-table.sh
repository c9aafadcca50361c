#!/bin/bash
# Starts the game over its built assets without one required table. It must show its error box, name the file in
# its log and end with a failure. Once the box is up, the window is closed as a player would close it.
set -euo pipefail
game=$1
assets=$(realpath "$2")
table=$3

scratch=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT
# The game looks for its assets beside the folder of its program.
mkdir "$scratch/bin"
cp "$game" "$scratch/bin/"
cp -rs "$assets" "$scratch/assets"
rm "$scratch/assets/$table"

touch "$scratch/log"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$scratch/bin/$(basename "$game")" --settings "$scratch/settings" \
    2>"$scratch/log" &
pid=$!

for _ in {1..600}; do
    grep -qF "[error] g_GlobalClient.Create()" "$scratch/log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
# The window system's close request.
kill -TERM "$pid" 2>/dev/null || true
if wait "$pid"; then
    echo "the game started without $table"
    exit 1
fi
grep -qF "asset missing: $table" "$scratch/log"
grep -qF "[error] g_GlobalClient.Create()" "$scratch/log"
