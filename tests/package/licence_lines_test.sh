#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the source names its licence on a line of its own, where a
# reader and a licence scanner look for it: the first line, or the second
# after a shebang or an XML declaration. The licence and copyright texts and
# the files package tools read whole (the changelog, the source format)
# carry none; a file of a kind without a rule here fails, so that a new kind
# is decided.
set -eu
cd "$1"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "skip: $1 is no git checkout"; exit 77; }
gpl='SPDX-License-Identifier: GPL-3.0-or-later'
bad=0
while IFS= read -r -d '' file; do
  case $file in
    COPYING | debian/copyright | debian/changelog | debian/source/format | *.md) continue ;;
    *.cpp | *.h) line=1 want="// $gpl" ;;
    *.6) line=1 want=".\\\" $gpl" ;;
    *.xml.in) line=2 want='<!-- SPDX-License-Identifier: CC0-1.0 -->' ;;  # the metadata's own licence
    *)
      if [ "$(head -c2 "$file")" = '#!' ]; then
        line=2 want="# $gpl"
      else
        case $file in
          CMakeLists.txt | */CMakeLists.txt | *.cmake | *.cmake.in | *.py | *.sh | *.supp | *.desktop | .gitignore | \
            debian/control | debian/*.install | debian/not-installed) line=1 want="# $gpl" ;;
          *) echo "$file: no licence rule for a file of this kind"; bad=1; continue ;;
        esac
      fi ;;
  esac
  got=$(sed -n "${line}p" "$file")
  [ "$got" = "$want" ] || { echo "$file: line $line is \"$got\", not \"$want\""; bad=1; }
done < <(git ls-files -z)
[ "$bad" = 0 ] || exit 1
echo "ok: every file names its licence"
