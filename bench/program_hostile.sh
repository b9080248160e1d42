#!/usr/bin/env bash
# Measures hostile outside input through the release program, as the end-to-end driver (the real application
# object) plays a person at the screen under a virtual display with two cores, with a private home. Each row
# is one run of the driver: its peak resident memory (from /usr/bin/time), and where the row says so the
# longest time the window's thread went without serving the driver's 100-ms heartbeat ("held"); and the run's
# wall time, which includes the waits for the fetches to end.
#   phoneinfo-padded   a local phone-information service answers every description with a document of
#                      1,044,711 bytes that declares nested entities behind a comment of padding (expanded, its
#                      short description would hold 95 MB); the description is asked for at start-up (held 1)
#                      and again at the phone change (held 2); the card's failure is what the person then sees
#   phoneinfo-clean    the same service with a plain description and a small front image, for comparison
#   scaled-<format>    an 8192 x 8192 picture imported into the desktop wallpaper of the Morvane A100, the
#                      question "Scale it down" answered Yes, the crop dialog confirmed: PNG in RGBA and RGB (a few
#                      hundred KB each), baseline colour and progressive grey JPEG, 8-bit run-length and 24-bit
#                      BMP (192 MB), deflated grey TIFF, still GIF
#   tiff-2000          a 2000 x 2000 RGB TIFF imported there and cropped, which needs no scaling
#   cab-cmyk-open      a ".cab" theme of the Morvane Brenn whose style picture is a 4096 x 4096 progressive CMYK
#                      JPEG, opened
#   cab-save-shared    a ".cab" theme whose one 4096 x 4096 RGBA PNG (of about 65 KB) serves every style tag,
#                      opened, then saved as another file (held 1: over the save)
#   cab-save-four      the same with four such pictures, each serving its share of the tags
#   cab-reopen-shared  the file cab-save-shared wrote, opened: it holds the picture once for each property
#   svg-<case>         a ".thm" theme of the Morvane F300 whose standby picture is an SVG member, opened with the
#                      tool bar's Open (held 1: from before the open until the picture is shown, or refused and
#                      its message answered); a refused picture must be named with its cause:
#     svg-control      a plain drawing (a rectangle and a circle)
#     svg-png-20000    an image of a data PNG whose header declares 20000 x 20000 pixels (341 bytes)
#     svg-png-65535    the same, 65535 x 65535: one allocation of 17 GB where nothing bounds it
#     svgz-png-20000   svg-png-20000 as a compressed ".svgz" member
#     svg-jpeg-20000   a data JPEG whose frame header declares 20000 x 20000, its scan cut short
#     svg-gif-20000    a data GIF of one pixel on a logical screen of 20000 x 20000
#     svg-svg-20000    a data SVG picture that declares 20000 x 20000
#     svg-nested-uses  ten uses of the level below on each of nine levels (a thousand million squares)
#     svg-jpeg-scans   a data progressive JPEG of 4096 x 4096 in 100 scans, each decoded over the whole picture
#     svg-png-texts    a data PNG of 200 compressed text chunks that inflate to 1.6 GB (1.5 MB)
#     svg-unsized      a data SVG picture of neither size nor view box whose square reaches 30000 x 30000
#     svg-css-rules    a style sheet of 10000 class rules over 30000 elements
#     svg-css-descendants  500 descendant selectors over 100 chains of 250 nested elements
#     svg-css-siblings  selectors that count the siblings of 50000 elements
#     svg-font-families  a text in a list of 60000 font families
#     svg-id-repeated  an id on 40000 elements, each used as often
#     svg-dashes       three long lines dashed every 0.002 units (324 bytes)
#     svg-dash-line    one line of 200000 units dashed every 0.01
#     svg-uses-13000   a plain 4096 x 4096 data PNG of a definition drawn by 13000 uses (361 KB)
#     svg-uses-3000    the same, 3000 uses
#     svg-uses-3000-10000  3000 uses of it drawn at 10000 x 10000
#     svg-uses-13000-3000  the same of a 3000 x 3000 PNG, the largest the drawing program takes, 13000 uses
#     svg-svg-uses-2000  a data SVG picture of 4000 x 4000 drawn by 2000 uses
#     svg-svg-uses-2000-3000  the same of 3000 x 3000
#     svg-stops-30000  a linear gradient of 30000 stops filling 30000 rectangles (2.7 MB)
#     svg-stops-99000  a linear gradient of 99000 stops filling one rectangle
#     svgz-inflating   a compressed ".svgz" member of 1 MB that inflates to 1 GiB
#     svg-costly-<N>   N such pictures in one theme (1, 4, 8), three long lines dashed every 0.002 units and a
#                      gradient of 3000 stops filling 3000 rectangles by turns, each in a full-screen picture: held
#                      1 runs until every one is refused, each named once ("refusals N of N" in the transcript)
#     svg-control-8    eight plain drawings in those pictures
#     svg-import-png-20000  svg-png-20000's picture imported into the standby picture of a new theme
#   tdf-<model>-<case>  a ".tdf" theme of the Morvane Sobrint whose active wallpaper, or of the Morvane Pellor
#                      whose idle background, is an SVG member: opened with the tool bar's Open (held 1), then
#                      exported as a signed package (held 2: over the export, which copies the Sobrint's wallpaper
#                      into the package as it is and, as it draws no SVG, gives the Pellor a plain idle background);
#                      the package must be written. Cases: control (a plain drawing of the wallpaper's size),
#                      png-20000 and nested-uses as above
#   utz-<case>         a ".utz" theme of the Morvane Marrok whose standby wallpaper is an SVG member, opened (held 1)
#   online-<case>      an SVG picture of the fake online library (tests/net/fake_server.py) dragged onto the standby
#                      picture of the Morvane C220 and downloaded, by a person at the screen (held 1: over the
#                      download and the import)
#   phone-<case>       the fake phone (tests/phone/fakephone) holds the SVG picture as "picture.svg" and again under
#                      the name "disguised.png"; a person fetches a picture for the standby background of the
#                      Morvane C215 through the phone browser: the browser lists only the formats the picture takes
#                      (the SVG is not offered), and the copy of another name is fetched and refused (held 1: over
#                      the fetch and the import)
#   The SVG runs are limited to 6 GB of address space (ulimit -v), so that a picture nothing bounds fails there
#   instead of taking the machine's memory, and run with bench/big_alloc_shim.c preloaded: "big" is the
#   largest single allocation of 1 GiB or more that a process of the run asked for, "draw MB" the largest peak
#   of the SVG drawing processes (vellumo-svgdraw, sampled every 50 ms, so that one killed is seen too), and
#   "peak MB" of an SVG row the program's peak and that together. The online rows start the fake service in the folder the driver's
#   build gives it (its build's tests/net/fake-server, so not while that build's suite runs), with SYSTEM_PYTHON
#   (default /usr/bin/python3, which needs python3-oauthlib); the phone rows run the fake phone built beside the
#   driver.
# Build first (scripts/build.sh). DRIVER names another driver (the default: build/bin/vellumo_driver); ROWS, a
# regular expression, the rows to run (the default: all).
# Targets: the phone description under 300 MB peak and the window held under 2000 ms; the scaled import under
# 400 MB peak for every format; the ".cab" style picture under 300 MB; the window held under 2000 ms by a
# ".cab" save; each SVG row under 300 MB and held under 2000 ms. Fails when a row is over, or its run did not
# reach its end or the result it must show.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"

python3 - "$work" "$root/bench" <<'EOF'
import gzip
import io
import struct
import sys
import tarfile
import zipfile
from pathlib import Path

sys.path.insert(0, sys.argv[2])
from hostile_inputs import (CAB_STYLE_TAGS, cab_cmyk_theme, cab_theme, gif, gif_frame, jpeg_baseline,
                            jpeg_baseline_colour, jpeg_scan_bomb, lzw_fill, padded_entities, plain_png, png,
                            png_declaring, png_texts, rle8_bmp, svg, svg_control, svg_css_descendants, svg_css_rules,
                            svg_css_siblings, svg_dashes, svg_drawing_uses, svg_font_families, svg_gradient_stops,
                            svg_id_repeated, svg_inside_svg, svg_nested_uses, svg_picture_uses, svg_showing,
                            svg_unsized, svgz_inflating, tiff)

work = Path(sys.argv[1])
side = 8192

description = padded_entities("phone", '<shortDescription a="{refs}">x</shortDescription>', 10, 1044711)
assert len(description) == 1044711
(work / "padded.xml").write_bytes(description)
(work / "clean.xml").write_bytes(
    b'<?xml version="1.0" encoding="UTF-8"?>\n<phone><shortDescription>Morvane</shortDescription>'
    b'<frontImage href="http://127.0.0.1:PORT/images/front.png"/></phone>\n')
(work / "front.png").write_bytes(png(200, 160, [bytes([70, 130, 200]) * 200] * 160))

(work / "big-png-rgba.png").write_bytes(plain_png(side, side, bytes([70, 130, 200, 255])))
(work / "big-png-rgb.png").write_bytes(plain_png(side, side, bytes([70, 130, 200])))
(work / "big-jpeg-baseline.jpg").write_bytes(jpeg_baseline_colour(side))
(work / "big-jpeg-progressive.jpg").write_bytes(jpeg_scan_bomb(2, side))  # a DC scan and an AC scan
(work / "big-bmp-rle8.bmp").write_bytes(rle8_bmp(side, side))
with open(work / "big-bmp-24bit.bmp", "wb") as bmp:  # written row by row: 192 MB
    bmp.write(b"BM" + struct.pack("<IHHI", 54 + 3 * side * side, 0, 0, 54) +
              struct.pack("<IiiHHIIiiII", 40, side, side, 1, 24, 0, 3 * side * side, 0, 0, 0, 0))
    row = bytes([40, 120, 200]) * side
    for _ in range(side):
        bmp.write(row)
(work / "big-tiff-grey.tif").write_bytes(tiff(side, side, 1))
(work / "big-gif.gif").write_bytes(gif(side, side, [gif_frame(side, side, lzw_fill(side * side))]))
(work / "plain.tif").write_bytes(tiff(2000, 2000, 3))

# The tags of the Morvane Brenn's image properties that a style serves.
tags = ["Bitmap", "ListViewSelectorThemeImage", "MenuBorderThemeImage", "MenuDownArrowBackgroundThemeImage",
        "MenuSelectorThemeImage", "MenuUpArrowBackgroundThemeImage", "MenuUpArrowDisabledThemeImage",
        "MenuUpArrowThemeImage", "MessageBoxBorderThemeImage", "MessageBoxCaptionThemeImage", "PushedBitmap",
        "RightBitmap", "RightPushedBitmap", "ScrollBarThumbThemeImage", "ScrollBarTrackThemeImage",
        "ScrollBarUpArrowButtonDisabledThemeImage", "ScrollBarUpArrowButtonSelectedThemeImage",
        "ScrollBarUpArrowButtonThemeImage", "SoftKeyBarThemeHighlight", "SoftKeyBarThemeImage",
        "SoftKeyBarThemeSipHighlight", "TaskBarThemeImage", "ToastBorderThemeImage"]
assert set(CAB_STYLE_TAGS) <= set(tags)
picture = lambda i: plain_png(4096, 4096, bytes([200, 120 - 20 * i, 40 + 30 * i, 160]))
(work / "cmyk.cab").write_bytes(cab_cmyk_theme(1))
(work / "shared.cab").write_bytes(cab_theme([(tag, "picture.png", picture(0) if i == 0 else None)
                                             for i, tag in enumerate(tags)]))
(work / "four.cab").write_bytes(cab_theme([(tag, f"picture{i % 4}.png", picture(i) if i < 4 else None)
                                           for i, tag in enumerate(tags)]))


def thm(member, data, model="F300", tag="Standby_image", version=""):
    """A ".thm" (or ".tdf") theme of the model whose picture of that tag is the member."""
    return thm_of([(tag, member, data)], model, version)


def thm_of(pictures, model="F300", version=""):
    """A ".thm" (or ".tdf") theme of the model whose pictures of those tags are the members: (tag, member, data)."""
    description = ('<?xml version="1.0" encoding="UTF-8"?>\n<Morvane_theme' + version + '>' +
                   "".join(f'<{tag} Source="{member}"/>' for tag, member, _ in pictures) +
                   '</Morvane_theme>\n').encode()
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.USTAR_FORMAT) as archive:
        for name, content in [("Theme.xml", description)] + [(member, data) for _, member, data in pictures]:
            info = tarfile.TarInfo(name)
            info.size = len(content)
            info.uname = "Morvane+ACA-" + model
            archive.addfile(info, io.BytesIO(content))
    return out.getvalue()


# Full-screen pictures of the Morvane F300 that its preview screens show.
F300_PICTURES = ["Standby_image", "Background_image", "Desktop_image", "General_background_image", "Datalist_image",
                 "App_gen_portrait_background_image", "Media_portrait_background_image",
                 "Events_portrait_background_image"]


def utz(member, data):
    """A ".utz" theme of the Morvane Marrok whose standby wallpaper is the member."""
    description = ('<?xml version="1.0"?>\n<theme title="svg" screenWidth="208" screenHeight="320"><wallpaper '
                   'id="FcStandby_208x189">' + member + '</wallpaper></theme>\n').encode()
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        archive.comment = b"Morvane+ACA-Marrok"
        archive.writestr("Theme.xml", description)
        archive.writestr(member, data)
    return out.getvalue()


def sized_control(width, height):
    """svg_control's drawing at the size of the picture it stands for."""
    return svg(f'<rect width="{width}" height="{height}" fill="#3a6"/><circle cx="{width // 2}" '
               f'cy="{height // 2}" r="{min(width, height) // 3}" fill="#fc3"/>',
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">')


svgs = {
    "control": svg_control(),
    "png-20000": svg_showing("image/png", png_declaring(20000, 20000)),
    "png-65535": svg_showing("image/png", png_declaring(65535, 65535)),
    "jpeg-20000": svg_showing("image/jpeg", b"\xff\xd8" + jpeg_baseline(20000, 20000, 64)),
    "gif-20000": svg_showing("image/gif", gif(20000, 20000, [gif_frame(1, 1, b"\x02\x02\x44\x01\0")])),
    "svg-20000": svg_inside_svg(20000, 20000),
    "nested-uses": svg_nested_uses(),
    "jpeg-scans": svg_showing("image/jpeg", jpeg_scan_bomb(100, 4096)),
    "png-texts": svg_showing("image/png", png_texts(200)),
    "unsized": svg_unsized(30000),
    "css-rules": svg_css_rules(),
    "css-descendants": svg_css_descendants(),
    "css-siblings": svg_css_siblings(),
    "font-families": svg_font_families(),
    "id-repeated": svg_id_repeated(),
    "dashes": svg_dashes(),
    "dash-line": svg_dashes(1, 200000, 0.01),
    "uses-13000": svg_picture_uses(13000),
    "uses-3000": svg_picture_uses(3000),
    "uses-3000-10000": svg_picture_uses(3000, drawn=10000),
    "uses-13000-3000": svg_picture_uses(13000, side=3000),
    "svg-uses-2000": svg_drawing_uses(2000),
    "svg-uses-2000-3000": svg_drawing_uses(2000, side=3000),
    "stops-30000": svg_gradient_stops(30000, 30000),
    "stops-99000": svg_gradient_stops(99000),
}
for name, data in svgs.items():
    (work / f"svg-{name}.thm").write_bytes(thm("picture.svg", data))
# Several costly pictures in one theme, the dashes and the many stops by turns, each in a full-screen picture
# of the F300's screens; and as many plain ones.
costly = [svg_dashes(), svg_gradient_stops(3000, 3000)]
for count in (1, 4, 8):
    pictures = [(tag, f"picture{i}.svg", costly[i % 2]) for i, tag in enumerate(F300_PICTURES[:count])]
    (work / f"svg-costly-{count}.thm").write_bytes(thm_of(pictures))
(work / "svg-control-8.thm").write_bytes(
    thm_of([(tag, f"picture{i}.svg", svgs["control"]) for i, tag in enumerate(F300_PICTURES)]))
(work / "svgz-png-20000.thm").write_bytes(thm("picture.svgz", gzip.compress(svgs["png-20000"])))
(work / "svgz-inflating.thm").write_bytes(thm("picture.svgz", svgz_inflating()))
(work / "import.svg").write_bytes(svgs["png-20000"])
# The other ways in: S60 themes, a Kelto theme, the online library and the phone.
for model, tag, width, height in (("Sobrint", "active_wallpaper", 360, 640),
                                  ("Pellor", "qsn_bg_screen_idle", 270, 480)):
    for name, data in (("control", sized_control(width, height)), ("png-20000", svgs["png-20000"]),
                       ("nested-uses", svgs["nested-uses"])):
        (work / f"tdf-{model.lower()}-{name}.tdf").write_bytes(thm("picture.svg", data, model, tag, ' version=""'))
for name, data in (("control", sized_control(208, 189)), ("png-20000", svgs["png-20000"]),
                   ("nested-uses", svgs["nested-uses"])):
    (work / f"utz-{name}.utz").write_bytes(utz("picture.svg", data))
for name in ("png-20000", "nested-uses"):
    (work / f"{name}.svg").write_bytes(svgs[name])
EOF

# The phone-information service: every description the document of the folder's "answer.xml".
cat > "$work/serve.py" <<'EOF'
import http.server
import sys
from pathlib import Path

work = Path(sys.argv[1])


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/images/"):
            body, kind = (work / "front.png").read_bytes(), "image/x-png"
        else:
            port = str(self.server.server_address[1]).encode()
            body, kind = (work / "answer.xml").read_bytes().replace(b"PORT", port), "application/xml"
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
(work / "port").write_text(str(server.server_address[1]))
server.serve_forever()
EOF
rm -f "$work/port"
python3 "$work/serve.py" "$work" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")

mkdir -p "$work/home/.config/vellumo"
cc -shared -fPIC -O2 -o "$work/shim.so" "$root/bench/big_alloc_shim.c"
want() { [[ "$1" =~ ^(${ROWS:-.*})$ ]]; }
drive() { # script transcript: the peak in MB goes to $work/peak, the run's wall time to $work/seconds
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c 0,1 /usr/bin/time -f '%M %e' -o "$work/time.txt" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$1" "$2" -r >/dev/null 2>&1 || true
    read -r peak_kb seconds < <(tail -n 1 "$work/time.txt")
    echo $((peak_kb / 1024)) > "$work/peak"
    echo "$seconds" > "$work/seconds"
}

printf '%-24s %8s %10s %10s %7s %11s %8s  %s\n' row "peak MB" "held 1 ms" "held 2 ms" "run s" big "draw MB" verdict
echo - > "$work/big"
echo - > "$work/draw"
failed=0
report() { # row peak limit held1 held2 transcript [what the transcript must show [and what else]]
    local verdict=ok
    if ! grep -q '^step quit' "$6"; then
        verdict="FAIL (the run did not end: $(grep -m1 -E 'aborted|waited in vain' "$6" || echo unknown))"
    elif [ -n "${7:-}" ] && ! grep -q -- "$7" "$6"; then
        verdict="FAIL (not shown: $7)"
    elif [ -n "${8:-}" ] && ! grep -q -- "$8" "$6"; then
        verdict="FAIL (not shown: $8)"
    elif [ "$2" -ge "$3" ] || [ "${4:-0}" -ge 2000 ] || [ "${5:-0}" -ge 2000 ]; then
        verdict=OVER
    fi
    [ "$verdict" = ok ] || failed=1
    printf '%-24s %8d %10s %10s %7s %11s %8s  %s\n' "$1" "$2" "${4:--}" "${5:--}" "$(cat "$work/seconds")" \
        "$(cat "$work/big")" "$(cat "$work/draw")" "$verdict"
}
gaps() { sed -n 's/^longest tick gap \([0-9]*\) ms$/\1/p' "$work/log.txt"; }

# Model 0 (Morvane A100) in the advanced editor, no start-up question; the change goes to the Morvane C195.
for kind in padded clean; do
    want "phoneinfo-$kind" || continue
    cp "$work/$kind.xml" "$work/answer.xml"
    printf '[Default]\nPhoneID=0\nStartupMode=2\n[Services]\nPhone Information Address=http://127.0.0.1:%s/ws/\n' \
        "$port" > "$work/home/.config/vellumo/vellumo.conf"
    # The first gap is the frame's making, before the description can have come; the second runs from the
    # frame shown until the fetch of start-up has ended, the third over the change and its fetch.
    printf '%s\n' person "timelimit 120" "wait frame" ticks "wait enabled info" ticks "phone Morvane C195" \
        "wait enabled info" ticks quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    held=($(gaps))
    report "phoneinfo-$kind" "$(cat "$work/peak")" 300 "${held[1]:-}" "${held[2]:-}" "$work/log.txt"
done

# Each picture into the desktop wallpaper of model 0; what the row must show is the picture imported under its
# own name.
printf '[Default]\nPhoneID=0\n' > "$work/home/.config/vellumo/vellumo.conf"
for picture in big-png-rgba.png big-png-rgb.png big-jpeg-baseline.jpg big-jpeg-progressive.jpg big-bmp-rle8.bmp \
    big-bmp-24bit.bmp big-tiff-grey.tif big-gif.gif plain.tif; do
    name=${picture%.*}
    row=scaled-${name#big-}
    scale=("answer 2")
    shows="^image Desktop_background_image -> ${name}_6\."
    [ "$picture" = plain.tif ] && row=tiff-2000 scale=()
    want "$row" || continue
    printf '%s\n' "${scale[@]}" "editor 1" "page 1" "import Desktop_background_image $work/$picture" title title \
        "dialogpress 5100" "image Desktop_background_image" quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    report "$row" "$(cat "$work/peak")" 400 "" "" "$work/log.txt" "$shows"
done

# Model 124 (Morvane Brenn), ".cab" themes; a save must end in the title of the file saved. The four pictures of
# cab-save-four are 256 MB together, beyond the one picture's target: that row is held to 1000 MB.
printf '[Default]\nPhoneID=124\n' > "$work/home/.config/vellumo/vellumo.conf"
if want cab-cmyk-open; then
    printf '%s\n' "open $work/cmyk.cab" title quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    report cab-cmyk-open "$(cat "$work/peak")" 300 "" "" "$work/log.txt" "^title .* - cmyk.cab"
fi
for kind in shared four; do
    want "cab-save-$kind" || continue
    printf '%s\n' "open $work/$kind.cab" ticks "saveas $work/saved-$kind.cab" ticks quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    held=($(gaps))
    limit=300
    [ "$kind" = four ] && limit=1000
    report "cab-save-$kind" "$(cat "$work/peak")" "$limit" "${held[1]:-}" "" "$work/log.txt" \
        "^title .* - saved-$kind.cab"
done
# The file the shared save wrote holds the picture again for each of the 23 properties.
if want cab-reopen-shared && [ -s "$work/saved-shared.cab" ]; then
    printf '%s\n' "open $work/saved-shared.cab" title quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    report cab-reopen-shared "$(cat "$work/peak")" 300 "" "" "$work/log.txt" "^title .* - saved-shared.cab"
fi
# The Morvane F300, whose standby picture the theme's SVG member is: drawn, or refused with its message, once the
# theme is open; a few steps more let the first frame be shown.
refused="^message .*Error loading SVG animation: '[^']*' \(embeds\|would take\|is [0-9]* MB or more\)"
svg_row() { # row what-the-transcript-must-show steps...: driven with the address space limited; held 1 and 2
    # are the gaps that the second and the third ticks steps measure. With also set, the transcript must show
    # that too; a package the run exported (to $work/out.sis) is noted in the transcript.
    local row=$1 shown=$2
    shift 2
    want "$row" || return 0
    printf '%s\n' "$@" > "$work/script.txt"
    rm -f "$work/out.sis" "$work/alloc.log"
    (ulimit -v 6000000; export LD_PRELOAD="$work/shim.so" BIG_ALLOC_LOG="$work/alloc.log" BIG_ALLOC_SAMPLE=svgdraw
     drive "$work/script.txt" "$work/log.txt")
    [ -s "$work/out.sis" ] && echo "package written" >> "$work/log.txt"
    # "refusals N of M": the pictures refused, each named once, and the messages told.
    echo "refusals $(grep "$refused" "$work/log.txt" | sed "s/.*animation: '\([^']*\)'.*/\1/" | sort -u | wc -l) of" \
        "$(grep -c "$refused" "$work/log.txt")" >> "$work/log.txt"
    local held=($(gaps))
    # The largest single allocation of 1 GiB or more; the drawing processes' largest peak (of those killed, the
    # last that their sampling noted); the program's peak (the driver's) with that.
    touch "$work/alloc.log"
    awk '$1 == "alloc" && $3 > big { big = $3 } END { print big ? big : "-" }' "$work/alloc.log" > "$work/big"
    awk '$1 == "start" && $NF ~ /vellumo-svgdraw$/ { draw[$2] = 1 }
         ($1 == "hwm" || $1 == "peak") && ($2 in draw) && $3 > most { most = $3 }
         END { print length(draw) ? int(most / 1024) : "-" }' "$work/alloc.log" > "$work/draw"
    local peak
    peak=$(awk -v timed="$(cat "$work/peak")" '
        $1 == "start" && $NF ~ /vellumo-svgdraw$/ { draw[$2] = 1 }
        $1 == "peak" && $NF ~ /vellumo_driver$/ && $3 > program { program = $3 }
        ($1 == "hwm" || $1 == "peak") && ($2 in draw) && $3 > most { most = $3 }
        END { total = int((program + most) / 1024); print (total > timed ? total : timed) }' "$work/alloc.log")
    report "$row" "$peak" 300 "${held[1]:-}" "${held[2]:-}" "$work/log.txt" "$shown" "${also:-}"
    echo - > "$work/big"
    echo - > "$work/draw"
}
printf '[Default]\nPhoneID=40\n' > "$work/home/.config/vellumo/vellumo.conf"
svg_row svg-control "^title .* - svg-control.thm" ticks "open $work/svg-control.thm" title title title ticks quit
for name in png-20000 png-65535 jpeg-20000 gif-20000 svg-20000 nested-uses jpeg-scans png-texts unsized css-rules \
    css-descendants css-siblings font-families id-repeated dashes dash-line uses-13000 uses-3000 uses-3000-10000 \
    uses-13000-3000 svg-uses-2000 svg-uses-2000-3000 stops-30000 stops-99000; do
    svg_row "svg-$name" "$refused" ticks "open $work/svg-$name.thm" title title title ticks quit
done
for count in 1 4 8; do
    also="^refusals $count of $count$"
    waits=()
    for ((i = 0; i < count; i++)); do waits+=("wait message 'picture$i.svg'"); done
    svg_row "svg-costly-$count" "$refused" ticks "open $work/svg-costly-$count.thm" "${waits[@]}" ticks quit
done
also=
svg_row svg-control-8 "^title .* - svg-control-8.thm" ticks "open $work/svg-control-8.thm" title title title ticks \
    quit
svg_row svgz-png-20000 "$refused" ticks "open $work/svgz-png-20000.thm" title title title ticks quit
svg_row svgz-inflating "$refused" ticks "open $work/svgz-inflating.thm" title title title ticks quit
svg_row svg-import-png-20000 "$refused" "editor 1" "page 0" ticks "import Standby_image $work/import.svg" title \
    title ticks quit

# S60 themes: opened, then exported with the default certificate; the export must write its package.
also="^package written"
for model in sobrint pellor; do
    printf '[Default]\nPhoneID=%s\n' "$([ $model = sobrint ] && echo 126 || echo 125)" \
        > "$work/home/.config/vellumo/vellumo.conf"
    for name in control png-20000 nested-uses; do
        shown=$refused
        [ $name = control ] && shown="^title .* - tdf-$model-control.tdf"
        svg_row "tdf-$model-$name" "$shown" ticks "open $work/tdf-$model-$name.tdf" title title title ticks \
            "file $work/out.sis" "command 181" ticks quit
    done
done
also=
printf '[Default]\nPhoneID=25\n' > "$work/home/.config/vellumo/vellumo.conf"
svg_row utz-control "^title .* - utz-control.utz" ticks "open $work/utz-control.utz" title title title ticks quit
for name in png-20000 nested-uses; do
    svg_row "utz-$name" "$refused" ticks "open $work/utz-$name.utz" title title title ticks quit
done

# A person at the screen sees the refusal in a box of its own, whose texts the read step records.
read_refused="^read .*Error loading SVG animation: '[^']*' \(embeds\|would take\)"
# The online library of the fake service: its first picture, Bea's "bea1", is the SVG picture.
state=$(cd "$(dirname "$driver")/.." && pwd)/tests/net/fake-server
python=${SYSTEM_PYTHON:-/usr/bin/python3}
phone=
trap 'kill "$server" $phone 2>/dev/null; "$python" "$root/tests/net/fake_server.py" stop "$state"
      rm -rf "$work"' EXIT
"$python" "$root/tests/net/fake_server.py" start "$state"
for name in png-20000 nested-uses; do
    # A home of its own: the picture downloaded before stays in the online file cache under the same name.
    rm -rf "$work/home" "$state/offered/pictures"
    mkdir -p "$work/home/.config/vellumo"
    printf '[Default]\nPhoneID=24\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"
    mkdir -p "$state/offered/pictures"
    cp "$work/$name.svg" "$state/offered/pictures/bea1.svg"
    svg_row "online-$name" "$read_refused" person "timelimit 150" "wait frame" "online big-library" signin \
        "library images" ticks "drag 0 picture 0" "wait dialog Morvane Vellumo" read ticks "click label OK" \
        "wait frame" quit
done
rm -rf "$state/offered/pictures"

# The fake phone, on a pseudo-terminal of its own for each row.
printf '[Default]\nPhoneID=23\nStartupMode=1\n' > "$work/home/.config/vellumo/vellumo.conf"
also="nothing to click for entry picture.svg"
for name in png-20000 nested-uses; do
    rm -rf "$work/phone" "$work/phone-port"
    mkdir -p "$work/phone/Pictures" "$work/received"
    cp "$work/$name.svg" "$work/phone/Pictures/picture.svg"
    cp "$work/$name.svg" "$work/phone/Pictures/disguised.png"
    "$(dirname "$driver")/fake_phone" "$work/phone-port" "$work/phone" "$work/received" &
    phone=$!
    for _ in $(seq 100); do [ -s "$work/phone-port" ] && break; sleep 0.1; done
    port=$(cat "$work/phone-port")
    svg_row "phone-$name" "^read .*could not import 'disguised.png'" person "timelimit 150" "wait frame" \
        "click tab Background" "click phone" "wait dialog Select connection:" "click field 0" "key Ctrl+a" \
        "type $port" "wait field 0 $port" "click id 136" "wait dialog Download image from phone" \
        "wait entry Pictures" "doubleclick entry Pictures" "wait entry disguised.png" "click entry picture.svg" \
        ticks "click entry disguised.png" "click id 136" "wait dialog Morvane Vellumo" read ticks \
        "click label OK" "wait frame" quit
    kill "$phone"
    wait "$phone" 2>/dev/null || true
    phone=
done
also=
echo "targets: the phone description under 300 MB and held under 2000 ms; the scaled import under 400 MB;"
echo "a .cab style picture under 300 MB; a .cab save held under 2000 ms; each SVG picture under 300 MB and held"
echo "under 2000 ms, a refused one named with its cause, by every way it comes in"
exit "$failed"
