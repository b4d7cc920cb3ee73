# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for driving the real game under X: start it, look at pixels, click.

# What a test started or made is ended and removed when it ends, passed or
# failed: one trap for all, since a second trap would replace the first. A
# case run in a subshell ends what it started there; the folders belong to
# the shell that made them.
TEMP_PATHS=()
TEMP_OWNER=$BASHPID
HELPERS=()  # other processes a test started, ended with the game
clean_up() {
  # A helper stopped with SIGSTOP would hold the TERM until continued.
  kill -CONT "${HELPERS[@]}" 2>/dev/null || true
  kill ${GAME:-} ${WM:-} ${BEHIND:-} "${HELPERS[@]}" 2>/dev/null || true
  # The window manager is waited for: one started next must not find it still
  # holding the screen, give up, and leave the next game unmanaged.
  [ -z "${WM:-}" ] || wait "$WM" 2>/dev/null || true
  [ "$BASHPID" != "$TEMP_OWNER" ] || rm -rf "${TEMP_PATHS[@]}"
}
trap clean_up EXIT

# scratch NAME: sets NAME to a new temporary folder, removed at the end.
scratch() {
  local dir
  dir=$(mktemp -d)
  TEMP_PATHS+=("$dir")
  printf -v "$1" %s "$dir"
}

# Starts the window manager: openbox, or none when WINDOW_MANAGER=none.
start_window_manager() {
  [ -n "${WM_STARTED:-}" ] && return
  WM_STARTED=1
  WM=
  trap clean_up EXIT  # again: a subshell does not keep its parent's trap
  [ "${WINDOW_MANAGER:-openbox}" = none ] && return
  openbox --replace >/dev/null 2>&1 &
  WM=$!
  # The game must map its window under a running window manager. Openbox
  # names itself before its start-up is over, and a map request that comes in
  # the rest of it can lie unread until some later event wakes it: the window
  # is never shown. A change it has answered shows it past its start-up; it is
  # asked again until it answers, as each request wakes it. One more desktop
  # and back: a switch of desktops would show a name over the screen.
  local desktops
  desktops_known() {
    desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.* = //p')
    [ -n "$desktops" ]
  }
  wait_until 10 "the window manager did not start" desktops_known
  has_desktops $((desktops + 1)) && has_desktops "$desktops" || fail "the window manager did not answer"
}

# has_desktops N: asks the window manager for N desktops; whether it has them.
has_desktops() {
  for _ in $(seq 1 100); do
    xdotool set_num_desktops "$1" 2>/dev/null
    [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null)" = "_NET_NUMBER_OF_DESKTOPS(CARDINAL) = $1" ] && return
    sleep 0.1
  done
  return 1
}

# Brings up the accessibility bus of the test's own session, its socket in a
# folder of the test's own (in the shared ~/.cache/at-spi a bus left by the
# test before could answer), and has Qt's bridge always on.
start_accessibility_bus() {
  scratch runtime
  export XDG_RUNTIME_DIR=$runtime
  dbus-update-activation-environment XDG_RUNTIME_DIR >/dev/null 2>&1
  wait_until 10 "no accessibility bus came" dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# start_frozen_game HH:MM:SS GAME...: start_game with the wall clock frozen
# at that time of day, so that the deal, seeded from it, is the same at every
# run. The timers run on the monotonic clock, which goes on.
start_frozen_game() {
  local at=$1
  shift
  start_game env TZ=UTC FAKETIME="2024-01-01 $at" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$@"
}

# Starts the window manager, if not yet running, and the game; sets GAME (pid),
# WIN (window id), WX, WY (its place).
start_game() {
  start_window_manager
  "$@" &
  GAME=$!
  WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trebolanda$' | head -1)
  [ -n "$WIN" ] || fail "the game window did not appear"
  wait_until 20 "the game window was not drawn" drawn_in_place
}

# Whether the game's window is drawn where it stands: the white frame of the
# minimise picture shows at its place. Sets WX, WY.
drawn_in_place() {
  local scale=${QT_SCALE_FACTOR:-1}
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WX=$X
  WY=$Y
  [ "$(screen_pixel $((609 * scale)) $((67 * scale)))" = 255,255,255 ]
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

shot() { import -window root "$1"; }

# pixel FILE X Y -> "r,g,b"
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}

# screen_pixel X Y -> "r,g,b" of the window place (X, Y) on the screen now
screen_pixel() {
  import -window root -crop "1x1+$((WX + $1))+$((WY + $2))" -depth 8 txt:- |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p' | tail -1
}

# face_at SHOT X Y KARTY -> the number of the face among KARTY/1.bmp to
# 26.bmp that lies at window place (X, Y) of the screenshot SHOT, keyed as the
# game keys it; fails when it is none of them.
face_at() {
  # Called as $(face_at ...), in a subshell: its folder is its own to remove.
  local faces n key
  faces=$(mktemp -d)
  convert "$1" -crop "111x152+$((WX + $2))+$((WY + $3))" +repage "$faces/card.png"
  for n in $(seq 1 26); do
    key=$(pixel "$4/$n.bmp" 0 151)
    convert "$faces/card.png" \( "$4/$n.bmp" -transparent "rgb($key)" \) -composite "$faces/laid.png"
    if [ "$(compare -metric AE "$faces/card.png" "$faces/laid.png" null: 2>&1 || true)" = 0 ]; then
      rm -r "$faces"
      echo "$n"
      return
    fi
  done
  rm -r "$faces"
  fail "the card at ($2, $3) is none of the 26 faces"
}

# focused_at X Y: whether the gold mark that shows the keyboard's focus lies
# at the window place (X, Y) now.
focused_at() { [ "$(screen_pixel "$1" "$2")" = 255,204,51 ]; }

# Activates the game's window and waits until the game has the keyboard:
# keys sent before that are lost. The gold mark round "Rozdaj", the focus at
# start-up, shows only in the window that has it.
game_takes_keys() {
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
  wait_until 10 "the game did not take the keyboard" focused_at 306 475
}

# expect_pixel FILE X Y RGB WHAT: X and Y are window coordinates.
expect_pixel() {
  got=$(pixel "$1" $((WX + $2)) $((WY + $3)))
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) of the window is $got, expected $4"
  echo "ok: $5"
}

# click X Y, in window coordinates. What it brings about is for the caller to
# wait for.
click() { xdotool mousemove $((WX + $1)) $((WY + $2)) click 1; }

# wait_for_pixel X Y RGB WHAT: waits until the window place (X, Y) shows RGB.
wait_for_pixel() {
  shows() { [ "$(screen_pixel "$1" "$2")" = "$3" ]; }
  wait_until 10 "$4: pixel ($1, $2) of the window never showed $3" shows "$1" "$2" "$3"
  echo "ok: $4"
}

# settled_shot FILE: a screenshot taken once the screen has stopped changing,
# so that nothing half-drawn is compared.
settled_shot() {
  local last
  scratch last
  shot "$last/a.png"
  unchanged() {
    shot "$1"
    [ "$(compare -metric AE "$last/a.png" "$1" null: 2>&1 || true)" = 0 ] && return 0
    cp "$1" "$last/a.png"
    return 1
  }
  wait_until 10 "the screen did not come to rest" unchanged "$1"
}

# game_caught_up [X Y]: the game has handled every event sent to it so far:
# its menu opens, by Shift+F10 (to a game that has the keyboard) or by a
# right-click on the table at the window place (X, Y), where no other window
# lies, and Escape closes it again.
game_caught_up() {
  if [ $# = 2 ]; then
    xdotool mousemove $((WX + $1)) $((WY + $2)) click 3
  else
    xdotool key shift+F10
  fi
  wait_until 10 "the game's menu did not open" shown '^Opcje gry$'
  xdotool key Escape
  menu_gone() { ! shown '^Opcje gry$'; }
  wait_until 10 "the game's menu did not close" menu_gone
}

# Closes the game's window through the window manager, as Alt+F4 does.
close_window() {
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
  xdotool key alt+F4
}

# message_boxes -> the ids of the game's shown message boxes, one a line.
message_boxes() {
  xdotool search --onlyvisible --name '^(Trebolanda|Informacja)$' 2>/dev/null | grep -vx "$WIN" || true
}

# close_game N: closes the game through the window manager and waits up to N
# seconds for it to end; returns its exit status. One Alt+F4 is not enough:
# a message box blocks every close request to the window under it, and a key
# sent just as a box comes goes to the box and closes that instead. So the
# request goes again each second while no box is shown. Without a window
# manager no close request can come at all: one that has ended is started
# again, and said so.
close_game() {
  local i
  for i in $(seq 0 $(($1 * 10 - 1))); do
    if ! kill -0 "$GAME" 2>/dev/null; then
      wait "$GAME"
      return $?
    fi
    if [ $((i % 10)) = 0 ] && [ -z "$(message_boxes)" ]; then
      if [ -n "${WM:-}" ] && ! kill -0 "$WM" 2>/dev/null; then
        echo "note: the window manager had ended; started again" >&2
        WM_STARTED=
        start_window_manager
      fi
      close_window || true
    fi
    sleep 0.1
  done
  [ -z "$(message_boxes)" ] || fail "the game did not end within $1 s: a message box is shown"
  fail "the game did not end within $1 s of the close requests"
}

# Waits up to N seconds for the game to end; prints its exit status.
wait_for_exit() {
  for _ in $(seq 1 $(($1 * 10))); do
    if ! kill -0 "$GAME" 2>/dev/null; then
      wait "$GAME"
      return $?
    fi
    sleep 0.1
  done
  local why=""
  [ -n "${WM:-}" ] && ! kill -0 "$WM" 2>/dev/null && why=" (no window manager was running to close it)"
  fail "the game did not end within $1 s$why"
}

# wait_until SECONDS WHAT COMMAND...: polls until the command succeeds.
wait_until() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what (waited $seconds s)"
}

# place WIN -> "x,y" of its outer top-left corner (its frame's, under a window manager)
place() {
  local left right top bottom
  IFS=, read -r left right top bottom <<<"$(frame_extents "$1")"
  xwininfo -id "$1" | awk -v l="$left" -v t="$top" \
    '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x - l "," y - t}'
}

# outer_size WIN -> "w,h", the frame included
outer_size() {
  local left right top bottom
  IFS=, read -r left right top bottom <<<"$(frame_extents "$1")"
  xwininfo -id "$1" | awk -v w=$((left + right)) -v h=$((top + bottom)) \
    '/Width:/ {x = $NF} /Height:/ {y = $NF} END {print x + w "," y + h}'
}

# frame_extents WIN -> "left,right,top,bottom" of the window manager's frame
frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1,\2,\3,\4/p' |
    grep . || echo 0,0,0,0
}

# Puts a plain white window over the whole screen behind the game; the
# presses it receives go to BEHIND_LOG. Called before the window manager
# starts, which takes over the windows it finds: one mapped while it starts
# up may go unmanaged and unseen.
start_window_behind() {
  local logs
  scratch logs
  BEHIND_LOG=$logs/behind
  xev -geometry 1024x768+0+0 -name behind >"$BEHIND_LOG" 2>&1 &
  BEHIND=$!
  wait_until 10 "the window behind did not appear" shown '^behind$'
}

presses_behind() { grep -c ButtonPress "$BEHIND_LOG" || true; }

# shown NAME: whether a window of that name (a pattern) is shown.
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# shown_windows NAME -> the ids of the shown windows of that name, one a line.
shown_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# Starts a PulseAudio server of the test's own, with a null sink, and records
# what reaches the sink into HEARD: raw 16-bit stereo at 44.1 kHz. The game's
# sound goes there (SDL_AUDIODRIVER=pulse); RECORDER is the recording's pid,
# SOUND_SERVER the server's. A test that stops the server with SIGSTOP has it
# continued by the clean-up, which could not end it otherwise.
start_sound_server() {
  local pulse
  scratch pulse
  # The server's files, its socket and its cookie all in the scratch folder.
  export HOME=$pulse PULSE_RUNTIME_PATH=$pulse PULSE_STATE_PATH=$pulse
  export PULSE_SERVER=unix:$pulse/native SDL_AUDIODRIVER=pulse
  pulseaudio -n --daemonize=no --system=false --disallow-exit --exit-idle-time=-1 --use-pid-file=false \
    -L "module-null-sink sink_name=table" \
    -L "module-native-protocol-unix socket=$pulse/native auth-anonymous=1" >"$pulse/log" 2>&1 &
  SOUND_SERVER=$!
  HELPERS+=($!)
  server_up() { pactl info >/dev/null 2>&1; }
  wait_until 10 "the sound server did not start: $(tail -3 "$pulse/log")" server_up
  HEARD=$pulse/heard.raw
  parec -d table.monitor --format=s16le --rate=44100 --channels=2 --raw >"$HEARD" &
  RECORDER=$!
  HELPERS+=($RECORDER)
}

# wait_heard N SECONDS: waits up to N s until SECONDS more have been recorded
# into HEARD, counted from now.
wait_heard() {
  local until=$(($(stat -c %s "$HEARD") + $2 * 44100 * 4))
  heard_until() { [ "$(stat -c %s "$HEARD")" -ge "$until" ]; }
  wait_until "$1" "the recording did not grow by $2 s" heard_until
}

# stream_property NAME -> its value on the game's stream, none if no stream
stream_property() {
  pactl list sink-inputs | sed -n "s/^\t\t$1 = \"\(.*\)\"$/\1/p" | head -1
}
game_stream() { [ "$(stream_property application.name)" = Trebolanda ]; }

# rms FILE [SECONDS]: the RMS amplitude (0 to 1) of the recording, or of its last SECONDS.
rms() {
  # Whole frames only: the recorder may be writing one.
  local size bytes
  size=$(stat -c %s "$1")
  size=$((size - size % 4))
  bytes=$size
  [ -z "${2:-}" ] || bytes=$(awk -v s="$2" -v n="$size" 'BEGIN {b = int(s * 44100) * 4; print (b < n ? b : n)}')
  head -c "$size" "$1" | tail -c "$bytes" |
    sox -t raw -r 44100 -e signed -b 16 -c 2 - -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}

# Whether the last half second of HEARD is loud (some sound plays) or silent.
loud() { awk -v r="$(rms "$HEARD" 0.5)" 'BEGIN {exit !(r > 0.003)}'; }
silent() { awk -v r="$(rms "$HEARD" 0.5)" 'BEGIN {exit !(r < 0.0001)}'; }
