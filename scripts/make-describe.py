#!/usr/bin/env python3
"""Draws the description box's background under content/AB/Templates/UI/texture/: a cream sheet of paper
with a rounded navy edge, a thin tan rule inside it and a soft darker rim, at the global tip's default
size so the usual box shows it unstretched. Run from the repository root; it writes the same bytes on
every run."""

from pathlib import Path

from canvas import inside_rounded, mix
from pngwrite import png

OUT = Path("content/AB/Templates/UI/texture")
W, H = 540, 400

NAVY = (7, 36, 80)
CREAM = (250, 246, 236)
RIM = (236, 226, 204)
TAN = (200, 178, 136)


def sheet(x, y):
    depth = inside_rounded(x, y, W, H, 14)
    if depth <= 0:
        return bytes((0, 0, 0, 0))
    alpha = round(255 * min(1.0, depth))
    if depth < 3.5:
        return bytes(NAVY + (alpha,))
    if 9 <= depth < 10.5:
        return bytes(TAN + (255,))
    # The paper darkens a little towards its edge.
    return bytes(mix(CREAM, RIM, max(0.0, 1 - (depth - 3.5) / 40)) + (255,))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "描述框.png").write_bytes(png(W, H, sheet))


if __name__ == "__main__":
    main()
