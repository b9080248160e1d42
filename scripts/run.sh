#!/usr/bin/env bash
# Builds the program and starts it (arguments go to the program, e.g. -r to allow a second instance).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/bin/vellumo "$@"
