#!/usr/bin/env bash
# What a phone change spends its time on, counted in instructions (callgrind), which do not depend on the
# load of the machine: the program starts on the real QVGA theme of pictures that bench/phone_change.sh
# opens and goes ROUNDS rounds (default 2) through the same six models; the driver counts each change from
# the choice in the phone selector until the frame is drawn, on every thread. Prints, for each change of the
# last round, the instructions in all and those spent inside the phases below (inclusive, so a phase
# nested in another is counted in both). Takes a few minutes. Build first (scripts/build.sh, with
# libbenchmark-dev for thm_bench and valgrind installed).
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"
rounds=${ROUNDS:-2}
command -v valgrind >/dev/null || { echo "missing valgrind" >&2; exit 1; }
. "$(dirname "$0")/phone_change_setup.sh"
mkdir -p "$work/counts"
phone_rounds "$rounds" 'timelimit 1800\n' 'quit\n' > "$work/script.txt"

HOME="$work/home" XDG_CONFIG_HOME= taskset -c "${CORES:-0,1}" xvfb-run -a -s "-screen 0 1280x1024x24" \
    valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/counts/out.%p" \
    "$driver" "$work/script.txt" "$work/log.txt" -r "$work/qvga.thm" >/dev/null 2>&1 || true
[ "$(grep -c '^phone change ' "$work/log.txt")" -eq $((rounds * ${#models[@]})) ] ||
    { echo "not every phone change was counted:" >&2; cat "$work/log.txt" >&2; exit 1; }

# The phases: the change itself (the idle work; the rest of "all" is the drawing after it) and, inside it,
# the old editors going, the new theme with its preview lists, the progress window's repaints, the new
# editors, and the preview screens rendered; then the decoding of the mask sheets (on their own threads)
# and of pictures (the image sheets on their own threads, the editors' skin pictures), whoever asked.
# Names joined by ";" are added up: each build has one of them.
phases=(
    "CThemeFrame::ChangePhone()|change"
    "CThemePanel2::DestroyEditors()|old editors"
    "CThemeFrame::CreateTheme(CProgressTracker*)|new theme"
    "CProgressFrame::UpdateProgress(int, wxString const&)|progress"
    "CThemePanel2::SetNewTheme(CTheme*, int)|new editors"
    "CThemePreviewManager::UpdateAll(bool)|previews"
    "png_image_finish_read;DecodeMaskPlane(unsigned char const*, unsigned long)|mask decode"
    "wxImage::LoadFile(wxInputStream&, wxBitmapType, int)|pictures"
)
printf '%-16s %8s' "M instructions" "all"
for phase in "${phases[@]}"; do printf ' %12s' "${phase#*|}"; done
printf '\n'
count=$(ls "$work/counts"/out.*.* 2>/dev/null | wc -l)
for ((n = count - ${#models[@]} + 1; n <= count; n++)); do
    file=$(ls "$work/counts"/out.*."$n")
    model=$(grep -a '^desc: Trigger: Client Request: ' "$file" | sed 's/^desc: Trigger: Client Request: //')
    callgrind_annotate --inclusive=yes --threshold=100 "$file" 2>/dev/null > "$work/annotated.txt"
    total=$(grep -a '^summary: ' "$file" | awk '{print $2}')
    printf '%-16s %8d' "$model" $((total / 1000000))
    for phase in "${phases[@]}"; do
        sum=0
        IFS=';' read -ra names <<< "${phase%|*}"
        for name in "${names[@]}"; do
            # The function's line (the first, largest, of its names; callgrind marks a recursive call
            # with a quote); none when the change did not run it.
            ir=$(grep -aF ":$name [" "$work/annotated.txt" | grep -aFv "'" | head -1 |
                awk '{gsub(",", "", $1); print $1}' || true)
            sum=$((sum + ${ir:-0}))
        done
        printf ' %12d' $((sum / 1000000))
    done
    printf '\n'
done
