#!/usr/bin/env python3
"""Draws the page's icon, a tractor on a worked field, as a PNG of the given size.

usage: make_icon.py SIZE OUT.png
"""
import struct
import sys
import zlib

SKY = (0x8c, 0xc8, 0xf0)
FIELD = (0x4e, 0x9a, 0x3c)
FURROW = (0x6b, 0x45, 0x26)
BODY = (0xd8, 0x32, 0x28)
CAB = (0xf2, 0xf2, 0xf2)
TYRE = (0x22, 0x22, 0x22)
HUB = (0xf0, 0xc0, 0x20)


def colour_at(u, v):
    """The colour of the point (u, v), both 0..1 from the top left."""
    def circle(cx, cy, r):
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r

    if circle(0.33, 0.68, 0.07):
        return HUB
    if circle(0.33, 0.68, 0.16):
        return TYRE
    if circle(0.72, 0.74, 0.05):
        return HUB
    if circle(0.72, 0.74, 0.10):
        return TYRE
    if 0.22 <= u <= 0.50 and 0.28 <= v <= 0.52:
        return CAB if (0.27 <= u <= 0.45 and 0.32 <= v <= 0.46) else BODY
    if 0.22 <= u <= 0.84 and 0.50 <= v <= 0.66:
        return BODY
    if v < 0.55:
        return SKY
    return FURROW if int(v * 20) % 2 == 0 else FIELD


def png(size):
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            rows.extend(colour_at((x + 0.5) / size, (y + 0.5) / size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[2], "wb") as out:
        out.write(png(int(sys.argv[1])))


if __name__ == "__main__":
    main()
