#!/usr/bin/env python3
"""Draws the picture of the small emote a role shows over its head (content/AB/Animation/小表情/): a white
thought balloon with three dots and a small tail, as an RGBA PNG. Run from the repository root; it
overwrites its own file."""

from pathlib import Path

from pngwrite import png

SIZE = 96
SAMPLES = 3
OUT = Path("content/AB/Animation/小表情/puppet2d.png")

INK = (60, 60, 80)
PAPER = (250, 250, 245)


def inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def layers(x, y):
    """The colour at a point, or None outside the picture: an outlined balloon over two tail bubbles."""
    balloon = (48, 40, 40, 30)
    tail = [(30, 78, 7, 6), (20, 89, 4, 4)]
    for cx, cy, rx, ry in [balloon] + tail:
        if inside_ellipse(x, y, cx, cy, rx, ry):
            if not inside_ellipse(x, y, cx, cy, rx - 3, ry - 3):
                return INK
            if (cx, cy) == balloon[:2] and any(inside_ellipse(x, y, 48 + dx, 40, 5, 5) for dx in (-16, 0, 16)):
                return INK
            return PAPER
    return None


def pixel(x, y):
    hits = [layers(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
            for sy in range(SAMPLES) for sx in range(SAMPLES)]
    shown = [c for c in hits if c]
    if not shown:
        return bytes(4)
    rgb = [round(sum(c[i] for c in shown) / len(shown)) for i in range(3)]
    return bytes(rgb + [round(255 * len(shown) / len(hits))])


if __name__ == "__main__":
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png(SIZE, SIZE, pixel))
