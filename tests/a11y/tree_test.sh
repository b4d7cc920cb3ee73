#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real accessibility bus, read by Debian's own AT-SPI client:
# run inside dbus-run-session and an X server.
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1

# The accessibility bus of this session, started by asking for its address
# (the session bus launches Debian's at-spi-bus-launcher); it ends with the
# session bus. Its socket goes into a runtime folder of this test's own, not
# one another test may be using.
scratch runtime
export XDG_RUNTIME_DIR=$runtime
dbus-update-activation-environment XDG_RUNTIME_DIR >/dev/null 2>&1
wait_until 10 "no accessibility bus came" dbus-send --session --print-reply --dest=org.a11y.Bus \
  /org/a11y/bus org.a11y.Bus.GetAddress
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game "$wojna"
/usr/bin/python3 "$here/tree_test.py"
