#!/usr/bin/env python3
"""Draws the weather panel's four pictures of the time of day under content/AB/Templates/UI/texture/:
the same street of rooftops under a day, dusk, night and overcast sky, at a small size the panel
stretches over the screen; and the strip of its time bar, warm daylight on its left half and night blue
on its right, uncovered from the left as the bar fills. Run from the repository root; it writes the same
bytes on every run."""

from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Templates/UI/texture")
WIDTH, HEIGHT = 320, 180

HOUSES = [(0, 42, 120), (42, 76, 102), (76, 120, 128), (120, 156, 98), (156, 200, 114), (200, 236, 124),
          (236, 270, 104), (270, 320, 118)]
WINDOWS = [(16, 134), (54, 116), (96, 142), (134, 112), (176, 128), (214, 138), (250, 118), (290, 132)]

# name: (sky top, sky low, houses, windows lit or not, sun or moon (x, y, r, colour) or None)
WEATHERS = {
    "天气_白天": ((92, 160, 226), (196, 226, 246), (74, 70, 88), None, (260, 40, 14, (255, 236, 150))),
    "天气_黄昏": ((58, 64, 118), (242, 162, 104), (44, 38, 56), (255, 214, 140), (70, 92, 16, (255, 190, 110))),
    "天气_夜晚": ((10, 14, 38), (36, 44, 86), (18, 18, 30), (255, 220, 130), (250, 36, 10, (236, 236, 214))),
    "天气_阴天": ((120, 126, 136), (168, 172, 178), (70, 70, 78), None, None),
}


def painter(top, low, houses, lit, body):
    def pixel(x, y):
        if lit:
            for wx, wy in WINDOWS:
                if wx <= x < wx + 5 and wy <= y < wy + 6:
                    return bytes(lit + (255,))
        for left, right, roof in HOUSES:
            if left <= x < right and y >= roof:
                return bytes(houses + (255,))
        if body:
            bx, by, r, colour = body
            if (x - bx) ** 2 + (y - by) ** 2 <= r * r:
                return bytes(colour + (255,))
        t = y / HEIGHT
        return bytes(tuple(round(a + (b - a) * t) for a, b in zip(top, low)) + (255,))
    return pixel


BAR_WIDTH, BAR_HEIGHT = 320, 8
BAR_DAY, BAR_NIGHT = (255, 206, 112), (96, 120, 208)


def bar(x, y):
    return bytes((BAR_DAY if x < BAR_WIDTH // 2 else BAR_NIGHT) + (255,))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (top, low, houses, lit, body) in WEATHERS.items():
        (OUT / f"{name}.png").write_bytes(png(WIDTH, HEIGHT, painter(top, low, houses, lit, body)))
    (OUT / "天气_进度.png").write_bytes(png(BAR_WIDTH, BAR_HEIGHT, bar))


if __name__ == "__main__":
    main()
