#!/usr/bin/env bash
# Builds everything and runs every test suite. Tests that need a display share one virtual display; those
# that read the screen back start one of their own (scripts/with-display.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 2)
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build --output-on-failure -j "$jobs" "$@"
