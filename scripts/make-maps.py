#!/usr/bin/env python3
"""Paints the background pictures of the sample maps (the main street and the home) as RGB PNGs under
content/AB/Texture/Maps/. They are drawn at 20 pixels to a world unit, a fifth of the maps' own pixel
density, which keeps the files small. Run from the repository root; it overwrites its own files."""

from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Texture/Maps")
PIXELS_PER_UNIT = 20
HEIGHT = 216  # 10.8 units


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def street(x, y):
    """A summer street: sky, a row of shop houses of varying height, a pavement and the road."""
    ground = HEIGHT * 0.72
    if y > ground + 18:
        return (70, 70, 78) if (x // 40 + y // 6) % 9 else (200, 200, 190)  # road with worn marks
    if y > ground:
        return (176, 168, 150)
    house = x // 96
    top = HEIGHT * (0.25 + 0.12 * ((house * 7) % 3))
    if y > top:
        wall = [(214, 190, 160), (190, 200, 210), (225, 210, 185)][house % 3]
        window = (x % 96) in range(20, 44) or (x % 96) in range(56, 80)
        if window and int(y - top) % 40 in range(10, 30):
            return (90, 120, 150)
        return wall
    return mix((120, 170, 230), (230, 235, 240), y / HEIGHT)


def home(x, y):
    """A small room: papered wall, a window, a desk with its lamp, the wooden floor."""
    floor = HEIGHT * 0.75
    if y > floor:
        return (150, 105, 70) if (x // 24) % 2 else (160, 112, 76)
    if 240 <= x < 300 and floor - 40 <= y:
        return (110, 80, 55)  # desk
    if 276 <= x < 284 and floor - 70 <= y < floor - 40:
        return (240, 220, 150)  # lamp
    if 150 <= x < 220 and 50 <= y < 110:
        return (170, 200, 230)  # window
    if x < 24 and y > HEIGHT * 0.35:
        return (120, 90, 60)  # the door
    return (225, 215, 195) if (x // 12) % 2 else (218, 208, 188)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    maps = {"主街道": (48, street), "家": (19.2, home)}
    for name, (width_units, pixel) in maps.items():
        width = int(width_units * PIXELS_PER_UNIT)
        (OUT / f"{name}.png").write_bytes(png(width, HEIGHT, pixel, alpha=False))


if __name__ == "__main__":
    main()
