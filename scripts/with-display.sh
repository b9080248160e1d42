#!/usr/bin/env bash
# Runs a command on a virtual display of its own, so that no window of a test running beside it can cover
# its windows or take its pointer, keyboard or clipboard: with-display.sh <command> [arguments...].
# The server picks a free display number itself, so any number of these can start at once.
set -uo pipefail
ready=$(mktemp)
trap 'rm -f "$ready"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>/dev/null &
server=$!
for _ in $(seq 200); do
    grep -q . "$ready" && break
    kill -0 "$server" 2>/dev/null || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
display=$(head -n 1 "$ready")
if [ -z "$display" ]; then
    echo "with-display.sh: Xvfb gave no display" >&2
    kill "$server" 2>/dev/null
    exit 1
fi
DISPLAY=":$display" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
