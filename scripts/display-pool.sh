#!/usr/bin/env bash
# Starts a pool of virtual displays for a test run and writes their numbers, one a line, into a list from
# which each display test takes one that no other test holds meanwhile (scripts/with-display.sh):
#   display-pool.sh start <count> <list-file> <pid-file>
#   display-pool.sh stop <pid-file>
# A display server costs about a second of processor time to start; starting one per test made that the
# largest part of a test run on a small machine.
set -euo pipefail

start() {
    local count=$1 list=$2 pids=$3 ids=() ready
    : >"$pids"
    for _ in $(seq "$count"); do
        ready=$(mktemp)
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -extension GLX 3>"$ready" 2>/dev/null &
        echo $! >>"$pids"
        for _ in $(seq 1200); do grep -q . "$ready" && break; sleep 0.05; done
        grep -q . "$ready" || { echo "display-pool.sh: Xvfb did not start" >&2; rm -f "$ready"; exit 1; }
        ids+=("$(head -n 1 "$ready")")
        rm -f "$ready"
    done
    printf '%s\n' "${ids[@]}" >"$list"
}

stop() {
    [ -f "$1" ] || return 0
    xargs -r kill <"$1" 2>/dev/null || true
    rm -f "$1"
}

case ${1:-} in
    start) start "$2" "$3" "$4" ;;
    stop) stop "$2" ;;
    *) echo "usage: display-pool.sh start <count> <list-file> <pid-file> | stop <pid-file>" >&2; exit 2 ;;
esac
