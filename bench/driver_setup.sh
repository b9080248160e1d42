# Sourced by the benchmark scripts that run the end-to-end driver: finds the driver (DRIVER overrides it),
# reads RUNS (default 5), checks for xvfb-run and makes a work folder that goes at exit.
root=$(cd "$(dirname "$0")/.." && pwd)
driver=${DRIVER:-$root/build/bin/vellumo_driver}
runs=${RUNS:-5}
[ -x "$driver" ] || { echo "missing $driver: build the project first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "missing xvfb-run" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
