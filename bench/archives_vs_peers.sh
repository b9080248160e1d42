#!/usr/bin/env bash
# Times our tar and zip code beside GNU tar and Info-ZIP (zip/unzip) on the same ~2 MB of mixed
# media, and our cabinet code beside gcab and cabextract on the same ~2 MB of wallpapers, in one run.
# Build first (scripts/build.sh); RUNS sets the peers' repetitions (default 20). The cabinet peers read
# the cabinet gcab wrote: gcab extracts only blocks that carry checksums, which ours never do.
# The peers' times include starting a process and reading or writing the files on disk; ours read
# and write the archive file only, as the program does.
set -euo pipefail
bench_name=archives_bench
peer_tools=(tar zip unzip gcab cabextract)
. "$(dirname "$0")/peers_setup.sh"
"$bench" --export-media="$work/media"
"$bench" --export-wallpapers="$work/wallpapers"

peer_tar_write() { tar --format=ustar -cf "$work/peer.tar" -C "$work/media" .; }
peer_tar_read() { tar -xOf "$work/peer.tar"; }
peer_zip_write() { rm -f "$work/peer.zip" && (cd "$work/media" && zip -q -r "$work/peer.zip" .); }
peer_zip_read() { unzip -p "$work/peer.zip"; }
peer_cab_write() { (cd "$work/wallpapers" && gcab -c -n "$work/peer.cab" ./*.jpg); }
peer_cab_read() { rm -rf "$work/out" && gcab -x -C "$work/out" "$work/peer.cab"; }
peer_cab_pipe() { cabextract -q -p "$work/peer.cab"; }

peer_tar_write && peer_zip_write && peer_cab_write
declare -A peer=(
    [TarWrite]=$(mean_ms peer_tar_write)
    [TarRead]=$(mean_ms peer_tar_read)
    [ZipWrite]=$(mean_ms peer_zip_write)
    [ZipRead]=$(mean_ms peer_zip_read)
    [CabWrite]=$(mean_ms peer_cab_write)
    [CabRead]=$(mean_ms peer_cab_read)
    [CabPipe]=$(mean_ms peer_cab_pipe)
)

read_ours 'Tar|Zip|Cab'
ours[CabPipe]=${ours[CabRead]}

start_ms=$(mean_ms /bin/true)
media=$(du -sk "$work/media" | cut -f1)
wallpapers=$(du -sk "$work/wallpapers" | cut -f1)
printf 'Media: %s KiB in %s files; wallpapers: %s KiB in %s files; peers: mean of %s runs;\n' \
    "$media" "$(ls "$work/media" | wc -l)" "$wallpapers" "$(ls "$work/wallpapers" | wc -l)" "$runs"
printf 'starting a process takes %s ms here\n' "$start_ms"
printf '%-10s %12s %12s %8s   %s\n' operation "ours (ms)" "peer (ms)" ratio peer
for op in TarWrite TarRead ZipWrite ZipRead CabWrite CabRead CabPipe; do
    case $op in
        Tar*) who="GNU tar" ;;
        ZipWrite) who="zip" ;;
        ZipRead) who="unzip" ;;
        CabWrite) who="gcab -c" ;;
        CabRead) who="gcab -x" ;;
        CabPipe) who="cabextract -p" ;;
    esac
    awk -v op="$op" -v o="${ours[$op]:-nan}" -v p="${peer[$op]}" -v who="$who" \
        'BEGIN { printf "%-10s %12.2f %12.2f %8.2f   %s\n", op, o, p, o / p, who }'
done
