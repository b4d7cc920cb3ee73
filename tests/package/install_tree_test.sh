#!/bin/bash
# cmake --install into a scratch prefix gives exactly the expected tree, and
# the desktop entry and the AppStream metadata pass their validators.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=$( {
  echo bin/wojna
  echo lib/wojna/wojna
  for n in $(seq 1 26); do echo "lib/wojna/karty/$n.bmp"; echo "lib/wojna/karty/$n@2x.bmp"; done
  for n in music $(seq 1 9); do echo "lib/wojna/sound/$n.wav"; done
  echo share/applications/wojna.desktop
  echo share/metainfo/pl.fonderka.wojna.metainfo.xml
  echo share/doc/wojna/soundfont-licence.txt
  for s in 32 48 64 128 256; do echo "share/icons/hicolor/${s}x${s}/apps/wojna.png"; done
} | sort)
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  echo "FAIL: the install tree differs (< expected, > installed)"
  exit 1
fi
[ "$(readlink "$prefix/bin/wojna")" = "../lib/wojna/wojna" ] || { echo "FAIL: bin/wojna is no link to the game"; exit 1; }
[ -x "$prefix/bin/wojna" ] || { echo "FAIL: bin/wojna does not lead to an executable"; exit 1; }
for s in 32 48 64 128 256; do
  size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${s}x${s}/apps/wojna.png")
  [ "$size" = "${s}x${s}" ] || { echo "FAIL: the ${s} px icon is $size"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/wojna.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/pl.fonderka.wojna.metainfo.xml"
grep -qx 'Categories=Game;CardGame;' "$prefix/share/applications/wojna.desktop"
echo "ok: the install tree, its link, its icons and its desktop files"
