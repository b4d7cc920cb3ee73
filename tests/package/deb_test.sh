#!/bin/bash
# The .deb: its control fields, its files, and the game starting from the
# unpacked tree through its bin/ link.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
deb=$(ls "$work"/wojna_*_amd64.deb)

fail() { echo "FAIL: $*"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wojna ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
for needed in fonts-liberation qt6-qpa-plugins libqt6widgets6 libsdl2-2.0-0 libc6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
dpkg-deb -c "$deb" > "$work/files"
grep -q '\./usr/bin/wojna -> \.\./lib/wojna/wojna' "$work/files" || fail "no bin/wojna link"
grep -q '\./usr/lib/wojna/karty/26\.bmp' "$work/files" || fail "no card faces"
grep -q '\./usr/lib/wojna/karty/26@2x\.bmp' "$work/files" || fail "no doubled card faces"
grep -q '\./usr/share/applications/wojna\.desktop' "$work/files" || fail "no desktop entry"

# Unpacked anywhere, the game finds its files through the link and runs.
dpkg-deb -x "$deb" "$work/root"
status=0
SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen timeout 3 "$work/root/usr/bin/wojna" || status=$?
[ "$status" = 124 ] || fail "the unpacked game ended with status $status instead of running"
echo "ok: the .deb's fields and files, and the unpacked game runs"
