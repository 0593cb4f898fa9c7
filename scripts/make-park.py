#!/usr/bin/env python3
"""Paints the park (map 9) of the sample: its background picture content/AB/Texture/Maps/公园.png (RGB) and
the model of its walkman on the bench, content/AB/Templates/MapObject/公园/随身听.png (RGBA). Pixel art at 5
pixels to a unit, like the street and the home (make-maps.py).

The park is framed wider than the other maps: its preset stands the characters at scale 0.72 (about 4.6
units tall) on y 0.2 with the camera at height -2.35, and its plane lies 46.75 units beyond the camera like
the others', so the picture's 270 rows are centred on y -2.35 and the walkers' feet fall on row 122, on the
gravel path between the lawn behind and the pond in front. One screen wide (96 units). Run from the
repository root; it overwrites its own files."""

from pathlib import Path

from canvas import Canvas, mix, noise, shade

OUT = Path("content/AB/Texture/Maps")
OBJECTS = Path("content/AB/Templates/MapObject/公园")
PIXELS_PER_UNIT = 5
WIDTH = 480  # 96 units
HEIGHT = 270
CAMERA_Y = -2.35


def row_of(y):
    return int(round((HEIGHT / 2 / PIXELS_PER_UNIT + CAMERA_Y - y) * PIXELS_PER_UNIT))


PATH_TOP = row_of(1.4)  # 116: the lawn's edge behind the walkers
FEET = row_of(0.2)  # 122
PATH_BOTTOM = row_of(-1.6)  # 131
POND_TOP = 176
BENCH_X = (400, 450)  # under the walkman, 80 to 90 units
SEAT = row_of(1.4)  # the seat at the lawn's edge, level with a sitter's knees


def tree(c, x, trunk_top, crown_radius, seed):
    c.rect(x - 3, trunk_top, x + 3, PATH_TOP + 2, (96, 70, 50))
    c.rect(x - 3, trunk_top, x - 1, PATH_TOP + 2, (120, 90, 64))
    cy = trunk_top - crown_radius // 2

    def crown(px, py, colour):
        d = ((px - x) ** 2 + (py - cy) ** 2) / crown_radius ** 2
        if d > 1 + 0.25 * noise(px, py, seed):
            return colour
        light = 0.5 * (1 - (py - cy + crown_radius) / (2 * crown_radius)) + 0.2 * noise(px // 3, py // 3, seed)
        return mix((52, 104, 58), (120, 170, 84), max(0, min(1, light)))
    c.each(x - crown_radius - 6, cy - crown_radius - 6, x + crown_radius + 6, cy + crown_radius + 6, crown)


def bench(c):
    x0, x1 = BENCH_X
    for x in (x0 + 4, x1 - 6):  # the iron legs down to the path
        c.rect(x, SEAT, x + 2, FEET, (50, 54, 60))
    c.rect(x0, SEAT - 2, x1, SEAT + 1, (150, 100, 60))  # the seat's slats
    c.rect(x0, SEAT - 1, x1, SEAT, (120, 80, 48))
    c.rect(x0 + 2, SEAT - 12, x1 - 2, SEAT - 10, (150, 100, 60))  # the back rest
    c.rect(x0 + 2, SEAT - 8, x1 - 2, SEAT - 6, (150, 100, 60))
    for x in (x0 + 4, x1 - 6):
        c.rect(x, SEAT - 13, x + 2, SEAT - 2, (50, 54, 60))


def lamp_post(c, x):
    c.rect(x, 60, x + 2, FEET, (54, 58, 66))
    c.rect(x - 2, FEET - 2, x + 4, FEET, (54, 58, 66))
    c.rect(x - 4, 54, x + 6, 60, (54, 58, 66))
    c.rect(x - 3, 56, x + 5, 59, (236, 226, 170))


def park():
    c = Canvas(WIDTH, HEIGHT, (0, 0, 0))
    c.each(0, 0, WIDTH, 90, lambda x, y, _: mix((122, 166, 210), (214, 228, 236), y / 90))
    # Clouds after the rain, then the far hedge and the town's roofs beyond it.
    for cx, cy, rx in ((70, 24, 30), (250, 14, 40), (410, 30, 26)):
        c.each(cx - rx, cy - 8, cx + rx, cy + 8, lambda x, y, colour, cx=cx, cy=cy, rx=rx: (240, 244, 248)
               if ((x - cx) / rx) ** 2 + ((y - cy) / 7) ** 2 <= 1 else colour)
    for i, x in enumerate(range(0, WIDTH, 60)):
        top = 62 + (i * 7) % 14
        c.rect(x, top, x + 54, 92, shade((170, 150, 140), -10 * (i % 3)))
        c.rect(x + 10, top + 8, x + 18, top + 16, (120, 140, 170))
    c.each(0, 84, WIDTH, 100, lambda x, y, _: shade((70, 120, 66), int(noise(x // 2, y // 2, 5) * 16)))
    c.each(0, 100, WIDTH, PATH_TOP, lambda x, y, _: mix((112, 168, 88), (96, 152, 76), (y - 100) / 16))
    for x, top, radius, seed in ((40, 70, 26, 1), (160, 60, 32, 2), (330, 66, 28, 3)):
        tree(c, x, top, radius, seed)
    lamp_post(c, 292)

    def gravel(x, y, _):
        return shade((196, 180, 150), int(noise(x, y, 7) * 18) - 9)
    c.each(0, PATH_TOP, WIDTH, PATH_BOTTOM, gravel)
    c.rect(0, PATH_TOP, WIDTH, PATH_TOP + 1, (150, 136, 110))
    c.rect(0, PATH_BOTTOM, WIDTH, PATH_BOTTOM + 1, (150, 136, 110))
    bench(c)
    # The lawn in front, with flower beds, running down to the pond.
    c.each(0, PATH_BOTTOM + 1, WIDTH, POND_TOP,
           lambda x, y, _: shade((104, 160, 82), int(noise(x // 2, y // 2, 9) * 14) - 7))
    for fx, fy in ((60, 150), (180, 160), (340, 146), (440, 158)):
        c.each(fx - 18, fy - 4, fx + 18, fy + 4, lambda x, y, colour: [(230, 90, 90), (240, 200, 70),
               (240, 240, 240)][(x // 3 + y) % 3] if noise(x, y, 11) < 0.5 else colour)

    def pond(x, y, _):
        depth = (y - POND_TOP) / (HEIGHT - POND_TOP)
        water = mix((120, 170, 200), (60, 100, 140), depth)
        return shade(water, 24) if noise(x // 6, y, 13) < 0.08 else water
    c.each(0, POND_TOP, WIDTH, HEIGHT, pond)
    c.rect(0, POND_TOP, WIDTH, POND_TOP + 2, (150, 140, 120))  # the pond's stone rim
    for lx, ly in ((120, 210), (300, 236), (380, 200)):  # lily pads
        c.each(lx - 6, ly - 2, lx + 6, ly + 2, lambda x, y, colour, lx=lx, ly=ly: (70, 130, 70)
               if ((x - lx) / 6) ** 2 + ((y - ly) / 2) ** 2 <= 1 else colour)
    return c


def walkman():
    """The walkman left on the bench, 2 by 1.2 units: a blue case with its window and the headphones'
    wire coiled beside it."""
    c = Canvas(10, 6)
    c.rect(0, 1, 7, 6, (50, 90, 170))
    c.rect(1, 2, 6, 4, (190, 210, 230))
    c.rect(2, 2, 3, 4, (60, 60, 60))
    c.rect(4, 2, 5, 4, (60, 60, 60))
    c.rect(7, 3, 10, 4, (40, 40, 40))
    c.rect(8, 0, 10, 2, (40, 40, 40))
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "公园.png").write_bytes(park().png(alpha=False))
    OBJECTS.mkdir(parents=True, exist_ok=True)
    (OBJECTS / "随身听.png").write_bytes(walkman().png())


if __name__ == "__main__":
    main()
