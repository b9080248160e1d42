#!/usr/bin/env bash
# Measures hostile outside input through the release program, as the end-to-end driver (the real application
# object) plays a person at the screen under a virtual display with two cores, with a private home. Each row
# is one run of the driver: its peak resident memory (from /usr/bin/time), and where the row says so the
# longest time the window's thread went without running the driver's 100-ms step timer ("held"), at start-up
# and after a change of phone model; and the run's wall time, which includes the waits for the fetches to end.
#   phoneinfo-padded   a local phone-information service answers every description with a document of
#                      1,044,711 bytes that declares nested entities behind a comment of padding (expanded, its
#                      short description would hold 95 MB); the description is asked for at start-up and again
#                      at the phone change; the card's failure is what the person then sees
#   phoneinfo-clean    the same service with a plain description and a small front image, for comparison
#   jpeg-8192-scaled   an 8192 x 8192 baseline colour JPEG imported into the desktop wallpaper, the question
#                      "Scale it down" answered Yes, the crop dialog confirmed
#   svg-...            a ".thm" theme of the Morvane F300 whose standby picture is an SVG member, opened with the
#                      tool bar's Open; "held" runs from before the open until the picture is shown (or refused)
#                      and its message answered:
#     svg-control      a plain drawing (a rectangle and a circle)
#     svg-png-20000    an image of a data PNG whose header declares 20000 x 20000 pixels (341 bytes)
#     svg-png-65535    the same, 65535 x 65535: one allocation of 17 GB where nothing bounds it
#     svgz-png-20000   svg-png-20000 as a compressed ".svgz" member
#     svg-jpeg-20000   a data JPEG whose frame header declares 20000 x 20000, its scan cut short
#     svg-gif-20000    a data GIF of one pixel on a logical screen of 20000 x 20000
#     svg-svg-20000    a data SVG picture that declares 20000 x 20000
#     svg-nested-uses  ten uses of the level below on each of nine levels (a thousand million squares)
#     svg-import-png-20000  svg-png-20000's picture imported into the standby picture of a new theme
#   The SVG runs are limited to 8 GB of address space (ulimit -v), so that a picture nothing bounds fails there
#   instead of taking the machine's memory.
# Build first (scripts/build.sh). DRIVER names another driver (the default: build/bin/vellumo_driver).
# Targets: the phone description under 300 MB peak and the window held under 2000 ms; the scaled import under
# 400 MB peak; each SVG row under 300 MB peak and held under 2000 ms, a refused picture with the message that
# names its file and cause. Fails when a row is over or its run did not reach its end.
set -euo pipefail
. "$(dirname "$0")/driver_setup.sh"

python3 - "$work" "$root/bench" <<'EOF'
import gzip
import io
import struct
import sys
import tarfile
from pathlib import Path

sys.path.insert(0, sys.argv[2])
from hostile_inputs import (gif, gif_frame, jpeg_baseline, jpeg_segment, padded_entities, png, png_declaring,
                            svg_control, svg_inside_svg, svg_nested_uses, svg_showing)

work = Path(sys.argv[1])


def jpeg_baseline_colour(side):
    """A baseline JPEG of three full-size components, every coefficient zero: each block is the DC code and
    the end-of-block code, one bit each."""
    table = lambda kind: jpeg_segment(0xC4, bytes([kind, 1] + [0] * 15 + [0]))
    frame = struct.pack(">BHHB", 8, side, side, 3) + b"".join(bytes([c, 0x11, 0]) for c in (1, 2, 3))
    scan = bytes([3]) + b"".join(bytes([c, 0x00]) for c in (1, 2, 3)) + bytes([0, 63, 0])
    blocks = (side // 8) ** 2 * 3
    data = bytes((blocks * 2 + 7) // 8)
    return (b"\xff\xd8" + jpeg_segment(0xDB, bytes([0] + [1] * 64)) + jpeg_segment(0xC0, frame) +
            table(0x00) + table(0x10) + jpeg_segment(0xDA, scan) + data + b"\xff\xd9")


description = padded_entities("phone", '<shortDescription a="{refs}">x</shortDescription>', 10, 1044711)
assert len(description) == 1044711
(work / "padded.xml").write_bytes(description)
(work / "clean.xml").write_bytes(
    b'<?xml version="1.0" encoding="UTF-8"?>\n<phone><shortDescription>Morvane</shortDescription>'
    b'<frontImage href="http://127.0.0.1:PORT/images/front.png"/></phone>\n')
(work / "front.png").write_bytes(png(200, 160, [bytes([70, 130, 200]) * 200] * 160))
(work / "big.jpg").write_bytes(jpeg_baseline_colour(8192))



def thm(member, data):
    """A ".thm" theme of the Morvane F300 whose standby picture is the member."""
    description = ('<?xml version="1.0" encoding="UTF-8"?>\n<Morvane_theme><Standby_image Source="' + member +
                   '"/></Morvane_theme>\n').encode()
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.USTAR_FORMAT) as archive:
        for name, content in (("Theme.xml", description), (member, data)):
            info = tarfile.TarInfo(name)
            info.size = len(content)
            info.uname = "Morvane+ACA-F300"
            archive.addfile(info, io.BytesIO(content))
    return out.getvalue()


pictures = {
    "control": svg_control(),
    "png-20000": svg_showing("image/png", png_declaring(20000, 20000)),
    "png-65535": svg_showing("image/png", png_declaring(65535, 65535)),
    "jpeg-20000": svg_showing("image/jpeg", b"\xff\xd8" + jpeg_baseline(20000, 20000, 64)),
    "gif-20000": svg_showing("image/gif", gif(20000, 20000, [gif_frame(1, 1, b"\x02\x02\x44\x01\0")])),
    "svg-20000": svg_inside_svg(20000, 20000),
    "nested-uses": svg_nested_uses(),
}
for name, data in pictures.items():
    (work / f"svg-{name}.thm").write_bytes(thm("picture.svg", data))
(work / "svgz-png-20000.thm").write_bytes(thm("picture.svgz", gzip.compress(pictures["png-20000"])))
(work / "import.svg").write_bytes(pictures["png-20000"])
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
drive() { # script transcript: the peak in MB goes to $work/peak, the run's wall time to $work/seconds
    HOME="$work/home" XDG_CONFIG_HOME= taskset -c 0,1 /usr/bin/time -f '%M %e' -o "$work/time.txt" \
        xvfb-run -a -s "-screen 0 1280x1024x24" "$driver" "$1" "$2" -r >/dev/null 2>&1 || true
    read -r peak_kb seconds < <(tail -n 1 "$work/time.txt")
    echo $((peak_kb / 1024)) > "$work/peak"
    echo "$seconds" > "$work/seconds"
}

printf '%-18s %8s %14s %15s %7s  %s\n' row "peak MB" "held start ms" "held change ms" "run s" verdict
failed=0
report() { # row peak limit start change transcript
    local verdict=ok
    if ! grep -q '^step quit' "$6"; then
        verdict="FAIL (the run did not end: $(grep -m1 -E 'aborted|waited in vain' "$6" || echo unknown))"
    elif [ "$2" -ge "$3" ] || [ "${4:-0}" -ge 2000 ] || [ "${5:-0}" -ge 2000 ]; then
        verdict=OVER
    fi
    [ "$verdict" = ok ] || failed=1
    printf '%-18s %8d %14s %15s %7s  %s\n' "$1" "$2" "${4:--}" "${5:--}" "$(cat "$work/seconds")" "$verdict"
}

# Model 0 (Morvane A100) in the advanced editor, no start-up question; the change goes to the Morvane C195.
for kind in padded clean; do
    cp "$work/$kind.xml" "$work/answer.xml"
    printf '[Default]\nPhoneID=0\nStartupMode=2\n[Services]\nPhone Information Address=http://127.0.0.1:%s/ws/\n' \
        "$port" > "$work/home/.config/vellumo/vellumo.conf"
    # The first gap is the frame's making, before the description can have come; the second runs from the
    # frame shown until the fetch of start-up has ended, the third over the change and its fetch.
    printf '%s\n' person "timelimit 120" "wait frame" ticks "wait enabled info" ticks "phone Morvane C195" \
        "wait enabled info" ticks quit > "$work/script.txt"
    drive "$work/script.txt" "$work/log.txt"
    gaps=($(sed -n 's/^longest tick gap \([0-9]*\) ms$/\1/p' "$work/log.txt"))
    report "phoneinfo-$kind" "$(cat "$work/peak")" 300 "${gaps[1]:-}" "${gaps[2]:-}" "$work/log.txt"
done

printf '[Default]\nPhoneID=0\n' > "$work/home/.config/vellumo/vellumo.conf"
printf '%s\n' "answer 2" "editor 1" "page 1" "import Desktop_background_image $work/big.jpg" title title \
    "dialogpress 5100" "image Desktop_background_image" quit > "$work/script.txt"
drive "$work/script.txt" "$work/log.txt"
report jpeg-8192-scaled "$(cat "$work/peak")" 400 "" "" "$work/log.txt"
grep -q '^image Desktop_background_image -> big' "$work/log.txt" ||
    { echo "the scaled picture was not imported:" >&2; grep -E '^(message|image|import)' "$work/log.txt" >&2; failed=1; }
# The SVG rows: the Morvane F300, whose standby picture the theme's SVG member is. The picture is drawn (or
# refused) once the theme is open; the run waits for its message, or for the control's first frame to have
# been shown by a few steps more.
said() { # transcript: "said" when the refused picture's message names its file and cause
    grep -qE "^message .*Error loading SVG animation: '[^']+' (embeds|would take)" "$1" && echo said || echo silent
}
svg_row() { # row script-steps... : drives them with the address space limited, reports the gap after "ticks"
    local row=$1
    shift
    printf '%s\n' "$@" > "$work/script.txt"
    (ulimit -v 8000000; drive "$work/script.txt" "$work/log.txt")
    local gap
    gap=$(sed -n 's/^longest tick gap \([0-9]*\) ms$/\1/p' "$work/log.txt" | tail -n 1)
    report "$row" "$(cat "$work/peak")" 300 "$gap" "" "$work/log.txt"
    echo "    $(said "$work/log.txt")"
}
printf '[Default]\nPhoneID=40\n' > "$work/home/.config/vellumo/vellumo.conf"
for name in control png-20000 png-65535 jpeg-20000 gif-20000 svg-20000 nested-uses; do
    svg_row "svg-$name" ticks "open $work/svg-$name.thm" title title title ticks quit
done
svg_row svgz-png-20000 ticks "open $work/svgz-png-20000.thm" title title title ticks quit
svg_row svg-import-png-20000 "editor 1" "page 0" ticks "import Standby_image $work/import.svg" title title ticks quit
echo "targets: the phone description under 300 MB and held under 2000 ms; the scaled import under 400 MB;"
echo "         each SVG row under 300 MB and held under 2000 ms (\"said\": the refusal names the file and cause)"
exit "$failed"
