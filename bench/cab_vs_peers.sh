#!/usr/bin/env bash
# Times opening and saving a Windows Mobile ".cab" theme (the shipped style's pictures in a colour scheme's
# colours, and two photograph-like wallpapers of the theme's own, written by cab_bench through the program's
# writer) beside cabextract extracting the very same file and gcab creating it again from its members, in one
# run, ratios pair by pair. Ours: reading the file into a new theme (cabinet, provisioning document, pictures
# decoded and made the current style) and writing that theme again (pictures, documents, the inner ".tsk"
# cabinet). Build first (scripts/build.sh, with libbenchmark-dev); RUNS sets the peers' repetitions (default
# 20). The peers' times include starting a process and the files on disk; ours read or write the theme file
# only, as the program does.
set -euo pipefail
bench_name=cab_bench
peer_tools=(cabextract gcab)
. "$(dirname "$0")/peers_setup.sh"
"$bench" --export-cab="$work/theme.cab"

# The members in the cabinet's order, as our save writes them. A picture that serves several properties is
# written once for each under its one name; extracted, they are one file, which gcab takes once.
members=$(cabextract -q -l "$work/theme.cab" | awk 'NR > 2 && / \| / { print $NF }')
files=$(printf '%s\n' "$members" | awk '!seen[$0]++')
peer_open() { rm -rf "$work/out" && cabextract -q -d "$work/out" "$work/theme.cab"; }
peer_save() { rm -f "$work/peer.cab" && (cd "$work/out" && printf '%s\n' "$files" | xargs gcab -c "$work/peer.cab"); }

peer_open
declare -A peer=([CabOpen]=$(mean_ms peer_open) [CabSave]=$(mean_ms peer_save))

read_ours 'Cab'

printf 'Theme: %s KiB in %s members; peers: mean of %s runs; starting a process takes %s ms here; load %s\n' \
    "$(( $(stat -c %s "$work/theme.cab") / 1024 ))" "$(printf '%s\n' "$members" | wc -l)" "$runs" \
    "$(mean_ms /bin/true)" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %12s %12s %8s   %s\n' operation "ours (ms)" "peer (ms)" ratio peer
for op in CabOpen CabSave; do
    case $op in
        CabOpen) who="cabextract (extract)" ;;
        CabSave) who="gcab -c (create)" ;;
    esac
    awk -v op="$op" -v o="${ours[$op]:-nan}" -v p="${peer[$op]}" -v who="$who" \
        'BEGIN { printf "%-8s %12.2f %12.2f %8.2f   %s\n", op, o, p, o / p, who }'
done
