#!/bin/bash
# The real program in a real X window under Xvfb: it starts, shows the splash, deals game 1
# after a click, moves a card to a freecell with two clicks and another with two keys, saves and
# quits on the down arrow, and comes back to the game after the down arrow and after SIGTERM.
set -u
korvalis=$1
install=$2
for tool in Xvfb xdotool /usr/bin/convert /usr/bin/import; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
export KORVALIS_ROOT=$work/device SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
display=:$((100 + $$ % 800))
Xvfb "$display" -screen 0 800x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# The colour of a pixel of the game window, at back-buffer coordinates (the window is at scale 2).
pixel() {
    /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null &&
        /usr/bin/convert "$work/shot.png" -format "%[hex:p{$(($1 * 2)),$(($2 * 2))}]" info: 2>/dev/null
}

# Polls until the pixel has the colour: the first screenshots can still be black.
wait_for_pixel() {
    for _ in $(seq 1 50); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.2
    done
    return 1
}

for _ in $(seq 1 50); do
    xdpyinfo >/dev/null 2>&1 && break
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
# An installed device whose next game is number 1, played without autoplay, so the card moved
# to a freecell stays there.
"$install" >/dev/null || fail "korvalis-install failed"
cat >>"$KORVALIS_ROOT/registry.reg" <<'SETTINGS'

[HKEY_LOCAL_MACHINE\SOFTWARE\Tarnwick Software\Korvalis]
"MinorVersion"=dword:00000001
"MajorVersion"=dword:00000001
"CardBack"=dword:00000005
"AnimationSpeed"=dword:00000006
"SoundsOn"=dword:00000001
"AutoplayHomecells"=dword:00000000
"LongestStreak"=dword:00000000
"CurrentStreak"=dword:00000000
"GamesPlayed"=dword:00000000
"GamesWon"=dword:00000000
"GameNum"=dword:00000001
SETTINGS
# Starts the game and finds its window.
start_game() {
    "$korvalis" >>"$work/game.log" 2>&1 &
    game=$!
    window=
    for _ in $(seq 1 50); do
        window=$(xdotool search --name '^Korvalis$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window titled Korvalis appeared"
}

# Waits until the game has ended, with status 0.
wait_for_end() {
    for _ in $(seq 1 60); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game" 2>/dev/null && fail "the game did not end after $1"
    wait "$game"
    status=$?
    game=
    [ "$status" = 0 ] || fail "the game ended with status $status after $1"
}

# Polls until the pixel no longer has the colour.
wait_for_change() {
    for _ in $(seq 1 50); do
        [ "$(pixel "$1" "$2")" != "$3" ] && return 0
        sleep 0.2
    done
    return 1
}

# The next start, after a click on the splash, comes back to the two cards in the freecells.
resume_game() {
    start_game
    xdotool mousemove --window "$window" 240 320 click 1
    wait_for_pixel 24 88 FFFFFF && wait_for_pixel 50 88 FFFFFF ||
        fail "the game was not resumed after $1 (pixels $(pixel 24 88) and $(pixel 50 88))"
    xdotool windowfocus --sync "$window" 2>/dev/null
}

start_game
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 480 ] && [ "$HEIGHT" = 640 ] || fail "the window is ${WIDTH}x$HEIGHT, not 480x640"

# The splash's notice is white on the tinted tile.
white=0
for _ in $(seq 1 50); do
    /usr/bin/import -window "$window" "$work/shot.png" 2>/dev/null
    white=$(/usr/bin/convert "$work/shot.png" -crop 400x80+20+530 -fill black +opaque white -fill white -opaque white \
        -format '%[fx:int(mean*w*h)]' info: 2>/dev/null)
    [ "${white:-0}" -gt 100 ] && break
    sleep 0.2
done
[ "${white:-0}" -gt 100 ] || fail "the splash shows no notice"

# A click ends the splash and the deal follows: the last card of the first column has a white face,
# and so, once the deal is over, has the last card dealt, at the foot of the fourth column.
xdotool mousemove --window "$window" 240 320 click 1
wait_for_pixel 17 225 FFFFFF || fail "no card was dealt into the first column (pixel $(pixel 17 225))"
wait_for_pixel 104 225 FFFFFF || fail "the deal did not end (pixel $(pixel 104 225))"
sleep 0.3

# A click on that card and one on the first freecell move it there.
[ "$(pixel 24 88)" != FFFFFF ] || fail "the first freecell is not empty after the deal"
xdotool mousemove --window "$window" 34 450 click 1
sleep 0.3
xdotool mousemove --window "$window" 30 160 click 1
wait_for_pixel 24 88 FFFFFF || fail "the card was not drawn in the freecell (pixel $(pixel 24 88))"

# The keys name the piles: 2 and then B put the second column's card in the second freecell.
xdotool windowfocus --sync "$window" 2>/dev/null
[ "$(pixel 50 88)" != FFFFFF ] || fail "the second freecell is not empty"
xdotool key --window "$window" 2
sleep 0.3
xdotool key --window "$window" b
wait_for_pixel 50 88 FFFFFF || fail "the keys did not move a card to the second freecell (pixel $(pixel 50 88))"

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
wait_for_change 50 88 FFFFFF || fail "the left arrow did not take back the second move"
[ "$(pixel 24 88)" = FFFFFF ] || fail "the left arrow took back both moves at once"
xdotool key --window "$window" Left
wait_for_change 24 88 FFFFFF || fail "the left arrow did not take back the first move"
xdotool key --window "$window" Down
wait_for_end "the down arrow"
echo "the real window opened, dealt, closed in order and came back to the game in progress"
