#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a screen that doubles everything (QT_SCALE_FACTOR=2), with no
# window manager: the window is twice the size, its outline still cuts the
# planet exactly at the picture's key-coloured edge, and the decks and the
# played cards show the pictures drawn at twice the size, pixel for pixel.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1
pictures=$2
karty=$(dirname "$wojna")/karty
scratch shots
key='#FF00B4'
behind='#00FF00'

WINDOW_MANAGER=none
QT_SCALE_FACTOR=2 start_game "$wojna"
# Set while the game runs: the server forgets it once no client is left.
# xsetroot has the server paint it before it returns.
xsetroot -solid "$behind"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "${WIDTH}x$HEIGHT" = 1632x1184 ] || fail "the window is ${WIDTH}x$HEIGHT, not twice 816 x 592"
echo "ok: the window is twice the size"

# differ A B: how many pixels differ
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# window SHOT X Y W H OUT: a piece of the window, in its doubled pixels
window() { convert "$1" -crop "$4x$5+$((WX + $2))+$((WY + $3))" +repage "$6"; }

shot "$shots/start.png"
# Outside: where the screen behind shows. Inside: anything else.
window "$shots/start.png" 0 0 1632 1184 "$shots/window.png"
convert "$shots/window.png" -fill black +opaque "$behind" -fill white -opaque "$behind" "$shots/seen.png"
convert "$pictures/background.bmp" -background "$key" -extent 816x592 \
  -fill black +opaque "$key" -fill white -opaque "$key" -scale 200% "$shots/expected.png"
n=$(differ "$shots/seen.png" "$shots/expected.png")
[ "$n" = 0 ] || fail "the doubled outline and the picture's key-coloured edge part in $n pixels"
echo "ok: the outline fits the planet's edge at twice the size"

# shows_sharp SHOT X Y PICTURE: the picture, keyed, lies at window place (X, Y) pixel for pixel.
shows_sharp() {
  window "$1" $(($2 * 2)) $(($3 * 2)) 222 304 "$shots/card.png"
  convert "$shots/card.png" \( "$4" -transparent "$key" \) -composite "$shots/laid.png"
  [ "$(differ "$shots/card.png" "$shots/laid.png")" = 0 ]
}
for deck in "159 89" "549 89"; do
  shows_sharp "$shots/start.png" $deck "$pictures/card_back@2x.bmp" ||
    fail "the deck at ($deck) does not show the doubled card back"
done
echo "ok: the decks show the card back drawn at twice the size"

click $((2 * (309 + 36))) $((2 * (463 + 12)))   # Rozdaj
click $((2 * (159 + 55))) $((2 * (89 + 76)))    # the player's deck
# Once the banner shows, both cards lie on the table.
wait_for_pixel $((2 * (291 + 120))) $((2 * (327 + 20))) "$(pixel "$pictures/banner@2x.bmp" 240 40)" "both cards placed"
shot "$shots/duel.png"
for place in "279 169" "429 169"; do
  found=
  for n in $(seq 1 26); do
    if shows_sharp "$shots/duel.png" $place "$karty/$n@2x.bmp"; then found=$n; break; fi
  done
  [ -n "$found" ] || fail "the card played at ($place) is none of the doubled faces"
  echo "ok: the card played at ($place) shows face $found drawn at twice the size"
done
kill "$GAME"
