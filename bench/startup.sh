#!/usr/bin/env bash
# Times the program's start-up under a virtual display beside a bare toolkit frame (bare_frame, a shown frame
# of the main window's size and nothing else), in pairs on one display and the same cores: from the launch to
# the frame's first idle event, as the end-to-end driver (the real application object) reports it, and also
# from main() on, as both report it. Each pair gives the ratio of the two; the figures are their median and
# mean. Then reports the resident memory with a real QVGA theme open: every image and icon property of the
# Morvane G355 holding a picture of its own, about 2 MB of them, written by thm_bench; and with an empty theme
# of that model saved and opened, for comparison. Build first (scripts/build.sh, with libbenchmark-dev for
# thm_bench and bare_frame). RUNS sets the pairs (default 5), CORES the processors (default 0,1). Targets:
# start-up under 2.0x the bare frame, resident memory with the QVGA theme of pictures open under 180 MB.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
bench=${BENCH:-$root/build/bin/thm_bench}
bare=${BARE:-$root/build/bin/bare_frame}
cores=${CORES:-0,1}
[ -x "$bench" ] || { echo "missing $bench: build the project with libbenchmark-dev installed" >&2; exit 1; }
[ -x "$bare" ] || { echo "missing $bare: build the project with libbenchmark-dev installed" >&2; exit 1; }
mkdir -p "$work/home/.config/vellumo"
# Model 51 is the Morvane G355, a QVGA ".thm" phone.
printf '[Default]\nPhoneID=51\n' > "$work/home/.config/vellumo/vellumo.conf"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"

drive() { # script transcript [program arguments]
    local script=$1 transcript=$2
    shift 2
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c "$cores" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$script" "$transcript" -r "$@" >/dev/null 2>&1
}

printf 'quit\n' > "$work/start.txt"
# The pairs, on one display: the program through the driver, then the bare frame at the main window's size.
cat > "$work/pairs.sh" <<'PAIRS'
set -euo pipefail
field() { sed -n "s/^first idle $1 \\([0-9]*\\) $2\$/\\1/p" "$3"; }
size=
for ((i = 1; i <= RUNS_; i++)); do
    start=$(date +%s%6N)
    HOME="$WORK_/home" XDG_CONFIG_HOME= taskset -c "$CORES_" "$DRIVER_" "$WORK_/start.txt" "$WORK_/start.log" -r \
        >/dev/null 2>&1
    [ -n "$size" ] || size=$(sed -n 's/^frame \([0-9]*x[0-9]*\) .*/\1/p' "$WORK_/start.log")
    ours=$(( ($(field clock us "$WORK_/start.log") - start) / 1000 ))
    ourmain=$(sed -n 's/^first idle \([0-9]*\) ms$/\1/p' "$WORK_/start.log")
    ourcpu=$(field cpu ms "$WORK_/start.log")
    start=$(date +%s%6N)
    taskset -c "$CORES_" "$BARE_" "$size" > "$WORK_/bare.log" 2>/dev/null
    theirs=$(( ($(field clock us "$WORK_/bare.log") - start) / 1000 ))
    baremain=$(sed -n 's/^first idle \([0-9]*\) ms$/\1/p' "$WORK_/bare.log")
    barecpu=$(field cpu ms "$WORK_/bare.log")
    echo "$i $ours $theirs $ourmain $baremain $ourcpu $barecpu"
done
PAIRS
RUNS_=$runs WORK_=$work CORES_=$cores DRIVER_=$driver BARE_=$bare \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/pairs.sh" > "$work/pairs.txt"
while read -r i ours theirs ourmain baremain ourcpu barecpu; do
    awk -v i="$i" -v o="$ours" -v t="$theirs" -v om="$ourmain" -v bm="$baremain" -v oc="$ourcpu" -v bc="$barecpu" \
        'BEGIN { printf "pair %d: start-up %d ms, bare frame %d ms: %.2fx (from main() %d and %d ms: %.2fx; processor %d and %d ms)\n",
                 i, o, t, o / t, om, bm, om / bm, oc, bc }'
done < "$work/pairs.txt"
# Median and mean of the ratios of the pairs, from the launch and from main().
summary() { # column of ours, column of the bare frame, what
    awk -v a="$1" -v b="$2" '{ printf "%.4f %d %d\n", $a / $b, $a, $b }' "$work/pairs.txt" | sort -n |
        awk -v what="$3" '{ r[NR] = $1; sum += $1; so += $2; sb += $3 }
            END { m = NR % 2 ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
                  printf "%s, %d pairs: median %.2fx, mean %.2fx (means %.0f and %.0f ms)\n", what, NR, m,
                         sum / NR, so / NR, sb / NR }'
}
summary 2 3 "start-up from the launch beside the bare frame"
summary 4 5 "start-up from main() beside the bare frame"
echo "target: under 2.0x; load after: $(cut -d' ' -f1-3 /proc/loadavg)"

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
