#!/bin/bash
# How often the game wakes while it shows the board and nothing happens: the real program in a
# virtual X server, dealt by a click, then left alone, and then put away by another window taking
# the focus. Prints the voluntary context switches of all its threads over the sampled time (10 s
# by default) in each, thread by thread, and then how fast an idle game still answers a second
# copy's request, the window's close and SIGTERM.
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

# The switches over the sampled time, thread by thread and in all; a thread that ended meanwhile
# took its count with it, and is named.
count_wakeups() {
    switches >"$work/before"
    local from to
    from=$(date +%s.%N)
    sleep "$seconds"
    switches >"$work/after"
    to=$(date +%s.%N)
    kill -0 "$game" 2>/dev/null || { echo "the game ended while it was measured"; exit 1; }
    awk -v from="$from" -v to="$to" -v what="$1" '
        NR == FNR { before[$1] = $3; name[$1] = $2; next }
        { woke = $3 - before[$1]; total += woke; printf "  %-16s %d\n", $2, woke; delete name[$1] }
        END {
            for (id in name) printf "  %-16s ended\n", name[id]
            printf "%s: %d voluntary context switches over %.1f s\n", what, total, to - from
        }' "$work/before" "$work/after"
}

# Long enough for the deal to play out and the sound device to go once silent for a while.
start_idle_game "$korvalis" 6
count_wakeups "idle"

# Put away: another window takes the focus (without a window manager, the game had none).
xmessage -geometry +1000+900 "another window" &
other=$!
other_window=$(timeout 10 xdotool search --sync --name "^xmessage$" 2>/dev/null | head -1)
[ -n "$other_window" ] || { echo "no other window appeared"; exit 1; }
xdotool windowfocus "$window" windowfocus "$other_window"
sleep 4
count_wakeups "put away"
kill "$other"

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
