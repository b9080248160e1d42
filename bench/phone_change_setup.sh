# Sourced by the phone-change benches after driver_setup.sh: the six models they go through (the ".thm"
# QVGA C215, the ".utz" Quirren, the Windows Mobile Brenn, the S60 Pellor, ".tdf" at the largest screen,
# the WQVGA ".thm" L695, and back to the G355 they start on), a home that starts the program on the
# Morvane G355 (model 51) in the basic editor without asking, and the two real QVGA themes that thm_bench
# writes: qvga.thm of small noise pictures (bench/startup.sh opens the same) and photos.thm of photographs
# at the screen's size; and from qvga.thm the themes whose first N full-screen pictures (N = 1, 4, 8) are SVG
# pictures instead: svg-N.thm of a plain drawing (a gradient, a few shapes and a path), costly-N.thm of pictures
# that cost the drawing program more than its deadline, three long lines dashed every 0.002 units and a
# gradient of 3000 stops filling 3000 rectangles by turns (bench/program_hostile.sh opens the same).
# phone_rounds ROUNDS BEFORE AFTER writes the script of ROUNDS rounds of the six changes between the steps
# BEFORE and AFTER (printf formats); opened_rounds ROUNDS THEME BEFORE AFTER that of ROUNDS rounds of the
# changes to the five models other than the G355, each from the G355 theme THEME opened just before and the
# work of its SVG pictures done, and back to the G355 (a theme opens in the model chosen).
bench=${BENCH:-$root/build/bin/thm_bench}
[ -x "$bench" ] || { echo "missing $bench: build the project with libbenchmark-dev installed" >&2; exit 1; }
models=("Morvane C215" "Morvane Quirren" "Morvane Brenn" "Morvane Pellor" "Morvane L695" "Morvane G355")

mkdir -p "$work/home/.config/vellumo"
printf '[Default]\nPhoneID=51\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"
"$bench" --export-thm="$work/qvga.thm" >/dev/null
pictures=$(tar -tf "$work/qvga.thm" 2>/dev/null | grep -vc '\.xml$')
"$bench" --export-photo-thm="$work/photos.thm" >/dev/null
photos=$(tar -tf "$work/photos.thm" 2>/dev/null | grep -vc '\.xml$')
python3 - "$work" "$root/bench" <<'EOF'
import io
import re
import sys
import tarfile
from pathlib import Path

sys.path.insert(0, sys.argv[2])
from hostile_inputs import svg, svg_dashes, svg_gradient_stops

work = Path(sys.argv[1])
# Full-screen pictures of the Morvane G355.
TAGS = ["Standby_image", "Desktop_background_image", "Wallpaper_image", "General_background_image",
        "Desktop_image", "App_gen_background_image", "Datalist_image", "Events_portrait_background_image"]
plain = svg('<defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#1d4f91"/>'
            '<stop offset="1" stop-color="#9fd3f0"/></linearGradient></defs>'
            '<rect width="240" height="320" fill="url(#g)"/><circle cx="170" cy="80" r="40" fill="#fc3"/>'
            '<rect x="20" y="200" width="90" height="70" rx="12" fill="#3a6" opacity="0.8"/>'
            '<path d="M0 300 C60 250 120 330 240 280 V320 H0 Z" fill="#246"/>',
            '<svg xmlns="http://www.w3.org/2000/svg" width="240" height="320" viewBox="0 0 240 320">')
costly = [svg_dashes(), svg_gradient_stops(3000, 3000)]
with tarfile.open(work / "qvga.thm") as source:
    members = [(member, source.extractfile(member).read()) for member in source.getmembers()]
description = next(data for member, data in members if member.name == "Theme.xml").decode()
for kind, pictures in (("svg", [plain]), ("costly", costly)):
    for count in (1, 4, 8):
        text, replaced = description, {}
        for i, tag in enumerate(TAGS[:count]):
            old = re.search(f'<{tag} Source="([^"]*)"', text).group(1)
            replaced[old] = f"picture{i}.svg"
            text = text.replace(f'<{tag} Source="{old}"', f'<{tag} Source="picture{i}.svg"')
        out = io.BytesIO()
        with tarfile.open(fileobj=out, mode="w", format=tarfile.USTAR_FORMAT) as archive:
            for member, data in members:
                if member.name in replaced:
                    continue
                if member.name == "Theme.xml":
                    data = text.encode()
                member.size = len(data)
                archive.addfile(member, io.BytesIO(data))
            for i, old in enumerate(replaced):
                member = tarfile.TarInfo(f"picture{i}.svg")
                member.uname = members[0][0].uname
                data = pictures[i % len(pictures)]
                member.size = len(data)
                archive.addfile(member, io.BytesIO(data))
        (work / f"{kind}-{count}.thm").write_bytes(out.getvalue())
EOF

phone_rounds() { # rounds before after
    printf "$2"
    for ((i = 1; i <= $1; i++)); do
        for model in "${models[@]}"; do
            printf 'phone %s\n' "$model"
        done
    done
    printf "$3"
}

opened_rounds() { # rounds theme before after
    printf "$3"
    for ((i = 1; i <= $1; i++)); do
        for model in "${models[@]}"; do
            [ "$model" = "Morvane G355" ] || printf 'open %s\nsvgwait\nphone %s\nphone Morvane G355\n' "$2" "$model"
        done
    done
    printf "$4"
}
