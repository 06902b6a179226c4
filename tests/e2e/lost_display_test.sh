#!/bin/bash
# The real program loses its X server while it plays: it saves, tells why on standard error and
# ends with status 1; a later start on a new server plays on with the game in progress, so the
# lock was let go, and ended by SIGUSR1 it saves first. The saves looked for are of the lists'
# file, which the test empties while the game runs: only a later save can fill it again. Every
# wait is for a state; its bound only ends a test that failed.
set -u
korvalis=$1
install=$2
source "$(dirname "$0")/real_game.sh"
skip_without Xvfb xdpyinfo xdotool /usr/bin/convert /usr/bin/import
make_work_folder
source "$(dirname "$0")/private_x_server.sh"
game=
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

find_window() {
    window=$(xdotool search --name '^Korvalis$' 2>/dev/null | head -1)
    [ -n "$window" ]
}

start_game() {
    "$korvalis" >/dev/null 2>"$work/game.log" &
    game=$!
    window=
    wait_for find_window || fail "no window titled Korvalis appeared"
}

# The colour of a pixel of the game window, at back-buffer coordinates (the window is at scale 2).
pixel_is() {
    /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null &&
        [ "$(/usr/bin/convert "$work/shot.png" -format "%[hex:p{$(($1 * 2)),$(($2 * 2))}]" info: 2>/dev/null)" = "$3" ]
}

"$install" >/dev/null || fail "korvalis-install failed"
play_game_one_without_autoplay
won=$(find "$KORVALIS_ROOT" -name GamesWon.txt | head -1)
[ -n "$won" ] || fail "the installation made no GamesWon.txt"
in_progress=$(dirname "$won")/GameInProgress.txt

start_private_x_server "$work" || fail "no X server"
server_pid=$(mktemp "$work/xvfb-pid.XXXXXX")
echo "$xvfb" >"$server_pid"
start_game
# A click deals; once the deal's last card is down, a key on the empty freecell A ends the deal if
# it still runs and does nothing in play, and 1 then A move the first column's card there.
xdotool mousemove --window "$window" 240 320 click 1
wait_for 'pixel_is 104 225 FFFFFF' || fail "the deal did not end"
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key --window "$window" a 1 a
wait_for 'grep -qx "1a" "$in_progress" 2>/dev/null' || fail "the keys made no move"

# The server goes as in a crash, with the game idle on the board. The game only ever rewrites
# the lists' file, so an empty one is filled again only by a save.
: >"$won"
kill -KILL "$(cat "$server_pid")"
wait "$xvfb" 2>/dev/null
xvfb=
wait_for_end "after its X server went"
[ "$status" = 1 ] || fail "the lost display ended the game with status $status"
grep -q "the display was lost" "$work/game.log" || fail "nothing on stderr told of the lost display"
[ -s "$won" ] || fail "the lists were not saved when the display went"
grep -q '"GamesPlayed"' "$KORVALIS_ROOT/registry.reg" || fail "the registry was not kept"
grep -q '^moved yes$' "$in_progress" && grep -qx 1a "$in_progress" || fail "the game in progress was lost"

# A later start on a new server has the lock, and plays on: a click on the splash brings back
# the game in progress.
start_private_x_server "$work" || fail "no second X server"
echo "$xvfb" >"$server_pid"
start_game
xdotool mousemove --window "$window" 240 320 click 1
wait_for 'pixel_is 24 88 FFFFFF' || fail "the next start did not come back to the card in freecell A"
: >"$won"
kill -USR1 "$game"
wait_for_end "SIGUSR1"
[ "$status" = 0 ] || fail "SIGUSR1 ended the game with status $status"
[ -s "$won" ] || fail "SIGUSR1 did not save first"
echo "a lost display was saved and ended in order, and the next start played"
