#!/bin/bash
# Starts the game over its built assets without one required table. It must show its error box, name the file in
# its log and end with a failure.
set -euo pipefail
game=$1
assets=$(realpath "$2")
table=$3

scratch=$(mktemp -d)
trap 'cat "$scratch/log"; rm -rf "$scratch"' EXIT
# The game looks for its assets beside the folder of its program.
mkdir "$scratch/bin"
cp "$game" "$scratch/bin/"
cp -rs "$assets" "$scratch/assets"
rm "$scratch/assets/$table"

if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$scratch/bin/$(basename "$game")" --settings "$scratch/settings" \
    2>"$scratch/log"; then
    echo "the game started without $table"
    exit 1
fi
grep -qF "asset missing: $table" "$scratch/log"
grep -qF "[error] g_GlobalClient.Create()" "$scratch/log"
