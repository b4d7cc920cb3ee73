#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a real accessibility bus, read by Debian's own AT-SPI client:
# run inside dbus-run-session and an X server.
set -eu
here=$(dirname "$0")
. "$here/../e2e/x11.sh"
wojna=$1

start_accessibility_bus
start_game "$wojna"
/usr/bin/python3 "$here/tree_test.py"
