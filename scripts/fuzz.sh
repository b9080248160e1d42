#!/usr/bin/env bash
# Builds the fuzz targets in a sanitizer build of their own (build-fuzz/, clang with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer) and runs each for a fixed time with a fixed seed, starting from the seeds that
# fuzz_seeds writes and from the inputs that once found a fault (tests/fuzz/regressions/<target>/). A finding
# fails the run; its input is left in build-fuzz/findings/ and belongs in the regressions folder once mended.
# A unit may take up to a minute before it counts as a hang: the sanitizers make the largest pictures the
# decoders accept slow.
#
#   scripts/fuzz.sh [target...]                       every target (or those named) for 15 s each
#   FUZZ_SECONDS=600 FUZZ_JOBS=3 scripts/fuzz.sh      the long run by hand: 10 minutes each, 3 at a time
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-15}
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(tar zip gif picture mbm swatches styleset icons theme cab cabtheme hme obex
    phoneinfo feed httpheader relayhead online filecache s60 link svg svganswer)

scripts/deps.sh
# The generators of the build run uninstrumented; nothing else of the build runs before the targets.
cmake -S . -B build-fuzz -DVELLUMO_FUZZ=ON -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_targets

out=build-fuzz/run
rm -rf "$out" && mkdir -p "$out/seeds" "$out/corpus" "$out/logs" build-fuzz/findings
build-fuzz/bin/fuzz_seeds "$out/seeds"
# A compressed cabinet for the MSZIP reader, made by gcab from the other cabinet seeds.
(cd "$out/seeds/cab" && gcab -c -z -n mszip.cab theme.tsk blocks.cab)
symbolizer=$(command -v llvm-symbolizer || ls /usr/lib/llvm-*/bin/llvm-symbolizer 2>/dev/null | head -n 1 || true)
export ASAN_SYMBOLIZER_PATH=${symbolizer:-}
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1

# Each run leaves its target's exit status beside its log. The status is not taken from the shell's wait: the
# shell forgets a finished job's status once a later child of its own gets the same process id, and on a busy
# machine process ids come round again within a run, so a wait on a job long finished could answer "not a
# child" (a failure without a finding) or even another process's success.
run() {
    local target=$1 regressions=tests/fuzz/regressions/$1 status=0
    cp -r "$out/seeds/$target" "$out/corpus/$target"
    local dirs=("$out/corpus/$target")
    [ -d "$regressions" ] && dirs+=("$regressions")
    "build-fuzz/bin/fuzz_$target" -seed=1 -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "${dirs[@]}" \
        >"$out/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$out/logs/$target.status"
}

touch "$out/started"
for target in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 0.2; done
    run "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
    log=$out/logs/$target.log
    status=$(cat "$out/logs/$target.status" 2>/dev/null || echo "none: the run was stopped before it ended")
    if [ "$status" = 0 ]; then
        stats=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 || true)
        echo "fuzz_$target: no finding; ${stats:-see $log}"
        continue
    fi
    failed+=("$target")
    # libFuzzer also keeps the slowest units (slow-unit-*): those are no findings.
    kept=$(find build-fuzz/findings -name "$target-*" ! -name "$target-slow-unit-*" -newer "$out/started" | sort)
    if [ -n "$kept" ]; then
        echo "fuzz_$target: FINDING (exit status $status; $(echo $kept); log $log)"
    else
        # Nothing the fuzzer wrote: a signal from outside (the kernel's OOM killer, an interrupt) or a failure
        # of the harness itself. It fails the run all the same, as nothing shows the target sound.
        echo "fuzz_$target: FAILED without a finding input (exit status $status; log $log)"
    fi
    tail -n 40 "$log" 2>/dev/null || true
done
echo "fuzz: $(( ${#targets[@]} - ${#failed[@]} )) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
