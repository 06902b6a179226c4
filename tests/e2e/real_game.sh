# Sourced by the tests that drive the real program: how they fail, wait and set up the game.
# They set $work to their scratch folder, and $game to the running game's pid.

# Skips the test (ctest's code 77) unless every tool named is installed.
skip_without() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# A scratch folder for the test, with the game's device root in it and no sound device.
make_work_folder() {
    work=$(mktemp -d)
    export KORVALIS_ROOT=$work/device SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
}

# Tells what failed and what the game wrote ($work/game.log), and ends the test.
fail() {
    echo "FAIL: $*"
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log"
    exit 1
}

# Polls for a condition, for 30 s at most: a loaded machine only makes it wait longer.
wait_for() {
    for _ in $(seq 1 600); do
        eval "$1" && return 0
        sleep 0.05
    done
    return 1
}

# Waits for the game to end; its status is in $status.
wait_for_end() {
    wait_for '! kill -0 "$game" 2>/dev/null' || fail "the game did not end: $1"
    wait "$game"
    status=$?
    game=
}

# The installed device's next game is number 1, played without autoplay, so a card moved to a
# freecell stays there.
play_game_one_without_autoplay() {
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
}
