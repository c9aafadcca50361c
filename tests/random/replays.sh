#!/usr/bin/env bash
# Plays a stretch from a seed, then its trace again, and asks that the client sent the very same messages both times.
set -uo pipefail
program=$1
trace=$(mktemp --suffix=.trace)
log=$(mktemp)
trap 'rm -f "$trace" "$log"' EXIT
summary() {
    "$program" "$@" 2>"$log" | grep '^the client sent' || { tail -n 30 "$log"; echo "$program $* failed" >&2; }
}
played=$(summary --seed 7 --minutes 2 --trace "$trace")
replayed=$(summary --replay "$trace")
echo "played:   $played"
echo "replayed: $replayed"
[[ "$played" == "the client sent"* && "$played" == "$replayed" ]]
