#!/usr/bin/env bash
# Times the change of phone model under a virtual display with two cores, as the end-to-end driver (the real
# application object) measures it: from choosing the model in the tool bar's phone selector until the change
# has run and the frame has drawn the new model's editor, whose previews are rendered by then. One model of
# each format and the largest screen, each chosen RUNS times (default 5) from another model; prints each
# model's mean and the preview sheets loaded for it (a model without previews loads none and keeps the sheets
# of the model before). Build first (scripts/build.sh). Target: under 300 ms.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
# ".thm" (QVGA), ".utz", Windows Mobile, S60 (".tdf") and the largest screen (".tdf", 270 x 480).
models=("Morvane C215" "Morvane Quirren" "Morvane Brenn" "Morvane Pellor" "Morvane Sobrint")
# Each change starts from the model before it; the first from model 23 (Morvane C215) via this one.
start="Morvane J570"

mkdir -p "$work/home/.config/vellumo"
# Starts in the basic editor without asking.
printf '[Default]\nPhoneID=23\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"

{
    printf 'timelimit 600\n'
    for ((i = 1; i <= runs; i++)); do
        printf 'phone %s\n' "$start"
        for model in "${models[@]}"; do
            printf 'phone %s\n' "$model"
        done
    done
    printf 'quit\n'
} > "$work/script.txt"

HOME="$work/home" XDG_CONFIG_HOME= taskset -c 0,1 \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$work/script.txt" "$work/log.txt" -r >/dev/null 2>&1 || true

# Each timed change names its model and the preview sheets loaded by then.
awk -v start="$start" '
    /^phone change / {
        model = $0; sub(/.* model /, "", model)
        total[model] += $3; count[model]++; sheets[model] = $6 " " $7
    }
    END {
        for (model in total)
            if (model != start)
                printf "%-16s mean of %d: %4d ms  sheets %s\n", model, count[model], total[model] / count[model], sheets[model]
    }' "$work/log.txt" | sort
grep -q '^phone change ' "$work/log.txt" || { echo "no phone change was timed:" >&2; cat "$work/log.txt" >&2; exit 1; }
echo "target: under 300 ms each"
