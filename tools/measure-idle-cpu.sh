#!/bin/bash
# How much of one core the game takes while it shows the board and nothing happens: the real
# program in a virtual X server, dealt by a click, then left alone. Prints the share over the
# sampled time (20 s by default).
#   tools/measure-idle-cpu.sh build/release/korvalis build/release/tools/install/korvalis-install [seconds]
# SDL_AUDIODRIVER chooses the sound device (dummy by default, which plays in real time).
source "$(dirname "$0")/idle-game.sh"
korvalis=$1
install=$2
seconds=${3:-20}

install_device "$install"
start_idle_game "$korvalis" 4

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
