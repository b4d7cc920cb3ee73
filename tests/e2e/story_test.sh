#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Graj sam" at "Bardzo szybkie" for a while, then G: the story window's
# figures and its chart's text, read over the accessibility bus as a screen
# reader reads them, against what the game's own controls tell of its piles
# (story_test.py). The clock is frozen on a known deal, as in autoplay_test.sh,
# so that no run meets the end of a game before it looks.
set -eu
here=$(dirname "$0")
. "$here/x11.sh"
wojna=$1

start_accessibility_bus
start_frozen_game 00:58:00 "$wojna"
game_takes_keys
/usr/bin/python3 "$here/story_test.py"
