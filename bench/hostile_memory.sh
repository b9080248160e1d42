#!/usr/bin/env bash
# Measures the peak memory (maximum resident set) of the decoders of outside bytes reading hostile inputs of
# up to about 10 MB, through the fuzz targets: each runs once on each input that bench/hostile_inputs.py writes into
# build-bench-fuzz/hostile/. The targets are built there without AddressSanitizer and UndefinedBehaviorSanitizer,
# which distort memory. About 55 MB of each figure is libFuzzer and the toolkit starting, about 20 MB more
# libFuzzer's copies of the input. One line per input: its target, case and size, the peak resident memory, the
# wall time, and "ok" or "OVER" against the target; a run that fails otherwise is "FAIL". libFuzzer stops a run
# at RSS_LIMIT_MB (default 1024), so a runaway case shows about that much. Fails when any input is over or fails.
# The padded-entities rows are documents of their reader's size (the phone description's 1,044,711 bytes, a
# 1 MB theme list, a 2 MB feed, a 3.67 MB S60 description, a listing just within 4 MB) that declare nested
# entities behind a comment long enough to keep the expansion within expat's ratio: each is refused at its
# first declaration, at the cost of reading it.
# Target: under 300 MB each (LIMIT_MB).
set -euo pipefail
cd "$(dirname "$0")/.."
limit_mb=${LIMIT_MB:-300}
rss_limit_mb=${RSS_LIMIT_MB:-1024}
build=build-bench-fuzz
out=$build/hostile

scripts/deps.sh
cmake -S . -B "$build" -DVELLUMO_FUZZ=ON -DVELLUMO_FUZZ_SANITIZERS=OFF -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target fuzz_targets >"$build/build.log" 2>&1 ||
    { tail -n 40 "$build/build.log" >&2; exit 1; }

rm -rf "$out" && mkdir -p "$out/logs"
python3 bench/hostile_inputs.py "$out/inputs" >"$out/cases.txt"

printf '%-10s %-20s %8s %8s %8s  %s\n' target case "size MB" "peak MB" seconds verdict
failed=0
while read -r target case input; do
    log=$out/logs/$target-$case.log
    status=0
    /usr/bin/time -f '%M %e' -o "$out/time.txt" "$build/bin/fuzz_$target" -rss_limit_mb="$rss_limit_mb" \
        "$input" </dev/null >"$log" 2>&1 || status=$?
    # The measure is the last line; a run ended by a signal has a line about it before.
    read -r peak_kb seconds < <(tail -n 1 "$out/time.txt")
    peak_mb=$((peak_kb / 1024))
    if [ "$peak_mb" -ge "$limit_mb" ]; then
        verdict=OVER
    elif [ "$status" -ne 0 ]; then
        verdict="FAIL (exit $status, see $log)"
    else
        verdict=ok
    fi
    [ "$verdict" = ok ] || failed=1
    size_mb=$(awk -v bytes="$(stat -c %s "$input")" 'BEGIN { printf "%.1f", bytes / 1048576 }')
    printf '%-10s %-20s %8s %8d %8.1f  %s\n' "$target" "$case" "$size_mb" "$peak_mb" "$seconds" "$verdict"
done <"$out/cases.txt"
echo "target: peak resident memory under $limit_mb MB for each input"
exit "$failed"
