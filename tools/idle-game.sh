# Sourced by the idle measurements: the real program in a virtual X server, on a new device root,
# dealt by a click and then left alone with the pointer outside its window.
#   start_idle_game KORVALIS SETTLE_SECONDS
# sets $game (its pid) and $window; $work is a temporary folder removed at the end. Sourced first,
# it runs the measuring script again under xvfb-run, with what it was given.
set -u
if [ -z "${KORVALIS_MEASURING:-}" ]; then
    export KORVALIS_MEASURING=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
work=$(mktemp -d)
export KORVALIS_ROOT=$work/device SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game"; rm -rf "$work"' EXIT

install_device() {
    "$1" >/dev/null || { echo "the installation failed"; exit 1; }
}

start_idle_game() {
    "$1" >>"$work/game.log" 2>&1 &
    game=$!
    window=$(timeout 10 xdotool search --sync --name '^Korvalis$' 2>/dev/null | head -1)
    [ -n "$window" ] || { echo "no window appeared"; exit 1; }
    # A click on the splash deals; the pointer then leaves the window and the deal plays out.
    sleep 1
    xdotool mousemove --window "$window" 100 100 click 1
    xdotool mousemove 1270 1010
    sleep "$2"
}
