#!/usr/bin/env python3
"""Draws the home-screen icons: an island of sand with a palm on the sea.

Usage: make-icons.py OUTDIR. Writes icon-192.png, icon-512.png and
icon-maskable-512.png (the maskable one keeps the island inside the safe circle).
Plain Python (zlib), so the build needs no image tools.
"""
import math
import struct
import sys
import zlib


def png(path, size, pixels):
    raw = b"".join(b"\0" + bytes(pixels[y * size * 3:(y + 1) * size * 3]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def draw(size, scale):
    sea_top, sea_bottom = (38, 128, 156), (14, 61, 80)
    sand, sand_dark = (242, 214, 150), (214, 176, 110)
    trunk, leaf = (120, 82, 48), (58, 150, 82)
    out = bytearray(size * size * 3)
    for y in range(size):
        for x in range(size):
            u = (x + 0.5) / size - 0.5
            v = (y + 0.5) / size - 0.5
            u, v = u / scale, v / scale
            c = mix(sea_top, sea_bottom, v + 0.5)
            # the island: a wide ellipse, darker towards its shore
            d = math.hypot(u / 0.36, (v - 0.16) / 0.14)
            if d < 1.0:
                c = mix(sand, sand_dark, (d - 0.6) / 0.4)
            elif d < 1.12:
                c = mix((200, 235, 240), c, (d - 1.0) / 0.12)
            # the trunk: a curved band
            ty = v + 0.02
            tx = u + 0.06 * math.sin((ty + 0.3) * 4.0)
            if -0.28 < ty < 0.12 and abs(tx) < 0.028 - 0.01 * (ty + 0.28):
                c = trunk
            # the crown: five leaves around the trunk's top
            lu, lv = u - 0.06 * math.sin(-0.02 * 4.0 + 1.2), v + 0.3
            r, a = math.hypot(lu, lv), math.atan2(lv, lu)
            for k in range(5):
                ang = -math.pi / 2 + (k - 2) * 0.75
                da = math.atan2(math.sin(a - ang), math.cos(a - ang))
                if r < 0.26 and abs(da) < 0.32 * (1.0 - r / 0.26) + 0.02:
                    c = mix(leaf, (34, 110, 60), r / 0.26)
            i = (y * size + x) * 3
            out[i:i + 3] = bytes(int(round(ch)) for ch in c)
    return out


def main():
    outdir = sys.argv[1]
    png(f"{outdir}/icon-192.png", 192, draw(192, 1.0))
    png(f"{outdir}/icon-512.png", 512, draw(512, 1.0))
    png(f"{outdir}/icon-maskable-512.png", 512, draw(512, 0.8))


if __name__ == "__main__":
    main()
