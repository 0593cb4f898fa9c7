#!/usr/bin/env python3
"""Draws the title menu's background under content/AB/Templates/UI/texture/: a dusk sky over a row of
rooftops with a few lit windows, at a small size the panel stretches over the screen. Run from the
repository root; it writes the same bytes on every run."""

from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Templates/UI/texture")
WIDTH, HEIGHT = 320, 180

# Roof line: (left x, right x, top y) of each house, left to right.
HOUSES = [(0, 38, 118), (38, 70, 104), (70, 118, 126), (118, 150, 96), (150, 196, 112), (196, 230, 122),
          (230, 262, 100), (262, 300, 116), (300, 320, 108)]
WINDOWS = [(14, 132), (50, 118), (92, 140), (128, 110), (134, 128), (170, 126), (210, 136), (244, 114),
           (278, 130), (308, 122)]


def sky(y):
    t = y / HEIGHT
    top, low = (38, 52, 96), (236, 170, 128)
    return tuple(round(a + (b - a) * t) for a, b in zip(top, low))


def pixel(x, y):
    for wx, wy in WINDOWS:
        if wx <= x < wx + 5 and wy <= y < wy + 6:
            return bytes((255, 214, 140, 255))
    for left, right, top in HOUSES:
        if left <= x < right and y >= top:
            return bytes((30, 28, 44, 255))
    return bytes(sky(y) + (255,))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "标题背景.png").write_bytes(png(WIDTH, HEIGHT, pixel))


if __name__ == "__main__":
    main()
