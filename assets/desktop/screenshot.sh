#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshot a software centre shows: the real window on an X
# server of its own, a known deal (the clock frozen, as the tests freeze it),
# three duels played and the next two cards on the table under the banner,
# the results shown. Outside the planet the picture is transparent. The same
# build gives the same bytes.
# Usage: screenshot.sh WOJNA X11_HELPERS PICTURES_DIR OUT.png
set -eu
wojna=$1
. "$2"
banner_colour=$(pixel "$3/banner.bmp" 120 20)
out=$4
scratch work

# A display the server chooses itself: builds side by side never meet.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
HELPERS+=($!)
display_known() { [ -s "$work/display" ]; }
wait_until 10 "the X server did not start" display_known
export DISPLAY=:$(cat "$work/display")
# The key colour of the game's own pictures: what lies outside the outline.
xsetroot -solid '#ff00b4'

export WINDOW_MANAGER=none SDL_AUDIODRIVER=dummy
# The library itself, not the faketime command, which would stand between
# this script and the game.
faketime=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
start_game env TZ=UTC FAKETIME="2024-01-01 00:58:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime" "$wojna"
banner_shown() { [ "$(screen_pixel $((291 + 120)) $((327 + 20)))" = "$banner_colour" ]; }
banner_gone() { ! banner_shown; }
place_both() {
  click $((159 + 55)) $((89 + 76))
  wait_until 10 "the duel banner never came" banner_shown
}
click $((309 + 36)) $((463 + 12))
for _ in 1 2 3; do
  place_both
  click $((291 + 120)) $((327 + 20))
  wait_until 10 "the duel did not take the banner away" banner_gone
done
place_both
click $((453 + 36)) $((463 + 12))
# The mouse away from every control, so that nothing shows it lies over one.
xdotool mousemove 1000 750
settled_shot "$work/screen.png"
convert "$work/screen.png" -crop "816x592+$WX+$WY" +repage -transparent '#ff00b4' -strip "PNG32:$out"
kill "$GAME"
wait "$GAME" 2>/dev/null || true
