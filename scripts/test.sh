#!/usr/bin/env bash
# Checks the libraries' layering, builds everything and runs every test suite. Each test that needs a display takes one of a pool
# of virtual displays that no other test holds while it runs (scripts/display-pool.sh, scripts/with-display.sh);
# anything else that opens one finds a shared virtual display. A full run (no arguments) also runs every fuzz
# target for a short fixed time in its sanitizer build (scripts/fuzz.sh), beside the suites: the window tests
# spend most of their time waiting for windows, input and timers, and the fuzz run works in the processor time
# that leaves. Its report follows the suites'; a finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# No library may link, or include a header of, a library that stands above it.
python3 scripts/check_layers.py
scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
fuzz=
trap 'scripts/display-pool.sh stop build/displays.pids; [ -z "$fuzz" ] || kill "$fuzz" 2>/dev/null || true' EXIT
if [ $# -eq 0 ]; then
    scripts/fuzz.sh >build/fuzz.log 2>&1 &
    fuzz=$!
fi
scripts/display-pool.sh start "$jobs" build/displays.list build/displays.pids
status=0
VELLUMO_DISPLAYS="$PWD/build/displays.list" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build --output-on-failure -j "$jobs" "$@" || status=$?
if [ -n "$fuzz" ]; then
    wait "$fuzz" || status=1
    fuzz=
    cat build/fuzz.log
fi
exit "$status"
