#!/usr/bin/env bash
# Times the program's start-up under a virtual display: from launch to the main frame's first idle event,
# as the end-to-end driver (the real application object) measures it, with two cores. Then reports the
# resident memory with a real QVGA theme open: every image and icon property of the Morvane G355 holding a
# picture of its own, about 2 MB of them, written by thm_bench; and with an empty theme of that model saved
# and opened, for comparison. Build first (scripts/build.sh, with libbenchmark-dev for thm_bench). RUNS sets
# the repetitions (default 5). Targets: start-up under 1 s, resident memory with the QVGA theme of pictures
# open under 180 MB.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
bench=${BENCH:-$root/build/bin/thm_bench}
[ -x "$bench" ] || { echo "missing $bench: build the project with libbenchmark-dev installed" >&2; exit 1; }
mkdir -p "$work/home/.config/vellumo"
# Model 51 is the Morvane G355, a QVGA ".thm" phone.
printf '[Default]\nPhoneID=51\n' > "$work/home/.config/vellumo/vellumo.conf"

drive() { # script transcript [program arguments]
    local script=$1 transcript=$2
    shift 2
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c 0,1 \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$script" "$transcript" -r "$@" >/dev/null 2>&1
}

printf 'quit\n' > "$work/start.txt"
total=0
cputotal=0
for ((i = 1; i <= runs; i++)); do
    drive "$work/start.txt" "$work/start.log"
    ms=$(sed -n 's/^first idle \([0-9]*\) ms$/\1/p' "$work/start.log")
    cpu=$(sed -n 's/^first idle cpu \([0-9]*\) ms$/\1/p' "$work/start.log")
    echo "run $i: first idle after $ms ms, $cpu ms of processor time"
    total=$((total + ms))
    cputotal=$((cputotal + cpu))
done
echo "start-up, mean of $runs: $((total / runs)) ms (target < 1000 ms)"
# The processor time does not grow with the load other programs put on the machine.
echo "processor time to the first idle event, mean of $runs: $((cputotal / runs)) ms"

# The resident memory after the program has opened the theme on its command line: "rss NAME".
resident() { # theme name
    printf 'rss\nquit\n' > "$work/open.txt"
    drive "$work/open.txt" "$work/open.log" "$1"
    grep -q "title Morvane Vellumo - $(basename "$1")" "$work/open.log" ||
        { echo "the theme $(basename "$1") did not open" >&2; exit 1; }
    sed -n "s/^rss \\([0-9]*\\) kB\$/resident memory with $2 open: \\1 kB/p" "$work/open.log"
}

printf 'saveas %s\nquit\n' "$work/empty.thm" > "$work/save.txt"
drive "$work/save.txt" "$work/save.log"
resident "$work/empty.thm" "an empty QVGA theme"
"$bench" --export-thm="$work/qvga.thm"
resident "$work/qvga.thm" "a QVGA theme of $(tar -tf "$work/qvga.thm" 2>/dev/null | grep -vc '\.xml$') pictures"
echo "target: under 184320 kB with the QVGA theme of pictures open"
