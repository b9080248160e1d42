#!/usr/bin/env bash
# Checks the libraries' layering, builds everything and runs every test suite. Each test that needs a display takes one of a pool
# of virtual displays, one per job, that no other test holds while it runs (scripts/display-pool.sh, scripts/with-display.sh);
# anything else that opens one finds a shared virtual display. Before the
# suites of a full run (no arguments), every fuzz target runs for a short fixed time in its sanitizer build
# (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# No library may link, or include a header of, a library that stands above it.
python3 scripts/check_layers.py
scripts/build.sh
if [ $# -eq 0 ]; then
    scripts/fuzz.sh
fi
jobs=$(nproc 2>/dev/null || echo 2)
trap 'scripts/display-pool.sh stop build/displays.pids' EXIT
scripts/display-pool.sh start "$jobs" build/displays.list build/displays.pids
VELLUMO_DISPLAYS="$PWD/build/displays.list" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build --output-on-failure -j "$jobs" "$@"
