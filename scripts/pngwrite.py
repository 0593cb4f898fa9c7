"""RGBA or RGB PNG files for the sample pictures, written with zlib alone (no imaging library needed)."""

import struct
import zlib


def png(width, height, pixel, alpha=True, filter_mode=None):
    """The bytes of a width x height PNG; pixel(x, y) gives four byte values (three without alpha), y down
    from the top. filter_mode "Point" is the picture's import setting for pixel art: the game samples it
    without smoothing, so every pixel stays a sharp square however large it is drawn."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    settings = chunk(b"tEXt", b"filterMode\0" + filter_mode.encode("latin-1")) if filter_mode else b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + settings + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))
