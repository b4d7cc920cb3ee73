# Helpers for driving the real game under X: start it, look at pixels, click.

# Starts openbox and the game; sets GAME (pid), WIN (window id), WX, WY (its place).
start_game() {
  openbox >/dev/null 2>&1 &
  WM=$!
  # The game must map its window under a running window manager.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  "$@" &
  GAME=$!
  trap 'kill $GAME $WM 2>/dev/null || true' EXIT
  WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Trebolanda$' | head -1)
  [ -n "$WIN" ] || fail "the game window did not appear"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$WIN")"
  WX=$X
  WY=$Y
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

# expect_pixel FILE X Y RGB WHAT: X and Y are window coordinates.
expect_pixel() {
  got=$(pixel "$1" $((WX + $2)) $((WY + $3)))
  [ "$got" = "$4" ] || fail "$5: pixel ($2, $3) of the window is $got, expected $4"
  echo "ok: $5"
}

# click X Y, in window coordinates.
click() {
  xdotool mousemove $((WX + $1)) $((WY + $2)) click 1
  sleep 0.5
}

# Closes the game's window through the window manager, as Alt+F4 does.
close_window() {
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || xdotool windowfocus --sync "$WIN"
  xdotool key alt+F4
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
  fail "the game did not end within $1 s"
}
