#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a scratch prefix gives exactly the expected tree, where
# Debian puts games, with its launcher link and its icons, and with files
# readable by all (the program runnable by all) even under a closed umask.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
(umask 077 && cmake --install "$build" --prefix "$prefix" >/dev/null)

fail() { echo "FAIL: $*"; exit 1; }
game=lib/games/wojna
data=share/games/wojna
sizes="16 22 24 32 48 64 128 256 512"
expected=$( {
  echo games/wojna
  echo $game/wojna
  for n in $(seq 1 26); do echo "$data/karty/$n.bmp"; echo "$data/karty/$n@2x.bmp"; done
  for n in music $(seq 1 9); do echo "$data/sound/$n.wav"; done
  echo share/applications/wojna.desktop
  echo share/metainfo/pl.fonderka.wojna.metainfo.xml
  echo share/doc/wojna/copyright
  echo share/doc/wojna/changelog.gz
  echo share/doc/wojna/screenshot.png
  echo share/man/man6/wojna.6.gz
  echo share/man/pl/man6/wojna.6.gz
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/wojna.png"; done
  echo share/icons/hicolor/scalable/apps/wojna.svg
} | sort)
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  fail "the install tree differs (< expected, > installed)"
fi
[ "$(readlink "$prefix/games/wojna")" = "../$game/wojna" ] || fail "games/wojna is no link to the game"
[ -x "$prefix/games/wojna" ] || fail "games/wojna does not lead to an executable"
modes=$(cd "$prefix" && find . -type f -printf '%m %p\n')
while read -r mode path; do
  want=644
  [ "$path" = "./$game/wojna" ] && want=755
  [ "$mode" = "$want" ] || fail "$path has mode $mode under umask 077, expected $want"
done <<<"$modes"
for s in $sizes; do
  size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${s}x${s}/apps/wojna.png")
  [ "$size" = "${s}x${s}" ] || fail "the ${s} px icon is $size"
done
grep -qx 'Categories=Game;CardGame;' "$prefix/share/applications/wojna.desktop"
echo "ok: the install tree, its launcher link, its files' modes and its icons"
