#!/usr/bin/env python3
"""Draws Tarnivo's icon, a cartoon car with eyes walking on two legs.

Writes tarnivo-32.png, tarnivo-16.png and tarnivo.ico (both sizes) beside
this script: 16-colour images (4 bits per pixel) whose first palette entry
is transparent. Standard library only; run it again after changing a
drawing and commit the images with it.
"""

import struct
import zlib
from pathlib import Path

# One character per pixel. "." is transparent.
PALETTE = {
    ".": (0, 0, 0),
    "K": (0, 0, 0),  # outline, legs, pupils
    "R": (255, 0, 0),  # body
    "M": (128, 0, 0),  # body shade
    "W": (255, 255, 255),  # eyes, teeth
    "C": (0, 255, 255),  # windscreen
    "T": (0, 128, 128),  # windscreen shade
    "Y": (255, 255, 0),  # headlights
    "S": (192, 192, 192),  # bumper
    "G": (128, 128, 128),  # bumper shade
    "U": (0, 0, 255),  # shoes
    "N": (0, 0, 128),  # shoe soles
}

CAR_32 = [
    "................................",
    "................................",
    ".........KKKKKKKKKKKKKK.........",
    "........KRRRRRRRRRRRRRRK........",
    ".......KRKKKKKKKKKKKKKKRK.......",
    ".......KRKCCCCCCCCCCCCKRK.......",
    ".......KRKCCWWCCCCWWCCKRK.......",
    ".......KRKCWWKKCCWWKKCKRK.......",
    ".......KRKCWWKKCCWWKKCKRK.......",
    ".......KRKCCWWCCCCWWCCKRK.......",
    ".......KRKTTTTTTTTTTTTKRK.......",
    ".......KRKKKKKKKKKKKKKKRK.......",
    "...KKKKKRRRRRRRRRRRRRRRRKKKKK...",
    "..KRRRRRRRRRRRRRRRRRRRRRRRRRRK..",
    "..KRKKKKRRRRRRRRRRRRRRRRKKKKRK..",
    "..KRKYYKRRRRRRRRRRRRRRRRKYYKRK..",
    "..KRKKKKRKRRRRRRRRRRRRKRKKKKRK..",
    "..KRRRRRRRKWWWWWWWWWWKRRRRRRRK..",
    "..KMRRRRRRRKKKKKKKKKKRRRRRRRMK..",
    "..KMMMMMMMMMMMMMMMMMMMMMMMMMMK..",
    "..KSSSSSSSSSSSSSSSSSSSSSSSSSSK..",
    "..KGGGGGGGGGGGGGGGGGGGGGGGGGGK..",
    "...KKKKKKKKKKKKKKKKKKKKKKKKKK...",
    "..........KK.........KK.........",
    "..........KK..........KK........",
    ".........KK............KK.......",
    ".........KK.............KK......",
    "........KK.........KKKKKKKK.....",
    "........KK........KUUUUUUUUK....",
    "......KKKKKKK.....KNNNNNNNNK....",
    ".....KUUUUUUUK.....KKKKKKKK.....",
    ".....KNNNNNNNNK.................",
]

CAR_16 = [
    "................",
    "....KKKKKKKK....",
    "...KCWWCCWWCK...",
    "...KCWKCCWKCK...",
    "...KTTTTTTTTK...",
    ".KKKKKKKKKKKKKK.",
    ".KYRRRRRRRRRRYK.",
    ".KRRKWWWWWWKRRK.",
    ".KMMRKKKKKKRMMK.",
    ".KSSSSSSSSSSSSK.",
    "..KKKKKKKKKKKK..",
    "....KK.....KK...",
    "...KK.....KKKKK.",
    "...KK....KUUUUK.",
    "..KKKKK...KKKK..",
    "..KUUUUK........",
]


def indexed(drawing):
    """The drawing as rows of palette indices, and the palette in order."""
    colours = list(PALETTE)
    size = len(drawing)
    for row in drawing:
        if len(row) != size:
            raise ValueError(f"row {row!r} is not {size} pixels wide")
    return [[colours.index(pixel) for pixel in row] for row in drawing], [PALETTE[c] for c in colours]


def palette16(colours):
    return colours + [(0, 0, 0)] * (16 - len(colours))


def png(drawing):
    rows, colours = indexed(drawing)
    size = len(rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b""
    for row in rows:
        raw += b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2))
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
        + chunk(b"PLTE", b"".join(bytes(c) for c in palette16(colours)))
        + chunk(b"tRNS", b"\0")
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


def icon_image(drawing):
    """One 16-colour image of an .ico file: header, palette, colours, mask."""
    rows, colours = indexed(drawing)
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette16(colours))
    mask_stride = ((size + 31) // 32) * 4
    pixels = mask = b""
    for row in reversed(rows):  # bottom row first
        pixels += bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2)).ljust(((size // 2 + 3) // 4) * 4, b"\0")
        bits = 0
        for x, index in enumerate(row):
            if index == 0:
                bits |= 1 << (mask_stride * 8 - 1 - x)
        mask += bits.to_bytes(mask_stride, "big")
    return header + table + pixels + mask


def ico(drawings):
    images = [icon_image(d) for d in drawings]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    for drawing, image in zip(drawings, images):
        size = len(drawing)
        directory += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def main():
    folder = Path(__file__).resolve().parent
    (folder / "tarnivo-32.png").write_bytes(png(CAR_32))
    (folder / "tarnivo-16.png").write_bytes(png(CAR_16))
    (folder / "tarnivo.ico").write_bytes(ico([CAR_32, CAR_16]))


if __name__ == "__main__":
    main()
