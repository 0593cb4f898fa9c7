#!/usr/bin/env python3
"""Draws the UI's own pictures as RGBA PNGs under content/AB/Templates/UI/texture/: the two start-up
logos and the black picture of the dim and full-screen masks. Run from the repository root; it
overwrites its own files, the same bytes on every run."""

import math
from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Templates/UI/texture")
WIDTH, HEIGHT = 512, 256


def layered(layers, samples=2):
    """Each layer is (inside(x, y), rgb); later layers cover earlier ones, edges are smoothed."""
    def pixel(x, y):
        r = g = b = a = 0.0
        n = samples * samples
        for sy in range(samples):
            for sx in range(samples):
                px, py = x + (sx + 0.5) / samples, y + (sy + 0.5) / samples
                for inside, rgb in reversed(layers):
                    if inside(px, py):
                        r, g, b, a = r + rgb[0], g + rgb[1], b + rgb[2], a + 1
                        break
        if a == 0:
            return bytes((0, 0, 0, 0))
        return bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
    return pixel


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def disc(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def bar(x0, y0, x1, y1, half_width):
    """A thick segment from (x0, y0) to (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= half_width * half_width
    return inside


def studio_logo():
    """A ringed zig-zag mark with three bars beside it."""
    cx, cy = 140, 128
    navy, sky, white = (7, 36, 80), (2, 158, 244), (255, 255, 255)
    layers = [
        (disc(cx, cy, 92), navy),
        (ring(cx, cy, 92, 80), sky),
        (bar(cx - 40, cy - 38, cx + 40, cy - 38, 9), white),
        (bar(cx + 40, cy - 38, cx - 40, cy + 38, 9), white),
        (bar(cx - 40, cy + 38, cx + 40, cy + 38, 9), white),
    ]
    for i, length in enumerate((230, 180, 130)):
        y = 86 + i * 42
        layers.append((bar(262, y, 262 + length, y, 12), sky if i == 0 else navy))
    return layered(layers)


def rain_logo():
    """A window pane with rain streaks and a lit lamp: the story's opening night."""
    frame, glass, streak, lamp = (60, 44, 30), (30, 52, 88), (150, 190, 230), (255, 200, 90)

    def pane(x, y):
        return 96 <= x <= 416 and 28 <= y <= 228

    def inner(x, y):
        return 108 <= x <= 404 and 40 <= y <= 216

    layers = [(pane, frame), (inner, glass)]
    for i in range(9):
        x = 124 + i * 32
        top = 50 + (i * 37) % 60
        layers.append((bar(x, top, x - 14, top + 70, 2.5), streak))
    layers.append((disc(352, 84, 22), lamp))
    layers.append((bar(108, 128, 404, 128, 5), frame))
    layers.append((bar(256, 40, 256, 216, 5), frame))
    return layered(layers)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "logo_1.png").write_bytes(png(WIDTH, HEIGHT, studio_logo()))
    (OUT / "logo_2.png").write_bytes(png(WIDTH, HEIGHT, rain_logo()))
    (OUT / "黑底.png").write_bytes(png(8, 8, lambda x, y: bytes((0, 0, 0, 255))))


if __name__ == "__main__":
    main()
