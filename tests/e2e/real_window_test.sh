#!/bin/bash
# The real program in a real X window under Xvfb: it starts, shows the splash, deals game 1
# after a click, moves a card to a freecell with two clicks, another with two keys and a third by
# dragging it there, saves and quits on the down arrow, and comes back to the game after the down
# arrow and after SIGTERM. Every wait is for a state (the server's display number, a window, a
# pixel, the end of the process) within a generous limit, so a busy machine only makes the test
# slower.
set -u
korvalis=$1
install=$2
source "$(dirname "$0")/real_game.sh"
skip_without Xvfb xdpyinfo xdotool /usr/bin/convert /usr/bin/import
make_work_folder
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Runs the command until it succeeds, for at most the given seconds.
LIMIT=60
wait_until() {
    local deadline=$((SECONDS + LIMIT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# A server of the test's own, on a free display.
source "$(dirname "$0")/private_x_server.sh"
start_private_x_server "$work" || fail "no X server"

# The colour of a pixel of the game window, at back-buffer coordinates (the window is at scale 2).
pixel() {
    /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null &&
        /usr/bin/convert "$work/shot.png" -format "%[hex:p{$(($1 * 2)),$(($2 * 2))}]" info: 2>/dev/null
}

pixel_is() {
    [ "$(pixel "$1" "$2")" = "$3" ]
}

# Polls until the pixel has the colour: the first screenshots can still be black.
wait_for_pixel() {
    wait_until pixel_is "$@"
}
"$install" >/dev/null || fail "korvalis-install failed"
play_game_one_without_autoplay
# Starts the game and finds its window.
find_window() {
    window=$(xdotool search --name '^Korvalis$' 2>/dev/null | head -1)
    [ -n "$window" ]
}
start_game() {
    "$korvalis" >>"$work/game.log" 2>&1 &
    game=$!
    window=
    wait_until find_window || fail "no window titled Korvalis appeared"
}

# Waits until the game has ended, with status 0.
has_ended() {
    ! kill -0 "$game" 2>/dev/null
}
wait_for_end() {
    wait_until has_ended || fail "the game did not end after $1"
    wait "$game"
    status=$?
    game=
    [ "$status" = 0 ] || fail "the game ended with status $status after $1"
}

# Polls until the pixel no longer has the colour.
pixel_is_not() {
    [ "$(pixel "$1" "$2")" != "$3" ]
}
wait_for_change() {
    wait_until pixel_is_not "$@"
}

# The next start, after a click on the splash, comes back to the three cards in the freecells.
resume_game() {
    start_game
    xdotool mousemove --window "$window" 240 320 click 1
    wait_for_pixel 24 88 FFFFFF && wait_for_pixel 50 88 FFFFFF && wait_for_pixel 76 88 FFFFFF ||
        fail "the game was not resumed after $1 (pixels $(pixel 24 88), $(pixel 50 88) and $(pixel 76 88))"
    xdotool windowfocus --sync "$window" 2>/dev/null
}

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 480 ] && [ "$HEIGHT" = 640 ] || fail "the window is ${WIDTH}x$HEIGHT, not 480x640"

# The splash's notice is white on the tinted tile.
shows_notice() {
    /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null
    local white
    white=$(/usr/bin/convert "$work/shot.png" -crop 400x80+20+530 -fill black +opaque white -fill white -opaque white \
        -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
    [ "${white:-0}" -gt 100 ]
}
wait_until shows_notice || fail "the splash shows no notice"

# A click ends the splash and the deal follows: the last card of the first column has a white face,
# and so, once the deal is over, has the last card dealt, at the foot of the fourth column.
xdotool mousemove --window "$window" 240 320 click 1
wait_for_pixel 17 225 FFFFFF || fail "no card was dealt into the first column (pixel $(pixel 17 225))"
wait_for_pixel 104 225 FFFFFF || fail "the deal did not end (pixel $(pixel 104 225))"

# The last card is drawn a frame before the deal ends, and a click in between only ends it. A
# click on the empty first freecell ends the deal if it still runs and does nothing in play, so
# the clicks after it are taken in play, however late the game takes them.
[ "$(pixel 24 88)" != FFFFFF ] || fail "the first freecell is not empty after the deal"
xdotool mousemove --window "$window" 30 160 click 1

# A click on that card picks it up (it turns black) and one on the first freecell moves it there.
xdotool mousemove --window "$window" 34 450 click 1
wait_for_pixel 17 225 000000 || fail "the card was not picked up (pixel $(pixel 17 225))"
xdotool mousemove --window "$window" 30 160 click 1
wait_for_pixel 24 88 FFFFFF || fail "the card was not drawn in the freecell (pixel $(pixel 24 88))"

# The keys name the piles: 2 and then B put the second column's card in the second freecell.
xdotool windowfocus --sync "$window" 2>/dev/null
[ "$(pixel 50 88)" != FFFFFF ] || fail "the second freecell is not empty"
xdotool key --window "$window" 2
wait_for_pixel 46 225 000000 || fail "the 2 key did not pick up the second column's card (pixel $(pixel 46 225))"
xdotool key --window "$window" b
wait_for_pixel 50 88 FFFFFF || fail "the keys did not move a card to the second freecell (pixel $(pixel 50 88))"

# A press on the third column's card, a movement with the button held and the release over the
# third freecell drag the card there.
[ "$(pixel 76 88)" != FFFFFF ] || fail "the third freecell is not empty"
xdotool mousemove --window "$window" 150 450 mousedown 1
sleep 0.2
xdotool mousemove --window "$window" 150 400
sleep 0.2
xdotool mousemove --window "$window" 134 160
sleep 0.2
xdotool mouseup 1
wait_for_pixel 76 88 FFFFFF || fail "the dragged card did not land in the third freecell (pixel $(pixel 76 88))"

# The down arrow says goodbye and ends the program, saving the player's data.
xdotool key --window "$window" Down
wait_for_end "the down arrow"
grep -q '"GamesPlayed"' "$KORVALIS_ROOT/registry.reg" || fail "the registry was not saved"

# The game in progress outlives the program, ended by the down arrow or by SIGTERM, and the
# left arrow then takes its moves back one by one.
resume_game "the down arrow"
kill -TERM "$game"
wait_for_end "SIGTERM"
resume_game "SIGTERM"
xdotool key --window "$window" Left
wait_for_change 76 88 FFFFFF || fail "the left arrow did not take back the dragged card"
[ "$(pixel 50 88)" = FFFFFF ] || fail "the left arrow took back two moves at once"
xdotool key --window "$window" Left
wait_for_change 50 88 FFFFFF || fail "the left arrow did not take back the second move"
[ "$(pixel 24 88)" = FFFFFF ] || fail "the left arrow took back both moves at once"
xdotool key --window "$window" Down
wait_for_end "the down arrow"
echo "the real window opened, dealt, closed in order and came back to the game in progress"
