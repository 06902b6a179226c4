#!/bin/bash
# The real program under Xvfb answers what is no input of its window while it sleeps: SIGTERM
# during a system box ends the box and the program; on an idle board, once the sound device has
# gone and the game sleeps, a second copy brings the first forward and SIGTERM saves and ends it.
# Every wait is for a state; its bound only ends a test that failed.
set -u
korvalis=$1
install=$2
source "$(dirname "$0")/real_game.sh"
skip_without Xvfb xdpyinfo xdotool xev xmessage
make_work_folder
source "$(dirname "$0")/private_x_server.sh"
game=
watcher=
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

start_game() {
    "$korvalis" >>"$work/game.log" 2>&1 &
    game=$!
}

start_private_x_server "$work" || fail "no X server"
"$install" >/dev/null || fail "korvalis-install failed"

# A registry that is a folder: the start fails with a system box, shown by a process of its own.
mv "$KORVALIS_ROOT/registry.reg" "$work/registry.reg"
mkdir "$KORVALIS_ROOT/registry.reg"
start_game
wait_for '[ -n "$(cat /proc/$game/task/*/children 2>/dev/null)" ]' || fail "no box was shown"
box=$(cat /proc/"$game"/task/*/children)
kill -TERM "$game"
wait_for_end "SIGTERM during the box"
[ "$status" = 1 ] || fail "the failed start ended with status $status"
for child in $box; do
    kill -0 "$child" 2>/dev/null && fail "the box's process $child lives on"
done
grep -q "Game could not start" "$work/game.log" || fail "the box's text was not told"
rmdir "$KORVALIS_ROOT/registry.reg"
mv "$work/registry.reg" "$KORVALIS_ROOT/registry.reg"

# Without a window manager, bringing the window forward shows as its request to activate it, sent
# to the root window. The watcher of the root's events is ready once it sees a window made: a
# message window that closes itself, made again until it does.
xev -root -event substructure >"$work/root-events" 2>/dev/null &
watcher=$!
window_made_seen() {
    grep -q CreateNotify "$work/root-events" && return 0
    xmessage -timeout 1 ready >/dev/null 2>&1 &
    return 1
}
wait_for window_made_seen || fail "xev saw no window made"

# An idle board: dealt by a click, then left until the sound device has gone with its thread.
start_game
window=
wait_for 'window=$(xdotool search --name "^Korvalis$" 2>/dev/null | head -1); [ -n "$window" ]' ||
    fail "no window titled Korvalis appeared"
audio_thread() {
    grep -qi audio /proc/"$game"/task/*/comm 2>/dev/null
}
wait_for audio_thread || fail "the game opened no sound device"
# Asleep: the game's main thread waits in poll for longer than a second (its number on x86-64;
# elsewhere the test cannot tell, and goes on).
asleep() {
    [ "$(uname -m)" != x86_64 ] && return 0
    local number timeout
    read -r number _ _ timeout _ <"/proc/$game/syscall" || return 1
    [ "$number" = 7 ] && [ $((timeout)) -gt 1000 ]
}
xdotool mousemove --window "$window" 240 320 click 1
xdotool mousemove 790 790
wait_for '! audio_thread' || fail "the sound device stayed with the game"
wait_for asleep || fail "the idle game did not sleep"

requests() {
    grep -c "$(printf 'ClientMessage event.*window 0x%x,' "$window")" "$work/root-events"
}
before=$(requests)
"$korvalis" >>"$work/game.log" 2>&1 || fail "the second copy ended with status $?"
wait_for '[ "$(requests)" -gt "$before" ]' || fail "the first copy did not come forward"
wait_for asleep || fail "the game did not sleep again"

kill -TERM "$game"
wait_for_end "SIGTERM on the idle board"
[ "$status" = 0 ] || fail "SIGTERM ended the game with status $status"
grep -q '"GamesPlayed"' "$KORVALIS_ROOT/registry.reg" || fail "the game was not saved"
echo "a box, a second copy and SIGTERM were answered"
