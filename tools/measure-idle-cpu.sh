#!/bin/bash
# How much of one core the game takes while it shows the board and nothing happens: the real
# program in a virtual X server, dealt by a click, then left alone. Prints the share over the
# sampled time (20 s by default).
#   tools/measure-idle-cpu.sh build/release/korvalis build/release/tools/install/korvalis-install [seconds]
# SDL_AUDIODRIVER chooses the sound device (dummy by default, which plays in real time).
set -u
if [ -z "${KORVALIS_MEASURING:-}" ]; then
    export KORVALIS_MEASURING=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$@"
fi
korvalis=$1
install=$2
seconds=${3:-20}

work=$(mktemp -d)
export KORVALIS_ROOT=$work/device SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game"; rm -rf "$work"' EXIT

"$install" >/dev/null || { echo "the installation failed"; exit 1; }
"$korvalis" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name '^Korvalis$' 2>/dev/null | head -1)
[ -n "$window" ] || { echo "no window appeared"; exit 1; }

# A click on the splash deals; the pointer then leaves the window and the deal plays out.
sleep 1
xdotool mousemove --window "$window" 100 100 click 1
xdotool mousemove 1270 1010
sleep 4

# utime and stime, the 14th and 15th fields, in clock ticks.
ticks() {
    awk '{ print $14 + $15 }' "/proc/$game/stat"
}
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
kill -0 "$game" 2>/dev/null || { echo "the game ended while it was measured"; exit 1; }
awk -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" -v from="$start" -v to="$end" \
    'BEGIN { printf "idle: %.2f %% of one core over %.1f s\n", 100 * used / hz / (to - from), to - from }'
