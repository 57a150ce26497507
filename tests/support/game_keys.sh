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
