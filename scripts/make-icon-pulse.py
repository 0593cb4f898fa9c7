#!/usr/bin/env python3
"""Draws the frames of the pulsing role and object markers (the icons' "icon" child plays them in a loop) as
RGBA PNGs under content/AB/Templates/UI/Interactive/, named after the still marker with the frame's number:
角色_1.png … 角色_8.png and likewise for 角色_主线, 物件 and 物件_主线. The marker swells from a little below its
still size to its full size and back, brightening as it grows. Run from the repository root; it overwrites its
own files."""

import importlib.util
import sys
from pathlib import Path

from pngwrite import png

_spec = importlib.util.spec_from_file_location("icons", Path(__file__).with_name("make-icons.py"))
icons = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(icons)

# One swell and back; the loop wraps from the last straight to the first.
SCALES = [0.82, 0.86, 0.91, 0.96, 1.0, 0.96, 0.91, 0.86]
CENTRE = icons.SIZE / 2


def scaled(inside, s):
    """The shape grown by s about the picture's centre."""
    return lambda x, y: inside(CENTRE + (x - CENTRE) / s, CENTRE + (y - CENTRE) / s)


def role_inner(x, y):
    return icons.circle(32, 24, 15)(x, y) or (y > 24 and icons.marker(x, y))


def object_inner(x, y):
    return abs(x - 32) + abs(y - 32) <= 18


MARKERS = {
    "角色": (icons.marker, role_inner, icons.NORMAL),
    "角色_主线": (icons.marker, role_inner, icons.MAIN_LINE),
    "物件": (icons.diamond, object_inner, icons.NORMAL),
    "物件_主线": (icons.diamond, object_inner, icons.MAIN_LINE),
}


def main():
    icons.OUT.mkdir(parents=True, exist_ok=True)
    count = 0
    for name, (outer, inner, rgb) in MARKERS.items():
        for i, s in enumerate(SCALES, start=1):
            glow = round(60 * (s - SCALES[0]) / (1 - SCALES[0]))
            pixel = icons.shape(scaled(outer, s), icons.lighter(rgb, glow), scaled(inner, s))
            (icons.OUT / f"{name}_{i}.png").write_bytes(png(icons.SIZE, icons.SIZE, pixel))
            count += 1
    print(f"{count} pictures in {icons.OUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
