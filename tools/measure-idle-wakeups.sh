#!/bin/bash
# How often the game wakes while it shows the board and nothing happens: the real program in a
# virtual X server, dealt by a click, then left alone. Prints the voluntary context switches of
# all its threads over the sampled time (10 s by default), thread by thread, and then how fast
# an idle game still answers a second copy's request, the window's close and SIGTERM.
#   tools/measure-idle-wakeups.sh build/release/korvalis build/release/tools/install/korvalis-install [seconds]
# SDL_AUDIODRIVER chooses the sound device (dummy by default, which plays in real time).
source "$(dirname "$0")/idle-game.sh"
korvalis=$1
install=$2
seconds=${3:-10}
here=$(cd "$(dirname "$0")" && pwd)

# The answers are timed against X events by a small client of the X server, built here.
c++ -O2 -o "$work/answer-times" "$here/measure-answer-times.cpp" -lX11 || { echo "the timing client did not build"; exit 1; }
install_device "$install"

# The voluntary context switches of every thread, one "id name count" line each.
switches() {
    for task in /proc/"$game"/task/*; do
        printf '%s %s %s\n' "${task##*/}" "$(cat "$task/comm")" \
            "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
    done 2>/dev/null
}

# Waits for the game, already asked to end; prints the milliseconds since the given time.
milliseconds_until_ended() {
    wait "$game"
    game=
    awk -v from="$1" -v to="$(date +%s.%N)" 'BEGIN { printf "%.1f", 1000 * (to - from) }'
}

# Long enough for the deal to play out and the sound device to go once silent for a while.
start_idle_game "$korvalis" 6
switches >"$work/before"
from=$(date +%s.%N)
sleep "$seconds"
switches >"$work/after"
to=$(date +%s.%N)
kill -0 "$game" 2>/dev/null || { echo "the game ended while it was measured"; exit 1; }
# A thread that ended meanwhile took its count with it, and is named.
awk -v from="$from" -v to="$to" '
    NR == FNR { before[$1] = $3; name[$1] = $2; next }
    { woke = $3 - before[$1]; total += woke; printf "  %-16s %d\n", $2, woke; delete name[$1] }
    END {
        for (id in name) printf "  %-16s ended\n", name[id]
        printf "idle: %d voluntary context switches over %.1f s\n", total, to - from
    }' "$work/before" "$work/after"

# A second copy asks the first to come to the front: the first raises its window.
echo "a second copy answered in $("$work/answer-times" raise "$window" "$korvalis") ms"

# The window manager's close: the game saves and its window goes.
echo "the close answered in $("$work/answer-times" close "$window") ms (saved and ended)"
wait "$game"
game=

start_idle_game "$korvalis" 6
from=$(date +%s.%N)
kill -TERM "$game"
echo "SIGTERM answered in $(milliseconds_until_ended "$from") ms (saved and ended)"
