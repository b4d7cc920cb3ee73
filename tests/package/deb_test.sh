#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .deb: its control fields, its files where Debian puts games with their
# owner and modes, the version it shows everywhere, the program stripped with
# its build id and no build folder inside, the manual pages found by man, and
# the game starting from the unpacked tree through its launcher.
# Usage: deb_test.sh DEB_DIR VERSION SOURCE_DIR BUILD_DIR
set -eu
deb=$(ls "$1"/wojna_*_amd64.deb)
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wojna ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
for needed in fonts-liberation qt6-qpa-plugins libqt6widgets6 libsdl2-2.0-0 libc6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
# The extended description: what the game is, in Polish, then in English.
description=$(field Description | tail -n +2)
grep -q 'gra karciana wojna' <<<"$description" || fail "the extended description does not say what the game is: $description"
grep -q 'The card game War' <<<"$description" || fail "the extended description has no English sentence: $description"

dpkg-deb -c "$deb" > "$work/files"
for file in '\./usr/games/wojna -> \.\./lib/games/wojna/wojna' \
    '\./usr/lib/games/wojna/wojna' '\./usr/share/games/wojna/karty/26\.bmp' '\./usr/share/games/wojna/karty/26@2x\.bmp' \
    '\./usr/share/games/wojna/sound/music\.wav' '\./usr/share/applications/wojna\.desktop' \
    '\./usr/share/doc/wojna/copyright' '\./usr/share/doc/wojna/changelog\.gz' \
    '\./usr/share/man/man6/wojna\.6\.gz' '\./usr/share/man/pl/man6/wojna\.6\.gz'; do
  grep -q " $file\$" "$work/files" || fail "the .deb lacks ${file//\\/}"
done

# Owned by root, folders open to all, files readable by all; only the program
# runs (the .deb was made under a closed umask).
modes=$(awk '{print $1, $2, $6}' "$work/files" | grep -v '^l')
while read -r mode owner path; do
  want=-rw-r--r--
  [[ $mode == d* ]] && want=drwxr-xr-x
  [ "$path" = ./usr/lib/games/wojna/wojna ] && want=-rwxr-xr-x
  [ "$mode $owner" = "$want root/root" ] || fail "$path is $mode $owner in the .deb, expected $want root/root"
done <<<"$modes"

root="$work/root"
dpkg-deb -x "$deb" "$root"
# Every file that shows the version shows the project's.
shown=$( {
  echo "control $(field Version)"
  echo "AppStream $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/pl.fonderka.wojna.metainfo.xml")"
  echo "changelog $(zcat "$root/usr/share/doc/wojna/changelog.gz" | sed -n '1s/^wojna (\([^)]*\)).*/\1/p')"
  for page in man6 pl/man6; do
    echo "$page/wojna.6 $(zcat "$root/usr/share/man/$page/wojna.6.gz" | sed -n 's/^\.TH .* "wojna \([^"]*\)".*/\1/p')"
  done
})
while read -r where what; do
  [ "$what" = "$version" ] || fail "$where shows the version '$what', the project's is $version"
done <<<"$shown"

program="$root/usr/lib/games/wojna/wojna"
sections=$(readelf -SW "$program")
for section in .symtab .debug_info .comment; do
  ! grep -qF " $section " <<<"$sections" || fail "the program keeps its $section section"
done
readelf -n "$program" | grep -q 'Build ID' || fail "the program lost its build id"
for folder in "$3" "$4"; do
  ! grep -qaF "$folder" "$program" || fail "the program names the folder $folder it was built in"
done

# man finds both pages in the tree: English where no language is asked for
# or English is, Polish for Polish.
man_page() { MANPATH="$root/usr/share/man" MANWIDTH=80 man -L "$1" wojna 2>&1 | head -4; }
for language in C.UTF-8 en_GB.UTF-8; do
  man_page $language | grep -q '^NAME' || fail "man -L $language wojna does not show the English page: $(man_page $language)"
done
man_page pl | grep -q '^NAZWA' || fail "man -L pl wojna does not show the Polish page: $(man_page pl)"

# Unpacked anywhere, the game finds its files through its launcher and runs.
status=0
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/games/wojna" || status=$?
[ "$status" = 124 ] || fail "the unpacked game ended with status $status instead of running"
echo "ok: the .deb's fields, files, version, program and manual pages, and the unpacked game runs"
