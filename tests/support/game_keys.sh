# Key presses for whole-program tests; source this file.
# The game polls the key state, so a key is held for a moment.

press() {
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.1
}

# Leaves the game as a player would: Up, from "Play" round to "Exit", then
# ENTER. Every menu opens with its cursor on the first row and has "Exit" or
# "Return" last, so should a key get lost or move the cursor twice, ENTER
# opens another menu, which the ESC that follows (or the next Up and ENTER)
# closes, and the main menu comes back with the cursor on "Play".
# Usage: leave_through_exit GAME_PID
leave_through_exit() {
  for _ in $(seq 40); do
    kill -0 "$1" 2>/dev/null || return 0
    press Up
    press Return
    press Escape
  done
}

# Starts a game build in the current folder (a scratch copy of the game
# folder) with the silent ALSA device, waits until it has loaded without a
# key, and moves the pointer into its window so that key presses reach it.
# Sets game_pid; calls fail (defined by the script) when the start goes wrong.
# Usage: start_game_loaded PROGRAM WORK_FOLDER
start_game_loaded() {
  mkdir -p "$2/allegro"
  printf '[sound]\nalsa_device = null\n' >"$2/allegro/allegro.cfg"
  ALLEGRO="$2/allegro" "$1" 2>"$2/stderr" &
  game_pid=$!
  for _ in $(seq 300); do
    grep -q -- '--- Done Loading ---' pomrel.log 2>/dev/null && break
    kill -0 "$game_pid" 2>/dev/null || fail "ended before loading was done"
    sleep 0.1
  done
  grep -q -- '--- Done Loading ---' pomrel.log || fail "loading did not finish without a key: a message screen is waiting"
  local window
  window=$(xdotool search --name '^Pomrel$' 2>/dev/null | head -n1)
  [ -n "$window" ] || fail "no window titled Pomrel"
  xdotool mousemove --window "$window" 10 10
}
