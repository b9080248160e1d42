# Sourced by the phone-change benches after driver_setup.sh: the six models they go through (the ".thm"
# QVGA C215, the ".utz" Quirren, the Windows Mobile Brenn, the S60 Pellor, ".tdf" at the largest screen,
# the WQVGA ".thm" L695, and back to the G355 they start on), a home that starts the program on the
# Morvane G355 (model 51) in the basic editor without asking, and the two real QVGA themes that thm_bench
# writes: qvga.thm of small noise pictures (bench/startup.sh opens the same) and photos.thm of photographs
# at the screen's size. phone_rounds ROUNDS BEFORE AFTER writes the script of
# ROUNDS rounds of the six changes between the steps BEFORE and AFTER (printf formats).
bench=${BENCH:-$root/build/bin/thm_bench}
[ -x "$bench" ] || { echo "missing $bench: build the project with libbenchmark-dev installed" >&2; exit 1; }
models=("Morvane C215" "Morvane Quirren" "Morvane Brenn" "Morvane Pellor" "Morvane L695" "Morvane G355")

mkdir -p "$work/home/.config/vellumo"
printf '[Default]\nPhoneID=51\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"
"$bench" --export-thm="$work/qvga.thm" >/dev/null
pictures=$(tar -tf "$work/qvga.thm" 2>/dev/null | grep -vc '\.xml$')
"$bench" --export-photo-thm="$work/photos.thm" >/dev/null
photos=$(tar -tf "$work/photos.thm" 2>/dev/null | grep -vc '\.xml$')

phone_rounds() { # rounds before after
    printf "$2"
    for ((i = 1; i <= $1; i++)); do
        for model in "${models[@]}"; do
            printf 'phone %s\n' "$model"
        done
    done
    printf "$3"
}
