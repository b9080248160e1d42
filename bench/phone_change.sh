#!/usr/bin/env bash
# Times the change of phone model and measures the memory it leaves behind, under a virtual display with two
# cores, as the end-to-end driver (the real application object) sees it. The program starts on a real QVGA
# theme of pictures of the Morvane G355 (every image and icon property holding a picture of its own, written
# by thm_bench, as bench/startup.sh opens it), then goes RUNS rounds (default 8) through six models: the
# ".thm" QVGA C215, the ".utz" Quirren, the Windows Mobile Brenn, the S60 Pellor (".tdf", the largest screen,
# 270 x 480), the WQVGA ".thm" L695 and back to the G355. Each change is timed from choosing the model in the
# tool bar's phone selector until the change has run and the frame has drawn the new model's editor, whose
# previews are rendered by then; the processor time of the program's threads over the same span is beside it.
# Prints each model's median and range of both, the preview sheets loaded for it, the median of each phase
# of the change as the program traces them ("timing"; what is left until the frame is drawn is "drawing"),
# and the resident memory with the theme just open, after the rounds and at its highest. Build first (scripts/build.sh, with
# libbenchmark-dev for thm_bench). Targets: every change under 300 ms; under 180 MB resident after the rounds.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
runs=${RUNS:-8}
bench=${BENCH:-$root/build/bin/thm_bench}
[ -x "$bench" ] || { echo "missing $bench: build the project with libbenchmark-dev installed" >&2; exit 1; }
models=("Morvane C215" "Morvane Quirren" "Morvane Brenn" "Morvane Pellor" "Morvane L695" "Morvane G355")

mkdir -p "$work/home/.config/vellumo"
# Model 51 is the Morvane G355; the program starts in the basic editor without asking.
printf '[Default]\nPhoneID=51\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"
"$bench" --export-thm="$work/qvga.thm"
pictures=$(tar -tf "$work/qvga.thm" 2>/dev/null | grep -vc '\.xml$')

{
    printf 'timelimit 900\ntrace timing\nrss\n'
    for ((i = 1; i <= runs; i++)); do
        for model in "${models[@]}"; do
            printf 'phone %s\n' "$model"
        done
    done
    printf 'rss\nquit\n'
} > "$work/script.txt"

HOME="$work/home" XDG_CONFIG_HOME= taskset -c 0,1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$work/script.txt" "$work/log.txt" -r "$work/qvga.thm" \
    >/dev/null 2>&1 || true
grep -q '^title Morvane Vellumo - qvga.thm' "$work/log.txt" || { echo "the theme did not open:" >&2; cat "$work/log.txt" >&2; exit 1; }
[ "$(grep -c '^phone change ' "$work/log.txt")" -eq $((runs * ${#models[@]})) ] ||
    { echo "not every phone change was timed:" >&2; cat "$work/log.txt" >&2; exit 1; }

# "phone change N ms cpu C ms sheets MASKS IMAGES model NAME": each model's times, sorted, then the median
# and the range.
for model in "${models[@]}"; do
    grep "^phone change .* model $model\$" "$work/log.txt" | awk -v model="$model" '
        { wall[NR] = $3; cpu[NR] = $6; sheets = $9 " " $10 }
        function median(a, n,    i, j, t) {
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        END {
            m = median(wall, NR); c = median(cpu, NR)
            printf "%-16s %d changes: median %4d ms (%d-%d), processor %4d ms (%d-%d)  sheets %s\n",
                model, NR, m, wall[1], wall[NR], c, cpu[1], cpu[NR], sheets
        }'
done
echo "target: under 300 ms each"

# "trace (timing) phone change: PHASE N ms" and "trace (timing) preview sheets: waited for the decoding N ms"
# come before the "phone change" line of their change; each model's median of every phase.
echo "median ms of each phase:"
awk '
    /^trace \(timing\) (phone change|preview sheets): / {
        line = $0; sub(/^trace \(timing\) /, "", line); ms = $(NF - 1)
        phase = line; sub(/ [0-9]+ ms$/, "", phase); sub(/^phone change: /, "", phase)
        if (!(phase in seen)) { seen[phase] = 1; order[++phases] = phase }
        pending[phase] += ms; traced += ms
        next
    }
    /^phone change / {
        model = $0; sub(/.* model /, "", model)
        if (!(model in count)) models[++nmodels] = model
        n = ++count[model]
        for (p = 1; p <= phases; p++) { times[model, order[p], n] = pending[order[p]] + 0; pending[order[p]] = 0 }
        times[model, "drawing", n] = $3 - traced; traced = 0
    }
    function median(model, phase, n,    i, j, t, a) {
        for (i = 1; i <= n; i++) a[i] = times[model, phase, i]
        for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END {
        order[++phases] = "drawing"
        for (m = 1; m <= nmodels; m++) {
            line = sprintf("%-16s", models[m])
            for (p = 1; p <= phases; p++) line = line sprintf("  %s %d", order[p], median(models[m], order[p], count[models[m]]))
            print line
        }
    }' "$work/log.txt"
awk -v pictures="$pictures" -v runs="$runs" '
    /^rss [0-9]+ kB$/ { rss[++n] = $2 }
    /^rss peak [0-9]+ kB$/ { peak = $3 }
    END {
        printf "resident memory with the QVGA theme of %d pictures open: %d kB\n", pictures, rss[1]
        printf "resident memory after %d rounds of changes: %d kB, at its highest %d kB\n", runs, rss[2], peak
    }' "$work/log.txt"
echo "target: under 184320 kB after the rounds"
