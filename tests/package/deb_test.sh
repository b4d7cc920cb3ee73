#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packages a distribution builds: the program in wojna, hardened; its
# pictures and sounds in wojna-data, for every architecture; the debugging
# symbols in wojna-dbgsym; xz inside each. Their control fields, the files of
# each where Debian puts games with their owner and modes, the version they
# show everywhere, the program stripped with its build id and no build
# folder inside, English first with Polish beside it, the manual pages
# found by man, and the game starting from the unpacked pair.
# Usage: deb_test.sh DEB_DIR VERSION SOURCE_DIR BUILD_DIR
set -eu
dir=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

game=$dir/wojna_${version}_amd64.deb
data=$dir/wojna-data_${version}_all.deb
symbols=$dir/wojna-dbgsym_${version}_amd64.deb
for deb in "$game" "$data" "$symbols"; do
  [ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$dir")"
  members=$(ar t "$deb" | tr '\n' ' ')
  [ "$members" = "debian-binary control.tar.xz data.tar.xz " ] || fail "$(basename "$deb") holds $members, not xz"
done

# field DEB NAME
field() { dpkg-deb -f "$1" "$2"; }
while read -r deb name value; do
  [ "$(field "$deb" "$name")" = "$value" ] || fail "$(basename "$deb"): $name is '$(field "$deb" "$name")', not '$value'"
done <<EOF_FIELDS
$game Architecture amd64
$game Section games
$data Architecture all
$data Multi-Arch foreign
$symbols Depends wojna (= $version)
EOF_FIELDS
depends=$(field "$game" Depends)
for needed in "wojna-data (= $version)" fonts-liberation libsdl2-2.0-0 libqt6widgets6 libqt6gui6 libc6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $depends != *qt6-qpa-plugins* ]] || fail "Depends names qt6-qpa-plugins, which the game does not need: $depends"
# English first, and the same in Polish after it.
for deb in "$game" "$data"; do
  description=$(field "$deb" Description)
  [[ $(head -1 <<<"$description") == *"card game War"* ]] || fail "the summary is not English: $description"
  first=$(sed -n 2p <<<"$description")
  [[ $first =~ ^\ [A-Za-z\ ,.\;\'-]+$ ]] || fail "the description does not open in English: $first"
  polish=$(sed -n '/^ Po polsku: /,$p' <<<"$description")
  grep -q 'ą\|ę\|ł\|ó\|ś\|ż' <<<"$polish" || fail "the description has no Polish paragraph: $description"
done

# The files of each package, where Debian puts them: the data in wojna-data
# only, the rest in wojna.
dpkg-deb -c "$game" > "$work/game"
dpkg-deb -c "$data" > "$work/data"
has() { grep -q " ${2//./\\.}\$" "$work/$1" || fail "$1 lacks $2"; }
for file in './usr/games/wojna -> ../lib/games/wojna/wojna' ./usr/lib/games/wojna/wojna \
    ./usr/share/applications/wojna.desktop ./usr/share/metainfo/pl.fonderka.wojna.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/wojna.png ./usr/share/icons/hicolor/512x512/apps/wojna.png \
    ./usr/share/icons/hicolor/scalable/apps/wojna.svg ./usr/share/doc/wojna/screenshot.png \
    ./usr/share/doc/wojna/copyright ./usr/share/doc/wojna/changelog.gz \
    ./usr/share/man/man6/wojna.6.gz ./usr/share/man/pl/man6/wojna.6.gz; do
  has game "$file"
done
for file in ./usr/share/games/wojna/karty/26.bmp ./usr/share/games/wojna/karty/26@2x.bmp \
    ./usr/share/games/wojna/sound/music.wav ./usr/share/games/wojna/sound/9.wav \
    ./usr/share/doc/wojna-data/copyright; do
  has data "$file"
done
! grep -q ' \./usr/share/games/' "$work/game" || fail "wojna holds data of wojna-data: $(grep ' \./usr/share/games/' "$work/game" | head -3)"
outside=$(awk '{print $6}' "$work/data" | grep -v '^\./$\|^\./usr/$\|^\./usr/share/$\|^\./usr/share/games/\|^\./usr/share/doc/' || true)
[ -z "$outside" ] || fail "wojna-data holds more than the game's files: $outside"

# Owned by root, folders open to all, files readable by all; only the program
# runs (the packages were made under a closed umask).
cat "$work/game" "$work/data" | awk '{print $1, $2, $6}' | grep -v '^l' > "$work/modes"
while read -r mode owner path; do
  want=-rw-r--r--
  [[ $mode == d* ]] && want=drwxr-xr-x
  [ "$path" = ./usr/lib/games/wojna/wojna ] && want=-rwxr-xr-x
  [ "$mode $owner" = "$want root/root" ] || fail "$path is $mode $owner, expected $want root/root"
done < "$work/modes"

root="$work/root"
dpkg-deb -x "$game" "$root"
dpkg-deb -x "$data" "$root"
# Every file that shows the version shows the project's.
shown=$( {
  echo "control $(field "$game" Version)"
  echo "AppStream $(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/pl.fonderka.wojna.metainfo.xml")"
  echo "changelog $(zcat "$root/usr/share/doc/wojna/changelog.gz" | sed -n '1s/^wojna (\([^)]*\)).*/\1/p')"
  for page in man6 pl/man6; do
    echo "$page/wojna.6 $(zcat "$root/usr/share/man/$page/wojna.6.gz" | sed -n 's/^\.TH .* "wojna \([^"]*\)".*/\1/p')"
  done
})
while read -r where what; do
  [ "$what" = "$version" ] || fail "$where shows the version '$what', the project's is $version"
done <<<"$shown"

# Hardened by dpkg-buildflags: each of these answers yes.
program="$root/usr/lib/games/wojna/wojna"
# It fails for what it cannot find as well (control flow integrity, which
# Debian 12's dpkg-buildflags does not give); the lines answer.
hardening=$(hardening-check "$program" || true)
for line in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
    'Read-only relocations' 'Immediate binding'; do
  grep -q "^ $line: yes" <<<"$hardening" || fail "hardening-check: $(grep "$line" <<<"$hardening")"
done
sections=$(readelf -SW "$program")
for section in .symtab .debug_info .comment; do
  ! grep -qF " $section " <<<"$sections" || fail "the program keeps its $section section"
done
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || fail "the program lost its build id"
dpkg-deb -c "$symbols" | grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug$" ||
  fail "wojna-dbgsym has no symbols for the build id $build_id"
for folder in "$3" "$4"; do
  ! grep -qaF "$folder" "$program" || fail "the program names the folder $folder it was built in"
done

# The desktop entry and AppStream: every text in English, each with its Polish.
entry="$root/usr/share/applications/wojna.desktop"
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=[A-Za-z]" "$entry" || fail "the desktop entry has no $key"
  grep -q "^$key\[pl\]=." "$entry" || fail "the desktop entry has no $key[pl]"
done
grep -qx 'Comment=Play the card game War.*' "$entry" || fail "the desktop entry's Comment is not English: $(grep ^Comment= "$entry")"
metainfo="$root/usr/share/metainfo/pl.fonderka.wojna.metainfo.xml"
for element in summary p keyword; do
  english=$(grep -c "<$element>" "$metainfo" || true)
  polish=$(grep -c "<$element xml:lang=\"pl\">" "$metainfo" || true)
  [ "$english" -gt 0 ] && [ "$english" = "$polish" ] ||
    fail "AppStream: $english <$element> in English and $polish in Polish"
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
echo "ok: the three packages' fields, files, version, hardening, texts and manual pages, and the unpacked pair runs"
