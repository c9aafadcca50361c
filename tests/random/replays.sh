#!/usr/bin/env bash
# Plays a stretch from a seed, then its trace again, and asks that the client sent the very same messages both times.
set -euo pipefail
program=$1
trace=$(mktemp --suffix=.trace)
trap 'rm -f "$trace"' EXIT
played=$("$program" --seed 7 --minutes 2 --trace "$trace" 2>/dev/null | grep '^the client sent')
replayed=$("$program" --replay "$trace" 2>/dev/null | grep '^the client sent')
echo "played:   $played"
echo "replayed: $replayed"
[[ -n "$played" && "$played" == "$replayed" ]]
