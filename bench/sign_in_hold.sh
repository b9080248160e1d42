#!/usr/bin/env bash
# Measures how long the release program's window is held while it signs in to an online service that is slow
# to answer, as the end-to-end driver plays a person at the screen under a virtual display with two cores,
# with a private home. The fake service (tests/net/fake_server.py, in the folder the driver's build gives it,
# so not while that build's suite runs) answers each sign-in request after S seconds (its consumer "slow-S").
# The service is set up in the settings, so the program's own time-outs hold and the page shows in the browser
# engine's web view. Each row is one run of the driver: the longest hold of the window's thread (the driver's CHoldWatch: the
# time between two ticks of its 100-ms heartbeat less the time the thread waited for a processor), the step it
# ended in, and the run's wall time.
#   log-in-S       the side panel's "Log in": the request token comes after S seconds, then the sign-in page
#   sign-in-S      "Log in", then "Allow" on the page: three requests of S seconds each, then the library
# Usage: [CORES=0,1] bench/sign_in_hold.sh [SECONDS]   (default 20 seconds; CORES: the two cores it runs on)
set -euo pipefail
source "$(dirname "$0")/driver_setup.sh"
seconds=${1:-20}
cores=${CORES:-0,1}
state=$(cd "$(dirname "$driver")/.." && pwd)/tests/net/fake-server
python=${SYSTEM_PYTHON:-/usr/bin/python3}
trap '"$python" "$root/tests/net/fake_server.py" stop "$state"; rm -rf "$work"' EXIT
"$python" "$root/tests/net/fake_server.py" start "$state"

drive() { # script transcript
    rm -rf "$work/home"
    mkdir -p "$work/home/.config/vellumo"
    # The program's own time-outs and web view: the service is set up in the settings, as a user would.
    local https
    https=$(sed -n 's/^https=//p' "$state/ports")
    printf '[Default]\nPhoneID=19\nStartupMode=2\n[Services]\nSend Usage Ping=0\nOnline Sign-In Address=%s\n%s\n%s\n%s\n%s\n' \
        "https://127.0.0.1:$https" "Online Community Address=https://127.0.0.1:$https/community" \
        "Online Consumer Key=slow-$seconds" "Online Consumer Secret=fake-consumer-secret" \
        "Certificate Authority File=$state/ca.pem" > "$work/home/.config/vellumo/vellumo.conf"
    local start end
    start=$(date +%s.%N)
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c "$cores" xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$driver" "$1" "$2" -r >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$start $end" | awk '{ printf "%.1f", $2 - $1 }' > "$work/seconds"
}

printf '%-16s %10s  %-32s %7s\n' row "held ms" "at" "run s"
row() { # name steps...
    local name=$1
    shift
    printf '%s\n' person "allowhold 600000 this run measures the hold" "timelimit $((seconds * 4 + 60))" \
        "wait frame" "$@" ticks quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    local hold at
    hold=$(sed -n 's/^longest hold \([0-9]*\) ms at .*/\1/p' "$work/log.txt")
    at=$(sed -n 's/^longest hold [0-9]* ms at //p' "$work/log.txt")
    printf '%-16s %10s  %-32s %7s\n' "$name" "${hold:-?}" "${at:-?}" "$(cat "$work/seconds")"
    grep -q '^step quit' "$work/log.txt" || { echo "  the run did not reach its end:" >&2; tail -n 5 "$work/log.txt" >&2; }
}
for run in $(seq "$runs"); do
    row "log-in-$seconds" login
    row "sign-in-$seconds" signinpage allow
done
