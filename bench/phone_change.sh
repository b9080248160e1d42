#!/usr/bin/env bash
# Times the change of phone model and measures the memory it leaves behind, under a virtual display with two cores
# (CORES, default 0,1), as the end-to-end driver (the real application object) sees it. The program starts on a real
# QVGA theme of the Morvane G355 and goes RUNS rounds (default 8) through six models (phone_change_setup.sh); it
# does so twice, once on the theme of small noise pictures that thm_bench writes, once on its theme of photographs,
# which holds a picture at the screen's full size in every image and icon property. Each change is timed from
# choosing the model in the tool bar's phone selector until the change has run and the frame has drawn the new
# model's editor, whose previews are rendered by then; the processor time of the program's threads over the same
# span is beside it. Prints, for each theme, each model's median and range of both, the preview sheets loaded for
# it, the median of each phase of the change as the program traces them ("timing"; the wait for the preview sheets
# is part of the phase that draws the first preview, "editors built" as a rule, and what is left until the frame is
# drawn is "drawing"), and the resident memory with the theme just open, after the rounds and at its highest. A
# change makes a new theme of the new model, so the pictures of the theme that was open come to a change only as the
# theme goes; what SVG pictures add is measured from a theme opened before each change: SVG_RUNS rounds (default 4)
# of the changes to the five other models (each followed by the change back to the G355, from the new model's own
# theme), each from the G355 theme just opened, which is the theme of noise pictures again, or that theme with its
# first 1, 4 or 8 full-screen pictures made SVG pictures, plain or costly (phone_change_setup.sh). The SVG pictures
# come after the open, from the drawing program's threads; the change waits for them, and beside its phases are what
# they took: "svg come", the time from the open until the last picture had come and been shown (or been refused and
# its message answered), "svg event thread", the time the event thread spent taking them in, and "svg pictures:
# loaded" and "drawn", the drawing program's runs on their threads, summed; what they add to the change itself is in
# its phases ("old editors and theme deleted" as a rule) beside those of the theme without them. The load of the
# machine goes before and after. Build first (scripts/build.sh, with libbenchmark-dev for thm_bench). Targets: every
# model's median under 200 ms; under 150 MB resident after the rounds and under 180 MB at the highest, with the
# theme of noise pictures or of photographs.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
runs=${RUNS:-8}
svg_runs=${SVG_RUNS:-4}
cores=${CORES:-0,1}
. "$(dirname "$0")/phone_change_setup.sh"

measure() { # theme description [rounds [SVG theme]]
    local theme=$1 log=$work/log.txt runs=${3:-$runs} opened=${4:-}
    echo "== $2"
    if [ -n "$opened" ]; then
        opened_rounds "$runs" "$opened" 'timelimit 1800\ntrace timing\nrss\n' 'rss\nquit\n' > "$work/script.txt"
    else
        phone_rounds "$runs" 'timelimit 1800\ntrace timing\nrss\n' 'rss\nquit\n' > "$work/script.txt"
    fi
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c "$cores" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$work/script.txt" "$log" -r "$theme" \
        >/dev/null 2>&1 || true
    grep -q "^title Morvane Vellumo - $(basename "$theme")" "$log" ||
        { echo "the theme did not open:" >&2; cat "$log" >&2; exit 1; }
    local changes=${#models[@]}
    [ -z "$opened" ] || changes=$((2 * (changes - 1)))
    [ "$(grep -c '^phone change ' "$log")" -eq $((runs * changes)) ] ||
        { echo "not every phone change was timed:" >&2; cat "$log" >&2; exit 1; }

    # "phone change N ms cpu C ms sheets MASKS IMAGES model NAME" ends each change; before it come its traces,
    # "trace (timing) phone change: PHASE N ms", "trace (timing) preview sheets: waited for the decoding N ms"
    # (within the phase that draws the first preview). After a change that gave the SVG pictures work come
    # "svg pictures N ms event thread E ms work W" and before it, from the drawing threads, "trace (timing) svg
    # pictures: loaded N ms" and "... drawn N ms" for each run of the drawing program (summed for the change).
    # For each model: the median and range of the times, then the median of each phase.
    awk '
        function sorted(key, n,    i, j, t) {
            for (i = 1; i <= n; i++) a[i] = v[key, i]
            for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        }
        function median(key, n) { sorted(key, n); return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
        function range(key, n) { sorted(key, n); return a[1] "-" a[n] }
        /^trace \(timing\) (phone change|preview sheets|svg pictures): / {
            phase = $0; sub(/^trace \(timing\) (phone change: )?/, "", phase); sub(/ [0-9]+ ms$/, "", phase)
            if (!(phase in seen)) { seen[phase] = 1; order[++phases] = phase }
            pending[phase] += $(NF - 1)
            if ($3 == "phone") traced += $(NF - 1)
            next
        }
        /^phone change / {
            model = $0; sub(/.* model /, "", model)
            if (!(model in count)) models[++nmodels] = model
            n = ++count[model]
            v[model, "wall", n] = $3; v[model, "cpu", n] = $6; sheets[model] = $9 " " $10
            for (p = 1; p <= phases; p++) { v[model, order[p], n] = pending[order[p]] + 0; pending[order[p]] = 0 }
            v[model, "drawing", n] = $3 - traced; traced = 0
        }
        /^svg pictures [0-9]+ ms event thread [0-9]+ ms work [0-9]+$/ {
            if (!svg) { svg = 1; order[++phases] = "svg come"; order[++phases] = "svg event thread" }
            pending["svg come"] += $3; pending["svg event thread"] += $7
        }
        END {
            order[++phases] = "drawing"
            for (m = 1; m <= nmodels; m++) {
                model = models[m]; n = count[model]
                printf "%-16s %d changes: median %4d ms (%s), processor %4d ms (%s)  sheets %s\n", model, n,
                    median(model SUBSEP "wall", n), range(model SUBSEP "wall", n), median(model SUBSEP "cpu", n),
                    range(model SUBSEP "cpu", n), sheets[model]
            }
            print "target: every median under 200 ms"
            print "median ms of each phase:"
            for (m = 1; m <= nmodels; m++) {
                line = sprintf("%-16s", models[m])
                for (p = 1; p <= phases; p++)
                    line = line sprintf("  %s %d", order[p], median(models[m] SUBSEP order[p], count[models[m]]))
                print line
            }
        }' "$log"
    awk -v runs="$runs" '
        /^rss [0-9]+ kB$/ { rss[++n] = $2 }
        /^rss peak [0-9]+ kB$/ { peak = $3 }
        END {
            printf "resident memory with the theme open: %d kB\n", rss[1]
            printf "resident memory after %d rounds of changes: %d kB, at its highest %d kB\n", runs, rss[2], peak
        }' "$log"
    echo "target: under 153600 kB after the rounds, under 184320 kB at the highest"
}

echo "load of the machine before the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
measure "$work/qvga.thm" "the QVGA theme of $pictures noise pictures ($(du -k "$work/qvga.thm" | cut -f1) kB)"
measure "$work/photos.thm" "the QVGA theme of $photos photographs at the screen's size ($(du -k "$work/photos.thm" | cut -f1) kB)"
measure "$work/qvga.thm" "the theme of noise pictures opened before each change" "$svg_runs" "$work/qvga.thm"
for kind in svg costly; do
    for count in 1 4 8; do
        what="plain SVG pictures"
        [ "$kind" = costly ] && what="SVG pictures that overrun the drawing program's deadline"
        measure "$work/qvga.thm" "the theme with $count $what in its first full-screen pictures, opened before \
each change" "$svg_runs" "$work/$kind-$count.thm"
    done
done
echo "load of the machine after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
