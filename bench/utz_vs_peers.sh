#!/usr/bin/env bash
# Times opening and saving a ~2 MB smartphone theme (".utz") beside Info-ZIP on the same archive, in one
# run: unzip extracting it beside our open (archive read, description parsed, media imported), zip creating
# it from its members beside our save (description written, archive built and written). Build first;
# RUNS sets the peers' repetitions (default 20). The peers' times include starting a process and the files
# on disk; ours read or write the theme file only, as the program does.
set -euo pipefail
bench_name=utz_bench
peer_tools=(zip unzip)
. "$(dirname "$0")/peers_setup.sh"
"$bench" --export="$work"

# The members in the archive's order, the description first, as our save writes them.
members=$(unzip -Z1 "$work/theme.utz")
peer_open() { rm -rf "$work/out" && unzip -q "$work/theme.utz" -d "$work/out"; }
peer_save() { rm -f "$work/peer.utz" && (cd "$work/members" && printf '%s\n' "$members" | zip -q "$work/peer.utz" -@); }

declare -A peer=([UtzOpen]=$(mean_ms peer_open) [UtzSave]=$(mean_ms peer_save))

read_ours 'Utz'

printf 'Theme: %s KiB in %s members; peers: mean of %s runs; starting a process takes %s ms here\n' \
    "$(( $(stat -c %s "$work/theme.utz") / 1024 ))" "$(printf '%s\n' "$members" | wc -l)" "$runs" \
    "$(mean_ms /bin/true)"
printf '%-8s %12s %12s %8s   %s\n' operation "ours (ms)" "peer (ms)" ratio peer
for op in UtzOpen UtzSave; do
    case $op in
        UtzOpen) who="unzip (extract)" ;;
        UtzSave) who="zip (create)" ;;
    esac
    awk -v op="$op" -v o="${ours[$op]:-nan}" -v p="${peer[$op]}" -v who="$who" \
        'BEGIN { printf "%-8s %12.2f %12.2f %8.2f   %s\n", op, o, p, o / p, who }'
done
