# Sourced by the scripts that type into a real window under Xvfb.

# bind_keys TEXT: gives each character of TEXT beyond Latin-1 that the keyboard map lacks a key of its own, for as long as the X
# server runs. Left to xdotool, such a character borrows a spare key only while it is typed and the key is unbound
# again at once; a game that reads the key press after that finds nothing on it, and the character is lost.
bind_keys() {
    local spare=() symbols=() mapped i
    mapfile -t symbols < <(python3 -c 'import sys; print(*(f"U{ord(c):04X}" for c in dict.fromkeys(sys.argv[1]) if ord(c) > 0xFF), sep="\n")' "$1")
    mapped=$(xmodmap -pke)
    mapfile -t spare < <(sed -n 's/^keycode *\([0-9]*\) =[[:space:]]*$/\1/p' <<<"$mapped")
    for i in "${!symbols[@]}"; do
        grep -qw "${symbols[i]}" <<<"$mapped" && continue
        ((i < ${#spare[@]})) || { echo "bind_keys: no spare key for ${symbols[i]}" >&2; return 1; }
        xmodmap -e "keycode ${spare[i]} = ${symbols[i]}"
    done
}
