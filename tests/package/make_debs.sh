#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the packages once, by ./package from this source tree, for the tests
# that read them: as a distribution builds them, through the source package.
# Usage: make_debs.sh SOURCE_DIR OUT
set -eu
# Under a closed umask: the packages' folders must come out open to all.
umask 077
DEB_BUILD_OPTIONS=parallel=8 "$1/package" "$2"
