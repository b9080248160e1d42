#!/usr/bin/env python3
"""Writes hostile inputs of up to about 10 MB for the fuzz targets, each built to push its decoder as hard as its
limits allow: XML nested deep or holding millions of elements, pictures as large as the decoders accept,
archives whose headers claim huge members or that inflate to the archive size limit, very long lines and
names. Each input is laid out as its fuzz target takes it (tests/fuzz/*Fuzz.cpp).

    hostile_inputs.py OUT    writes OUT/<target>-<case> and prints "target case path" for each
"""
import base64
import functools
import io
import random
import struct
import sys
import tarfile
import zipfile
import zlib
from pathlib import Path

SIZE = 10 << 20
SIDE = 4096  # the largest square picture the decoders accept: 16 M pixels
NOISE = random.Random(1)


def deep_xml(tag="a", size=SIZE):
    levels = size // (2 * len(tag) + 5)
    return (f"<{tag}>" * levels + f"</{tag}>" * levels).encode()


def wide_xml(root, item, size=SIZE):
    return f"<{root}>{item * (size // len(item))}</{root}>".encode()


def padded_entities(root, holder, refs, size):
    """A document of size bytes whose internal subset declares nested entities (e0 a thousand letters, e1 to e4
    each ten references of the one before), a comment padding it so that the expansion stays within a ratio
    to the bytes parsed, and one attribute made of refs references to e4 (10 MB each once expanded). holder is
    the element that carries the attribute, written as the body of the root with "{refs}" in its place."""
    dtd = '<!ENTITY e0 "' + "A" * 1000 + '">\n'
    dtd += "".join(f'<!ENTITY e{level} "' + f"&e{level - 1};" * 10 + '">\n' for level in range(1, 5))
    head = f'<?xml version="1.0"?>\n<!DOCTYPE {root} [\n{dtd}]>\n'
    tail = f"<{root}>" + holder.replace("{refs}", "&e4;" * refs) + f"</{root}>"
    padding = size - len(head) - len(tail) - len("<!--  -->\n")
    return (head + "<!-- " + "p" * padding + " -->\n" + tail).encode()


# Pictures.

def png(width, height, rows):
    """A PNG of 8-bit RGB or RGBA rows (each without its filter byte)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    colour = 6 if len(rows[0]) == 4 * width else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    # Row by row: a picture of the largest scalable size would be 256 MB at once.
    squeeze = zlib.compressobj(9)
    pixels = b"".join(squeeze.compress(b"\0" + row) for row in rows) + squeeze.flush()
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


@functools.cache
def noisy_png():
    """The largest RGBA picture, its first rows noise so that the file is about 10 MB."""
    row = 4 * SIDE
    noisy = SIZE // row
    return png(SIDE, SIDE, [NOISE.randbytes(row) for _ in range(noisy)] + [bytes(row)] * (SIDE - noisy))


def blank_png():
    """The largest RGB picture, all black: a few tens of kilobytes."""
    return png(SIDE, SIDE, [bytes(3 * SIDE)] * SIDE)


def plain_png(width, height, pixel):
    """A PNG whose every pixel is pixel (3 bytes RGB, 4 bytes RGBA)."""
    return png(width, height, [pixel * width] * height)


def rle8_bmp(width, height):
    """An 8-bit run-length encoded BMP of colour 0: runs of at most 255 pixels, each row ended."""
    row = b"\xff\x00" * (width // 255) + (bytes([width % 255, 0]) if width % 255 else b"") + b"\0\0"
    pixels = row * (height - 1) + row[:-2] + b"\0\1"
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(pixels), 0, 0, 256, 0)
    palette = b"".join(bytes([i, i, i, 0]) for i in range(256))
    start = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", start + len(pixels), 0, 0, start) + info + palette + pixels


def tiff(width, height, samples, rows_per_strip=64):
    """A little-endian TIFF of 8-bit grey (samples 1) or RGB (samples 3) pixels, all mid-grey, in strips
    compressed with deflate."""
    strips = (height + rows_per_strip - 1) // rows_per_strip
    strip = zlib.compress(bytes([128]) * (width * samples * rows_per_strip), 9)
    last = zlib.compress(bytes([128]) * (width * samples * (height - (strips - 1) * rows_per_strip)), 9)
    data = strip * (strips - 1) + last
    at = 8 + len(data)
    offsets = struct.pack(f"<{strips}I", *[8 + i * len(strip) for i in range(strips)])
    counts = struct.pack(f"<{strips}I", *([len(strip)] * (strips - 1) + [len(last)]))
    bits = struct.pack("<3H", 8, 8, 8)
    arrays = offsets + counts + bits
    short = lambda tag, value: struct.pack("<HHIHH", tag, 3, 1, value, 0)
    long_ = lambda tag, count, value: struct.pack("<HHII", tag, 4, count, value)
    entries = [long_(256, 1, width), long_(257, 1, height),
               short(258, 8) if samples == 1 else struct.pack("<HHII", 258, 3, 3, at + 8 * strips),
               short(259, 8), short(262, 1 if samples == 1 else 2),
               long_(273, strips, at) if strips > 1 else long_(273, 1, 8), short(277, samples),
               long_(278, 1, rows_per_strip),
               long_(279, strips, at + 4 * strips) if strips > 1 else long_(279, 1, len(last)), short(284, 1)]
    directory = struct.pack("<H", len(entries)) + b"".join(entries) + struct.pack("<I", 0)
    return b"II*\0" + struct.pack("<I", at + len(arrays)) + data + arrays + directory


def short_bmp():
    """A 24-bit BMP whose header claims the largest picture, with only 10 MB of its pixels."""
    info = struct.pack("<IiiHHIIiiII", 40, SIDE, SIDE, 1, 24, 0, 3 * SIDE * SIDE, 0, 0, 0, 0)
    pixels = NOISE.randbytes(SIZE)
    return b"BM" + struct.pack("<IHHI", 54 + 3 * SIDE * SIDE, 0, 0, 54) + info + pixels


def jpeg_segment(marker, data):
    return bytes([0xFF, marker]) + struct.pack(">H", len(data) + 2) + data


def jpeg_bits(bits):
    """Entropy-coded data of the bits (a string of 0 and 1): padded with ones, every FF byte stuffed."""
    bits += "1" * (-len(bits) % 8)
    data = bytearray()
    for at in range(0, len(bits), 8):
        data.append(int(bits[at:at + 8], 2))
        if data[-1] == 0xFF:
            data.append(0)
    return bytes(data)


def jpeg_table(table, symbol):
    """A Huffman table (0x00 the DC table, 0x10 the AC table) of one symbol, coded as the bit 0."""
    return jpeg_segment(0xC4, bytes([table, 1] + [0] * 15 + [symbol]))


def jpeg_scan(first, last, high, low, bits, component=1):
    """A scan of one component (the grey one by default) over coefficients first to last, at the bit positions
    given."""
    return jpeg_segment(0xDA, bytes([1, component, 0x00, first, last, high << 4 | low])) + jpeg_bits(bits)


def jpeg_header(frame, width, height):
    """Quantisation table and frame header of a grey picture, without the start of image."""
    return (jpeg_segment(0xDB, bytes([0] + [1] * 64)) +
            jpeg_segment(frame, struct.pack(">BHHB", 8, height, width, 1) + bytes([1, 0x11, 0])))


def jpeg_baseline(width, height, blocks):
    """A baseline grey JPEG whose scan holds the first blocks (every coefficient zero), the rest cut off."""
    return (jpeg_header(0xC0, width, height) + jpeg_table(0x00, 0x00) + jpeg_table(0x10, 0x00) +
            jpeg_scan(0, 63, 0, 0, "00" * blocks) + b"\xff\xd9")


def jpeg_size_bomb(width=20000, height=20000):
    """FF 00 after the start, which a reader taking it for a marker reads as a 4-byte segment, and so a frame
    header of 16 x 16 inside the application segment that follows; libjpeg skips the stuffing and the whole
    segment and finds the real frame header after the padding."""
    hidden = jpeg_segment(0xC0, struct.pack(">BHHB", 8, 16, 16, 1) + bytes([1, 0x11, 0]))[2:]
    start = b"\xff\xd8\xff\x00\x00\x04\xff\xe1\xff\xc0" + hidden
    return start + bytes(0xFFC0 + 8 - len(start)) + jpeg_baseline(width, height, 64)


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


def jpeg_scan_bomb(scans, side=SIDE):
    """A progressive grey JPEG of the largest size, its last scan (AC refinement) repeated until the file
    holds that many scans: every coefficient zero, each AC scan runs of 16384 empty blocks."""
    blocks = (side // 8) ** 2
    runs = "0" + "0" * 14  # EOB run of 2^14 blocks
    ac = runs * (blocks // 16384)
    return (b"\xff\xd8" + jpeg_header(0xC2, side, side) + jpeg_table(0x00, 0x00) +
            jpeg_scan(0, 0, 0, 0, "0" * blocks) + jpeg_table(0x10, 0xE0) + jpeg_scan(1, 63, 0, 1, ac) +
            jpeg_scan(1, 63, 1, 0, ac) * (scans - 2) + b"\xff\xd9")


def jpeg_progressive_cmyk(side=SIDE):
    """A progressive CMYK JPEG (Adobe's marker, four full-size components) of side x side, every coefficient
    zero: a DC scan and an AC scan of EOB runs for each component. Small as a file, but the decoder keeps all
    the coefficients of a progressive picture, 8 bytes a pixel here."""
    blocks = (side // 8) ** 2
    frame = struct.pack(">BHHB", 8, side, side, 4) + b"".join(bytes([c, 0x11, 0]) for c in range(1, 5))
    adobe = jpeg_segment(0xEE, b"Adobe" + struct.pack(">HHHB", 100, 0, 0, 0))
    runs = "0" + "0" * 14  # EOB run of 2^14 blocks
    ac = runs * (blocks // 16384)  # a side that is a multiple of 1024
    return (b"\xff\xd8" + adobe + jpeg_segment(0xDB, bytes([0] + [1] * 64)) + jpeg_segment(0xC2, frame) +
            jpeg_table(0x00, 0x00) + b"".join(jpeg_scan(0, 0, 0, 0, "0" * blocks, c) for c in range(1, 5)) +
            jpeg_table(0x10, 0xE0) + b"".join(jpeg_scan(1, 63, 0, 0, ac, c) for c in range(1, 5)) + b"\xff\xd9")


def lzw_fill(pixels):
    """GIF image data of pixels of colour 0 in 8-bit codes: runs one pixel longer each time, the table
    cleared long before its codes need more than 9 bits."""
    codes = []
    done = 0
    while done < pixels:
        codes += [256, 0]  # clear, then one pixel
        done += 1
        run = 2
        while run <= 200 and done + run <= pixels:
            codes.append(256 + run)  # the code the decoder made last: the run before, one pixel longer
            done += run
            run += 1
    codes.append(257)
    data = bytearray()
    bits = count = 0
    for code in codes:
        bits |= code << count
        count += 9
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return b"\x08" + blocks + b"\0"


def gif(width, height, frames):
    screen = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff"
    return screen + b"".join(frames) + b";"


def gif_frame(width, height, data, delay=10):
    control = b"!\xf9\x04\x00" + struct.pack("<H", delay) + b"\0\0"
    return control + b"," + struct.pack("<HHHHB", 0, 0, width, height, 0) + data


def gif_large_canvas(width):
    """A canvas width wide and 4096 high and full 4096 x 4096 frames: at 4096 the most the frame source
    composes, wider a canvas it refuses."""
    frame = gif_frame(SIDE, SIDE, lzw_fill(SIDE * SIDE))
    return gif(width, SIDE, [frame] * (SIZE // len(frame)))


def gif_many_frames():
    frame = gif_frame(1, 1, b"\x02\x02\x44\x01\0")
    return gif(SIDE, SIDE, [frame] * (SIZE // len(frame)))


# SVG pictures, each laid out as the SVG target takes it: a first byte of 0, then the document.

SVG_HEAD = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="176" '
            'height="220" viewBox="0 0 176 220">')


def data_href(media_type, data):
    return f"data:{media_type};base64,{base64.b64encode(data).decode()}"


def svg(body, head=SVG_HEAD):
    return (head + body + "</svg>").encode()


def png_declaring(width, height):
    """A PNG whose header declares the size, with no pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + \
        chunk(b"IEND", b"")


def svg_showing(media_type, data):
    """A green screen with the picture over it."""
    return svg(f'<rect width="176" height="220" fill="#3a6"/><image width="176" height="220" '
               f'xlink:href="{data_href(media_type, data)}"/>')


def svg_control():
    return svg('<rect width="176" height="220" fill="#3a6"/><circle cx="88" cy="110" r="60" fill="#fc3"/>')


def svg_nested_uses(fan=10, levels=9):
    """fan uses of the level below on each level: fan ** levels squares."""
    body = '<defs><rect id="u0" width="4" height="4" fill="#a33"/>'
    for level in range(1, levels + 1):
        body += f'<g id="u{level}">' + f'<use xlink:href="#u{level - 1}" x="1"/>' * fan + "</g>"
    return svg(body + f'</defs><use xlink:href="#u{levels}"/>')


def svg_pattern_scaled():
    """A pattern whose tile a transform scales to 20000 x 20000 pixels."""
    return svg('<defs><pattern id="p" width="10" height="10" patternUnits="userSpaceOnUse"><rect width="10" '
               'height="10"/></pattern></defs><g transform="scale(2000)"><rect width="1" height="1" '
               'fill="url(#p)"/></g>')


def svg_convolution(order=21):
    """A convolution kernel larger than librsvg takes without stopping the program."""
    kernel = " ".join(["1"] * (order * order))
    return svg(f'<filter id="f"><feConvolveMatrix order="{order}" kernelMatrix="{kernel}"/></filter>'
               '<rect width="176" height="220" filter="url(#f)"/>')


def svg_turbulence(octaves=1000000):
    return svg(f'<filter id="f"><feTurbulence baseFrequency="0.1" numOctaves="{octaves}"/></filter>'
               '<rect width="176" height="220" filter="url(#f)"/>')


def svg_text_run(characters):
    """One run of text, whose layout takes time that grows with the square of its length."""
    return svg('<text y="100" font-size="10">' + "abcdefghij" * (characters // 10) + "</text>")


def svg_inside_svg(width, height):
    """An SVG picture that declares the size, shown inside the document."""
    inner = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
             '<rect width="10" height="10"/></svg>').encode()
    return svg_showing("image/svg+xml", inner)


def svg_unsized(side):
    """An SVG picture of neither size nor view box, shown inside the document: drawn as large as its square."""
    inner = f'<svg xmlns="http://www.w3.org/2000/svg"><rect width="{side}" height="{side}"/></svg>'.encode()
    return svg_showing("image/svg+xml", inner)


def png_texts(chunks, inflated=7_900_000):
    """A small PNG whose compressed text chunks, before its pixels, each inflate to inflated bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    picture = plain_png(176, 220, bytes([70, 130, 200]))
    text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(b"a" * inflated, 9))
    return picture[:33] + text * chunks + picture[33:]


def svg_css_rules(rules=10000, elements=30000):
    """A style sheet of a rule for each of many classes, matched to every element."""
    return svg("<style>" + "".join(f".x{i} g{{fill:red}}" for i in range(rules)) + "</style>" + "<g/>" * elements)


def svg_css_descendants(rules=500, chains=100, depth=250):
    """Descendant selectors that look through every ancestor of elements nested deep."""
    return svg("<style>" + "x g{fill:red}" * rules + "</style>" + ("<g>" * depth + "</g>" * depth) * chains)


def svg_css_siblings(children=50000):
    """Selectors that count or look through the siblings of every child of one element."""
    return svg("<style>g:nth-child(2n+1){fill:red} x ~ g{fill:red}</style><g>" + "<g/>" * children + "</g>")


def svg_font_families(families=60000):
    """A text in a list of many font families, which are compared pair by pair as its font is chosen."""
    return svg('<text y="10" font-family="' + ",".join(f"f{i}" for i in range(families)) + '">a</text>')


def svg_id_repeated(times=40000):
    """An id on many elements, each used as often: drawn once each, as the first of them is the one named."""
    return svg("<defs>" + '<rect id="a" width="1" height="1"/>' * times + "</defs>" + '<use xlink:href="#a"/>' * times)


def svg_dashes(lines=3, length=100000, dash=0.002):
    """Long lines of dashes shorter than a pixel: few segments, and as many dashes as their length makes."""
    return svg("".join(f'<path d="M0 {10 * i}H{length}" stroke="#000" stroke-dasharray="{dash}"/>'
                       for i in range(lines)))


def svg_picture_uses(uses, side=4096, drawn=None):
    """A plain side x side PNG of a definition drawn by many uses, each at the size drawn (default: its own)."""
    drawn = drawn or side
    return svg(f'<defs><image id="i" width="{drawn}" height="{drawn}" xlink:href="'
               f'{data_href("image/png", plain_png(side, side, bytes([70, 130, 200])))}"/></defs>' +
               '<use xlink:href="#i"/>' * uses)


def svg_drawing_uses(uses, side=4000):
    """An embedded side x side SVG picture of a definition drawn by many uses."""
    inner = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}"><rect width="{side}" '
             f'height="{side}" fill="#36a"/><circle cx="{side // 2}" cy="{side // 2}" r="{side // 3}"/></svg>')
    return svg(f'<defs><image id="i" width="176" height="220" xlink:href="'
               f'{data_href("image/svg+xml", inner.encode())}"/></defs>' + '<use xlink:href="#i"/>' * uses)


def svg_gradient_stops(stops, rects=1):
    """One linear gradient of many stops filling rects."""
    body = '<defs><linearGradient id="g">' + "".join(
        f'<stop offset="{i / stops:.5f}" stop-color="#{i % 4096:03x}"/>' for i in range(stops))
    return svg(body + "</linearGradient></defs>" +
               '<rect width="176" height="220" fill="url(#g)"/>' * rects)


def svgz_inflating(size=1 << 30):
    """A compressed SVG picture that inflates to size bytes: a comment as long as it takes."""
    head = svg_control()[:-6] + b"<!--"
    tail = b"--></svg>"
    squeeze = zlib.compressobj(9, zlib.DEFLATED, 31)  # gzip
    out = [squeeze.compress(head)]
    block = b" " * (1 << 20)
    left = size - len(head) - len(tail)
    while left > 0:
        out.append(squeeze.compress(block[:min(left, len(block))]))
        left -= len(block)
    out.append(squeeze.compress(tail))
    out.append(squeeze.flush())
    return b"".join(out)


def svg_many_elements(size=SIZE):
    item = b"<g/>"
    return svg("", SVG_HEAD)[:-6] + item * ((size - 300) // len(item)) + b"</svg>"


# Archives.

def tar_header(name, size):
    info = tarfile.TarInfo(name)
    info.size = size
    return info.tobuf(format=tarfile.USTAR_FORMAT)


def tar_bytes(members):
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode="w", format=tarfile.USTAR_FORMAT) as archive:
        for name, data in members:
            info = tarfile.TarInfo(name)
            info.size = len(data)
            archive.addfile(info, io.BytesIO(data))
    return out.getvalue()


def tar_huge_member():
    return tar_header("huge.bin", 0o77777777777) + NOISE.randbytes(SIZE)


def tar_many_members():
    return b"".join(tar_header(f"m{i}", 0) for i in range(SIZE // 512 - 1)) + bytes(512)


def zip_bytes(members):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for name, data, method in members:
            archive.writestr(name, data, compress_type=method, compresslevel=9)
    return out.getvalue()


def zip_bomb(total=256 << 20):
    """Members that inflate to just under total bytes: by default 256 MiB, over the default archive size limit
    (128 MiB); at that limit, as much as such an archive may hold."""
    return zip_bytes([("zeros.bin", bytes(total - (16 << 20)), zipfile.ZIP_DEFLATED),
                      ("noise.bin", NOISE.randbytes(SIZE - (256 << 10)), zipfile.ZIP_STORED)])


def zip_many_members():
    """As many members as the archive can count without its 64-bit records (which the reader refuses)."""
    return zip_bytes([(f"{i:020d}", b"x" * 44, zipfile.ZIP_STORED) for i in range(65534)])


CAB_BLOCK = 0x8000


def cab(files, blocks, data_start, compression):
    data = b"".join(blocks)
    header = b"MSCF" + struct.pack("<IIIIIBBHHHHH", 0, data_start + len(data), 0, 44, 0, 3, 1, 1, len(files), 0,
                                   2977, 0)
    folder = struct.pack("<IHH", data_start, len(blocks), compression)
    table = b"".join(struct.pack("<IIHHHH", size, 0, 0, 0, 0, 0x20) + name + b"\0" for name, size in files)
    front = header + folder + table
    return front + bytes(data_start - len(front)) + data


def cab_bomb(total=256 << 20):
    """MSZIP blocks of zeros up to total bytes, behind 10 MB of padding: by default 256 MiB, over the default
    archive size limit (128 MiB); at that limit, as much as such an archive may hold."""
    squeeze = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = b"CK" + squeeze.compress(bytes(CAB_BLOCK)) + squeeze.flush()
    count = total // CAB_BLOCK - 1
    block = struct.pack("<IHH", 0, len(packed), CAB_BLOCK) + packed
    return cab([(b"zeros.bin", count * CAB_BLOCK)], [block] * count, SIZE - count * len(block), 1)


def cab_huge_members():
    """65535 files that claim 4 GiB each: a file table of 10 MB."""
    name = b"n" * 140
    return cab([(name, 0xFFFFFFFF)] * 65535, [], 65535 * (16 + len(name) + 1) + 52, 0)


def cab_archive(members):
    """A cabinet of one folder holding the (name, bytes) members, in MSZIP blocks each compressed on its own."""
    data = b"".join(content for _, content in members)
    blocks = []
    for at in range(0, len(data), CAB_BLOCK):
        plain = data[at:at + CAB_BLOCK]
        squeeze = zlib.compressobj(9, zlib.DEFLATED, -15)
        packed = b"CK" + squeeze.compress(plain) + squeeze.flush()
        blocks.append(struct.pack("<IHH", 0, len(packed), len(plain)) + packed)
    table = b""
    offset = 0
    for name, content in members:
        table += struct.pack("<IIHHHH", len(content), offset, 0, 0, 0, 0x20) + name.encode() + b"\0"
        offset += len(content)
    data_start = 36 + 8 + len(table)
    packed = b"".join(blocks)
    header = b"MSCF" + struct.pack("<IIIIIBBHHHHH", 0, data_start + len(packed), 0, 44, 0, 3, 1, 1, len(members), 0,
                                   2977, 0)
    return header + struct.pack("<IHH", data_start, len(blocks), 1) + table + packed


def cab_theme(pictures):
    """A ".cab" theme whose provisioning document installs, for each (tag, member name), that member as the
    picture of the image property of the tag; pictures is a list of (tag, name, bytes), a name given again
    with no bytes standing for the same member."""
    installs = "".join(
        f'<characteristic type="vl_{tag}.png"><characteristic type="Extract">'
        f'<parm name="Source" value="{name}"/></characteristic></characteristic>' for tag, name, _ in pictures)
    setup = ('<wap-provisioningdoc><characteristic type="FileOperation"><characteristic type="%InstallDir%">' +
             installs + "</characteristic></characteristic></wap-provisioningdoc>")
    return cab_archive([("_setup.xml", setup.encode())] +
                       [(name, content) for _, name, content in pictures if content is not None])


# The image tags of the ".cab" phone model that its style pictures serve.
CAB_STYLE_TAGS = ["TaskBarThemeImage", "SoftKeyBarThemeImage", "SoftKeyBarThemeHighlight", "MenuSelectorThemeImage"]


def cab_cmyk_theme(count):
    """A ".cab" theme of count progressive CMYK style pictures of the largest size, each its own member."""
    return cab_theme([(tag, f"picture{i}.jpg", jpeg_progressive_cmyk())
                      for i, tag in enumerate(CAB_STYLE_TAGS[:count])])


# Sessions and themes.

def obex_reads(packet):
    """A packet as the serial port returns it: reads of at most 6499 bytes, each after its count."""
    return b"".join(struct.pack(">H", len(packet[i:i + 6499])) + packet[i:i + 6499]
                    for i in range(0, len(packet), 6499))


def obex_packet(code, headers=b""):
    return obex_reads(bytes([code]) + struct.pack(">H", 3 + len(headers)) + headers)


def obex_object(data):
    """An object sent in Body headers of Continue replies, then a Success with an empty End of Body."""
    pieces = [data[i:i + 65000] for i in range(0, len(data), 65000)]
    return b"".join(obex_packet(0x90, b"\x48" + struct.pack(">H", 3 + len(p)) + p) for p in pieces) + \
        obex_packet(0xA0, b"\x49\x00\x03")


def obex_session(listing, file=b""):
    connected = obex_packet(0xA0, b"\x10\x00\xff\xff")
    return obex_reads(b"OK\r\n") + connected + obex_packet(0xA0) * 2 + obex_object(listing) + obex_object(file)


def s60_nine_slice():
    """A ".tdf" theme whose framed skin element shows the largest picture, cut into nine bitmaps and masks
    (each element named so takes about as long again)."""
    description = '<Morvane_theme><S60_2_6_qsn_fr_list Source="picture.png"/></Morvane_theme>'
    return b"\xc0" + tar_bytes([("Theme.xml", description.encode()), ("picture.png", noisy_png())])


# Other formats.

def mbm_largest(count=15):
    """Multi-bitmap entries, each a 24-bit bitmap of the largest size in 512 KiB of runs. The pixels of a file's
    bitmaps together are bounded by its size: four such bitmaps fit a file of 10 MB, fifteen do not."""
    runs = b"\x7f\x40\x80\xc0" * (SIDE * SIDE // 128)
    bitmap = struct.pack("<10I", 40 + len(runs), 40, SIDE, SIDE, 0, 0, 24, 1, 0, 4) + runs
    table_at = 20 + count * len(bitmap)
    table = struct.pack("<I", count) + b"".join(struct.pack("<I", 20 + i * len(bitmap)) for i in range(count))
    file = struct.pack("<5I", 0x10000037, 0x10000042, 0, 0x47396439, table_at) + bitmap * count + table
    return bytes([count]) + file + bytes(SIZE - len(file))


def many_swatches():
    name = "#00FF80\0".encode("utf-16-be")
    colour = struct.pack(">HIH", 1, 36, 8) + name + b"RGB " + struct.pack(">fffH", 0, 1, 0.5, 2)
    header = b"ASEF" + struct.pack(">HHIHIH", 1, 0, 0xFFFFFFFF, 0xC001, 0, 0)
    return header + colour * (SIZE // len(colour))


def style_picture_bomb():
    """A style set whose description names one blank picture of the largest size, again and again."""
    image = '<image src="blank.png"><element tag="Title_image"/></image>'
    description = wide_xml("morvane_scalable_theme", image)
    return tar_bytes([("style.xml", description), ("blank.png", blank_png())])


def cases():
    """(target, case, bytes-maker), in the order scripts/fuzz.sh runs the targets."""
    theme_item = '<color name="ColorBack" value="#000000"/>'
    return [
        ("tar", "huge-member", tar_huge_member),
        ("tar", "many-members", tar_many_members),
        ("zip", "bomb-256MB", zip_bomb),
        ("zip", "bomb-128MB", functools.partial(zip_bomb, 128 << 20)),
        ("zip", "65534-members", zip_many_members),
        ("gif", "canvas-8192x4096", lambda: gif_large_canvas(2 * SIDE)),
        ("gif", "canvas-4096x4096", lambda: gif_large_canvas(SIDE)),
        ("gif", "many-frames", gif_many_frames),
        ("picture", "png-4096x4096", noisy_png),
        ("picture", "bmp-short-data", short_bmp),
        ("picture", "jpeg-size-bomb", jpeg_size_bomb),
        ("picture", "jpeg-100-scans", functools.partial(jpeg_scan_bomb, 100)),
        ("picture", "jpeg-2000-scans", functools.partial(jpeg_scan_bomb, 2000)),
        # The largest pictures an import scales down, which the target decodes at half their size.
        ("picture", "png-8192x8192-rgba", lambda: plain_png(2 * SIDE, 2 * SIDE, bytes([70, 130, 200, 255]))),
        ("picture", "tiff-8192x8192-grey", lambda: tiff(2 * SIDE, 2 * SIDE, 1)),
        ("picture", "jpeg-8192x8192-progressive", lambda: jpeg_scan_bomb(2, 2 * SIDE)),
        ("mbm", "rle-4096x4096", mbm_largest),
        ("mbm", "rle-4-bitmaps", functools.partial(mbm_largest, 4)),
        ("swatches", "many-colours", many_swatches),
        ("styleset", "picture-bomb", style_picture_bomb),
        ("icons", "many-icons", lambda: b"</icon>" * (SIZE // 7)),
        ("icons", "long-path", lambda: b"<icon><id>a</id><data>" + b"p" * SIZE + b"</data></icon>"),
        ("theme", "description-deep", lambda: b"\x00" + deep_xml()),
        ("theme", "description-wide", lambda: b"\x00" + wide_xml("theme", '<e a="1"/>')),
        ("cab", "bomb-256MB", cab_bomb),
        ("cab", "bomb-128MB", functools.partial(cab_bomb, 128 << 20)),
        ("cab", "huge-members", cab_huge_members),
        ("cabtheme", "provisioning-deep", lambda: b"\x00" + deep_xml("characteristic")),
        ("cabtheme", "bomb-256MB", lambda: b"\x80" + cab_bomb()),
        ("cabtheme", "cmyk-progressive-1", lambda: b"\x80" + cab_cmyk_theme(1)),
        ("cabtheme", "cmyk-progressive-4", lambda: b"\x80" + cab_cmyk_theme(4)),
        ("hme", "colours-wide", lambda: b"\x02" + wide_xml("colorscheme", theme_item)),
        ("hme", "bomb-256MB", lambda: b"\x00" + cab_bomb()),
        ("obex", "listing-deep", lambda: obex_session(deep_xml("folder-listing"))),
        ("obex", "listing-padded-entities", lambda: obex_session(padded_entities(
            "folder-listing", '<file name="{refs}"/>', 30, (4 << 20) - 64))),
        # A listing just within the reader's 4 MB, then a file of 6 MB.
        ("obex", "wide-listing-file", lambda: obex_session(
            wide_xml("folder-listing", '<file name="a.jpg"/>', (4 << 20) - 64), NOISE.randbytes(6 << 20))),
        ("phoneinfo", "deep", lambda: deep_xml("phone")),
        ("phoneinfo", "wide", lambda: wide_xml("phone", '<techSpecs href="x"/>')),
        ("phoneinfo", "picture-4096x4096", lambda: b"<phone/>\0" + noisy_png()),
        ("phoneinfo", "padded-entities", lambda: padded_entities(
            "phone", '<shortDescription a="{refs}">x</shortDescription>', 10, 1044711)),
        ("feed", "amp-runs", lambda: b"<rss><channel><item><description>" + b"&amp;" * (SIZE // 5) +
         b"</description></item></channel></rss>"),
        ("feed", "deep", lambda: deep_xml("rss")),
        ("feed", "padded-entities", lambda: padded_entities(
            "rss", '<channel><item><guid isPermaLink="{refs}">g</guid></item></channel>', 20, 2 << 20)),
        ("feed", "many-items", lambda: b"<rss>" + wide_xml("channel", "<item><title>x</title></item>") + b"</rss>"),
        ("httpheader", "long-line", lambda: b"HTTP/1.1 302 Found\r\nLocation: " + b"a" * SIZE + b"\r\n\r\n"),
        ("httpheader", "many-lines", lambda: b"x\n" * (SIZE // 2)),
        ("online", "list-wide", lambda: b"\x00" + wide_xml("theme-list", '<theme-ref name="a" uri="b"/>')),
        ("online", "details-deep", lambda: b"\x03" + deep_xml("theme")),
        ("online", "list-padded-entities", lambda: b"\x00" + padded_entities(
            "theme-list", '<theme-ref name="{refs}" uri="u"/>', 10, 1 << 20)),
        ("filecache", "long-name", lambda: b"https://127.0.0.1/" + b"a" * SIZE),
        ("filecache", "long-image-name", lambda: b"https://127.0.0.1/download?f=IMG%2F" + b"a" * SIZE),
        ("s60", "description-deep", lambda: b"\x00" + deep_xml("Morvane_theme")),
        ("s60", "padded-entities", lambda: b"\x00" + padded_entities(
            "Morvane_theme", '<Cursor Color="{refs}"/>', 30, 3670000)),
        ("s60", "nine-slice-picture", s60_nine_slice),
        ("svg", "png-20000x20000", lambda: b"\0" + svg_showing("image/png", png_declaring(20000, 20000))),
        ("svg", "png-65535x65535", lambda: b"\0" + svg_showing("image/png", png_declaring(65535, 65535))),
        ("svg", "gif-screen-20000", lambda: b"\0" + svg_showing("image/gif", gif(20000, 20000, [gif_frame(
            1, 1, b"\x02\x02\x44\x01\0")]))),
        ("svg", "svg-20000x20000", lambda: b"\0" + svg_inside_svg(20000, 20000)),
        ("svg", "png-4096x4096", lambda: b"\0" + svg_showing("image/png", noisy_png())),
        ("svg", "nested-uses", lambda: b"\0" + svg_nested_uses()),
        ("svg", "pattern-scaled", lambda: b"\0" + svg_pattern_scaled()),
        ("svg", "text-run-100000", lambda: b"\0" + svg_text_run(100000)),
        ("svg", "many-elements", lambda: b"\0" + svg_many_elements()),
        ("svg", "dashes-0.002", lambda: b"\0" + svg_dashes()),
        ("svg", "picture-uses-13000", lambda: b"\0" + svg_picture_uses(13000, side=3000)),
        ("svg", "stops-30000", lambda: b"\0" + svg_gradient_stops(30000, 30000)),
        ("svg", "svgz-inflating-1gib", lambda: b"\1" + svgz_inflating()),
    ]


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for target, case, make in cases():
        path = out / f"{target}-{case}"
        path.write_bytes(make())
        print(target, case, path)


if __name__ == "__main__":
    main()
