#!/usr/bin/env bash
# Starts the real game on a virtual display, checks that its window shows a picture, draws a weapon with the mouse,
# waits for the fight to begin, and closes the game cleanly.
# Usage: scripts/window-test.sh [PROGRAM]    (build/bin/inkwhirl by default; it must be built)
source "$(dirname "$0")/common.sh"
(($#)) || set -- build/bin/inkwhirl

readonly patience=180 least_colours=64
home=$(mktemp -d)
touch "$home/log"
display_pid= game_pid= window=
trap 'kill -KILL $game_pid 2>/dev/null || true; kill $display_pid 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
  cat "$home/log" >&2
  echo "Window test failed: $1" >&2
  exit 1
}

# await FAILURE COMMAND...
await() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.2
  done
}

game_has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

shows_a_picture() {
  local colours
  game_has_ended && fail "the game ended by itself"
  window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null) || return 1
  colours=$(xwd -silent -id "$window" | identify -format %k xwd:-) || return 1
  ((colours >= least_colours))
}

has_logged() { grep -q "$1" "$home/log"; }

# A wave across the drawing area, until the count-in has ended.
stroke_starts_a_fight() {
  local stroke=(mousemove --window "$window" 120 720 sleep 0.1 mousedown 1) i
  for i in {1..10}; do stroke+=(sleep 0.05 mousemove --window "$window" $((120 + i * 30)) $((700 + i % 4 * 15))); done
  xdotool "${stroke[@]}" sleep 0.1 mouseup 1 sleep 2
  has_logged '\] Fight$'
}

Xvfb -displayfd 3 -screen 0 1280x1100x24 -nolisten tcp -noreset 3>"$home/display" 2>/dev/null &
display_pid=$!
await "Xvfb did not start" test -s "$home/display"
export DISPLAY=:$(<"$home/display")

XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_CONFIG_HOME=$home/config \
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" 2>"$home/log" &
game_pid=$!
await "the window stayed blank" shows_a_picture
await "no fight began" stroke_starts_a_fight

# The game takes this signal as it takes the window's close button.
kill -TERM "$game_pid"
await "the game did not close" game_has_ended
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game ended with status $status"
! has_logged '\[error\]' || fail "the game logged an error"
echo "The window showed a picture, a stroke started a fight, and the game closed cleanly."
