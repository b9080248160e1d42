#!/usr/bin/env bash
# Runs a command on a virtual display where no window of a test running beside it can cover its windows or
# take its pointer, keyboard or clipboard: with-display.sh <command> [arguments...].
# Under scripts/test.sh, the test takes a display of a pool (scripts/display-pool.sh, whose list of displays
# VELLUMO_DISPLAYS names) that no other test holds while it runs: a lock per display, held until the command
# ends. The test's windows end with its process, so the next test on that display starts on an empty screen.
# CTest runs no more tests at once than the pool has displays. Elsewhere the command gets a display of its
# own, started here: the server picks a free display number itself, so any number of these can start at once;
# two that pick the same number at the same moment make one of them give up, and that one starts again.
set -uo pipefail

if [ -n "${VELLUMO_DISPLAYS:-}" ] && [ -r "$VELLUMO_DISPLAYS" ]; then
    while true; do
        while read -r number; do
            exec {lock}>"$VELLUMO_DISPLAYS.$number.lock"
            if flock -n "$lock"; then
                DISPLAY=":$number" exec "$@"
            fi
            exec {lock}>&-
        done <"$VELLUMO_DISPLAYS"
        sleep 0.05
    done
fi

ready=$(mktemp)
trap 'rm -f "$ready"' EXIT

# Starts a server; prints its display number, or nothing when it ended before it was ready.
start_server() {
    : >"$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -extension GLX 3>"$ready" 2>/dev/null &
    server=$!
    for _ in $(seq 1200); do
        grep -q . "$ready" && break
        kill -0 "$server" 2>/dev/null || return 1
        sleep 0.05
    done
    display=$(head -n 1 "$ready")
    [ -n "$display" ] || { kill "$server" 2>/dev/null; return 1; }
}

for attempt in 1 2 3 4 5; do
    start_server && break
    [ "$attempt" -lt 5 ] || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.$((RANDOM % 9 + 1))
done
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
