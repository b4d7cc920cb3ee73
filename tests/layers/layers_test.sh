#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every #include of the game's code against its layers: model, table
# and sound below the shell, base below them all, nothing below the shell with Qt, the
# asset programs with plain C++ and Qt GUI only.
# Usage: layers_test.sh SOURCE_ROOT QT_WIDGETS_HEADERS
set -euo pipefail
root=$1
widgets=$2

# The layers each folder may include, besides its own; base is plain C++
# that every layer may use, and the model holds every text, the sound's too.
declare -A may=(
  [base]=""
  [model]="base"
  [table]="base model"
  [sound]="base model"
  [assets]="base"
  [shell]="base model table sound assets"
)
# Which folders may use Qt: the shell all of it, the assets Qt GUI.
declare -A qt=([shell]=all [assets]=gui)

faults=0
fault() {
  echo "$1: $2" >&2
  faults=$((faults + 1))
}

include='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]*)[>"]'
for folder in "${!may[@]}"; do
  [ -d "$root/$folder" ] || continue
  while IFS=: read -r file line; do
    [[ $line =~ $include ]] || continue
    header=${BASH_REMATCH[2]}
    if [ "${BASH_REMATCH[1]}" = '"' ]; then
      case $header in
        *..*) fault "$file" "climbs out of its folder: $header" ;;
        */*)
          layer=${header%%/*}
          if [ "$layer" != "$folder" ] && [[ " ${may[$folder]} " != *" $layer "* ]]; then
            fault "$file" "$folder may not include $header"
          fi ;;
        *) [ -e "${file%/*}/$header" ] || fault "$file" "$header is not beside it" ;;
      esac
    elif [[ $header =~ ^Q[A-Za-z]*(/|$) ]]; then
      case ${qt[$folder]:-none} in
        none) fault "$file" "$folder may not use Qt: $header" ;;
        gui) [ ! -e "$widgets/${header##*/}" ] || fault "$file" "$folder may use Qt GUI only: $header" ;;
      esac
    elif [[ $header =~ ^SDL ]] && [ "$folder" != sound ]; then
      fault "$file" "only the sound may use SDL: $header"
    fi
  done < <(grep -rE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "$root/$folder" || true)
done

[ "$faults" = 0 ] || { echo "$faults include(s) cross a layer" >&2; exit 1; }
echo "every include keeps to its layer"
