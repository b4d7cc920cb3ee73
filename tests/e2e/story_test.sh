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

# The accessibility bus's socket in a folder of this test's own: in the
# shared one (~/.cache/at-spi) a bus left by the test before could answer.
scratch runtime
export XDG_RUNTIME_DIR=$runtime
dbus-update-activation-environment XDG_RUNTIME_DIR >/dev/null 2>&1
wait_until 10 "no accessibility bus came" dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_frozen_game env TZ=UTC FAKETIME="2024-01-01 00:58:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$wojna"
game_takes_keys
/usr/bin/python3 "$here/story_test.py"
