#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check refuses each crossing of the small tree beside it.
# Usage: crossing_test.sh QT_WIDGETS_HEADERS
set -uo pipefail
here=$(dirname "$0")
report=$("$here/layers_test.sh" "$here/crossing" "$1" 2>&1) && { echo "the crossings passed the check" >&2; exit 1; }
status=0
for fault in "table may not include shell/form1.h" "model may not use Qt: QString" \
             "assets may use Qt GUI only: QWidget"; do
  grep -qF "$fault" <<<"$report" || { echo "not found: $fault" >&2; status=1; }
done
exit "$status"
