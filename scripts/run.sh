#!/usr/bin/env bash
# Builds the program and starts it (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
if [ ! -x build/bin/vellumo ]; then
    echo "build/bin/vellumo is not part of this build yet: only the libraries and their tests are." >&2
    exit 1
fi
exec build/bin/vellumo "$@"
