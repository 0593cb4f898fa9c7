#!/usr/bin/env python3
"""Draws the 30 frames of the hold-to-operate ring (content/AB/Templates/UI/OperationProgress/): a faint
track with a blue arc that starts at the top and grows clockwise by 12 degrees a frame, so the last frame
is the full ring. RGBA PNGs; run from the repository root; it overwrites its own files."""

import math
from pathlib import Path

from pngwrite import png

SIZE = 96
SAMPLES = 3
FRAMES = 30
OUTER, INNER = 44, 34
OUT = Path("content/AB/Templates/UI/OperationProgress")

TRACK = (255, 255, 255, 90)
ARC = (2, 158, 244, 255)


def colour(x, y, sweep):
    """The colour at a point of the ring, or None off it."""
    dx, dy = x - SIZE / 2, y - SIZE / 2
    if not INNER * INNER <= dx * dx + dy * dy <= OUTER * OUTER:
        return None
    # Clockwise from the top, with y down.
    angle = math.degrees(math.atan2(dx, -dy)) % 360
    return ARC if angle <= sweep else TRACK


def frame_pixel(sweep):
    def pixel(x, y):
        hits = [colour(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES, sweep)
                for sy in range(SAMPLES) for sx in range(SAMPLES)]
        shown = [c for c in hits if c]
        if not shown:
            return bytes(4)
        alpha = sum(c[3] for c in shown) / len(hits)
        rgb = [round(sum(c[i] * c[3] for c in shown) / sum(c[3] for c in shown)) for i in range(3)]
        return bytes(rgb + [round(alpha)])
    return pixel


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for i in range(FRAMES):
        (OUT / f"circle_{i:02d}.png").write_bytes(png(SIZE, SIZE, frame_pixel((i + 1) * 360 / FRAMES)))
