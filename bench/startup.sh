#!/usr/bin/env bash
# Times the program's start-up under a virtual display: from launch to the main frame's first idle event,
# as the end-to-end driver (the real application object) measures it, with two cores. Then opens a QVGA
# theme and reports the resident memory. Build first (scripts/build.sh). RUNS sets the repetitions
# (default 5). Targets: start-up under 1 s, resident memory with the QVGA theme open under 150 MB.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
mkdir -p "$work/home/.config/vellumo"
# Model 23 is a QVGA ".thm" phone.
printf '[Default]\nPhoneID=23\n' > "$work/home/.config/vellumo/vellumo.conf"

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

printf 'saveas %s\nquit\n' "$work/qvga.thm" > "$work/save.txt"
drive "$work/save.txt" "$work/save.log"
printf 'rss\nquit\n' > "$work/open.txt"
drive "$work/open.txt" "$work/open.log" "$work/qvga.thm"
grep -q 'title Morvane Vellumo - qvga.thm' "$work/open.log" || { echo "the QVGA theme did not open" >&2; exit 1; }
sed -n 's/^rss \([0-9]*\) kB$/resident memory with the QVGA theme open: \1 kB (target < 153600 kB)/p' "$work/open.log"
