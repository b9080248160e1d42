#!/usr/bin/env bash
# Times opening and saving a ~2 MB ".thm" theme of a QVGA model (our tar reader, description parser and
# writer) beside GNU tar extracting and creating the same archive, in one run. Build first
# (scripts/build.sh); RUNS sets GNU tar's repetitions (default 20). GNU tar's times include starting a
# process and writing or reading the extracted files on disk; ours read and write the theme file only,
# as the program does.
set -euo pipefail
bench_name=thm_bench
peer_tools=(tar)
. "$(dirname "$0")/peers_setup.sh"
"$bench" --export-thm="$work/theme.thm"
mkdir "$work/files"

# GNU tar notes the single zero end record the phones expect ("A lone zero block"): not an error.
peer_extract() { tar -xf "$work/theme.thm" -C "$work/files" 2>/dev/null; }
peer_create() { tar --format=ustar -cf "$work/peer.thm" -C "$work/files" .; }

peer_extract
declare -A peer=([ThmOpen]=$(mean_ms peer_extract) [ThmSave]=$(mean_ms peer_create))

read_ours 'Thm'

printf 'Theme: %s KiB in %s members; GNU tar: mean of %s runs; starting a process takes %s ms here\n' \
    "$(( $(stat -c %s "$work/theme.thm") / 1024 ))" "$(tar -tf "$work/theme.thm" | wc -l)" "$runs" \
    "$(mean_ms /bin/true)"
printf '%-8s %12s %14s %8s\n' operation "ours (ms)" "GNU tar (ms)" ratio
for op in ThmOpen ThmSave; do
    case $op in
        ThmOpen) what="open: read + parse vs tar -x" ;;
        ThmSave) what="save: write vs tar -c" ;;
    esac
    awk -v op="$op" -v o="${ours[$op]:-nan}" -v p="${peer[$op]}" -v what="$what" \
        'BEGIN { printf "%-8s %12.2f %14.2f %8.2f   %s\n", op, o, p, o / p, what }'
done
