# Sourced by the tests that drive the real program under Xvfb. start_private_x_server FOLDER
# starts a server of the test's own and exports DISPLAY once it answers. The display number is
# drawn from a wide range, far above the numbers servers that pick their own take, and the
# server's lock file makes it the only one on that number; a server that cannot have its number
# ends at once, and another number is tried. So many of these tests at once on a busy machine
# only make the start slower. The server's pid is in $xvfb.
xvfb=

start_private_x_server() {
    local folder=$1 attempt display
    for attempt in $(seq 1 20); do
        display=$((200 + RANDOM % 4000))
        Xvfb ":$display" -screen 0 800x800x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 1 600); do
            kill -0 "$xvfb" 2>/dev/null || break
            if xdpyinfo -display ":$display" >/dev/null 2>&1; then
                export DISPLAY=":$display"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        xvfb=
    done
    echo "Xvfb did not start: $(cat "$folder/xvfb.log")"
    return 1
}
