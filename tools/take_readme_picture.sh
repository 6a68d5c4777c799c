#!/bin/bash
# Takes the README's picture docs/level-one.png: Level One on word list 1, its
# first question answered right, with the definition showing. It signs in a
# new player in a scratch working folder under Xvfb and drives the screens
# from the keyboard and the mouse. Run it after the word bank's word 1 changes.
# Needs a build (build/quizzora) and xvfb, xdotool and imagemagick
# (tools/install-deps.sh test).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != --inside ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside
fi

work=$(mktemp -d)
trap 'kill "$app" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$root"/data/* "$work/"
cd "$work"
"$root/build/quizzora" >/dev/null 2>&1 &
app=$!

xdotool search --sync --name "Sign" >/dev/null     # the sign-in screen, after the splash
sleep 1
xdotool type --delay 50 Nora
xdotool key Return
sleep 2
xdotool key Return                                 # the orientation note
sleep 1
xdotool key Tab Down space                         # focus Study Words, then Level One, and choose it
window=$(xdotool search --sync --name "Level One" | head -1)
sleep 2

# The right letter of word 1, and its option's place on the screen.
letter=$(awk 'NR == 8 { print substr($0, 1, 1); exit }' "$root/data/all_vocabulary_a.txt")
option=$(( $(printf '%d' "'$letter") - 65 ))
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 71)) $((Y + 126 + 32 * option)) click 1
sleep 1
xdotool mousemove 0 0
sleep 1
import -window "$window" "$root/docs/level-one.png"
echo "wrote docs/level-one.png"
