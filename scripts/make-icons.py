#!/usr/bin/env python3
"""Draws the pictures of the interactive icons (door signs, role and object markers, name signs) as small RGBA PNGs
under content/AB/Templates/UI/Interactive/. Run from the repository root; it overwrites its own files."""

import math
import sys
from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Templates/UI/Interactive")
SIZE = 64


def coverage(inside, x, y, samples=4):
    """Share of a pixel's sub-samples inside the shape, for smooth edges."""
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            if inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def shape(inside, rgb, border_inside=None, border_rgb=(255, 255, 255)):
    def pixel(x, y):
        a = coverage(inside, x, y)
        colour = rgb
        if border_inside is not None and a > 0 and coverage(border_inside, x, y) < 1:
            colour = border_rgb
        return bytes((*colour, round(255 * a)))
    return pixel


def rounded_rect(margin, radius):
    lo, hi = margin, SIZE - margin

    def inside(x, y):
        cx = min(max(x, lo + radius), hi - radius)
        cy = min(max(y, lo + radius), hi - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and lo <= x <= hi and lo <= y <= hi
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def arrow(x, y):
    # Points toward smaller x; the door icon mirrors it for doors on the other side.
    head = x >= 10 and x <= 34 and abs(y - 32) <= (x - 10)
    shaft = 30 <= x <= 54 and 24 <= y <= 40
    return head or shaft


def diamond(x, y):
    return abs(x - 32) + abs(y - 32) <= 22


def marker(x, y):
    # A round head over a pointing tip, as a map pin.
    return circle(32, 24, 18)(x, y) or (y >= 24 and abs(x - 32) <= (58 - y) * 0.55 and y <= 58)


NORMAL = (56, 92, 140)
MAIN_LINE = (214, 150, 30)


def lighter(rgb, amount=60):
    return tuple(min(255, c + amount) for c in rgb)


PICTURES = {
    "门牌.png": shape(rounded_rect(4, 12), NORMAL, rounded_rect(7, 10)),
    "门牌_选中.png": shape(rounded_rect(2, 12), lighter(NORMAL), rounded_rect(6, 10)),
    "门牌_主线.png": shape(rounded_rect(4, 12), MAIN_LINE, rounded_rect(7, 10)),
    "门牌_主线选中.png": shape(rounded_rect(2, 12), lighter(MAIN_LINE), rounded_rect(6, 10)),
    "门箭头.png": shape(arrow, (255, 255, 255)),
    "角色.png": shape(marker, NORMAL, lambda x, y: circle(32, 24, 15)(x, y) or (y > 24 and marker(x, y))),
    "角色_主线.png": shape(marker, MAIN_LINE, lambda x, y: circle(32, 24, 15)(x, y) or (y > 24 and marker(x, y))),
    "物件.png": shape(diamond, NORMAL, lambda x, y: abs(x - 32) + abs(y - 32) <= 18),
    "物件_主线.png": shape(diamond, MAIN_LINE, lambda x, y: abs(x - 32) + abs(y - 32) <= 18),
    "标牌底.png": shape(rounded_rect(2, 14), (30, 30, 36)),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, pixel in PICTURES.items():
        (OUT / name).write_bytes(png(SIZE, SIZE, pixel))
    print(f"{len(PICTURES)} pictures in {OUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
