#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb from the build ./test made, once, for the tests that read it.
# Usage: make_deb.sh BUILD OUT
set -eu
rm -rf "$2"
# Under a closed umask: the package's folders must come out open to all.
umask 077
cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
ls "$2"/wojna_*.deb
