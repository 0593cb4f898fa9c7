#!/usr/bin/env python3
"""Paints the inside of the bookshop (map 0) of the sample: its background picture
content/AB/Texture/Maps/书店.png (RGB). Pixel art at 5 pixels to a unit, like the other maps.

The bookshop is framed closest of the maps: its preset stands the characters at scale 2.1 (about 13.4 units
tall) on y 0.1 with the camera at height 2.64, and its plane lies 46.75 units beyond the camera like the
others', so the picture's 270 rows are centred on y 2.64 and the walkers' feet fall on row 148, on the
floorboards before the shelves. The shop's door (its own model) stands at the left, by 8 units; the counter
with the till at the right. One screen wide (96 units). Run from the repository root; it overwrites its own
file."""

from pathlib import Path

from canvas import Canvas, mix, noise, shade

OUT = Path("content/AB/Texture/Maps")
PIXELS_PER_UNIT = 5
WIDTH = 480  # 96 units
HEIGHT = 270
CAMERA_Y = 2.64


def row_of(y):
    return int(round((HEIGHT / 2 / PIXELS_PER_UNIT + CAMERA_Y - y) * PIXELS_PER_UNIT))


FEET = row_of(0.1)  # 148
SKIRTING = FEET - 6  # the wall meets the floor behind the walkers
SPINES = [(150, 60, 50), (60, 90, 130), (70, 120, 80), (190, 150, 70), (120, 70, 110), (200, 190, 170)]


def shelf(c, x0, x1, top, seed):
    """A tall bookcase against the wall: dark wood, five boards, books of every colour and height."""
    c.rect(x0, top, x1, SKIRTING, (92, 62, 40))
    c.rect(x0 + 3, top + 3, x1 - 3, SKIRTING - 2, (60, 40, 28))
    boards = 5
    step = (SKIRTING - 2 - top - 3) // boards
    for b in range(boards):
        base = top + 3 + (b + 1) * step
        c.rect(x0 + 3, base - 2, x1 - 3, base, (110, 76, 50))
        x = x0 + 4
        while x < x1 - 6:
            width = 2 + int(noise(x, b, seed) * 3)
            height = step - 6 - int(noise(x, b + 9, seed) * 6)
            colour = SPINES[int(noise(x + 3, b, seed) * len(SPINES)) % len(SPINES)]
            c.rect(x, base - 2 - height, x + width, base - 2, colour)
            c.rect(x, base - 2 - height, x + 1, base - 2, shade(colour, 24))
            x += width + (1 if noise(x, b + 5, seed) < 0.8 else 4)


def counter(c):
    """The counter at the right, seen from the shop floor, with the till and a pile of books on it."""
    x0, x1, top = 360, 470, FEET - 40
    c.rect(x0, top, x1, FEET + 4, (130, 88, 56))
    c.rect(x0, top, x1, top + 4, (160, 112, 72))
    for x in range(x0 + 10, x1, 25):
        c.frame(x, top + 10, x + 18, FEET - 4, (104, 70, 44))
    c.rect(440, top - 14, 462, top, (70, 72, 78))  # the till
    c.rect(443, top - 12, 459, top - 8, (150, 200, 160))
    for i, colour in enumerate(((150, 60, 50), (60, 90, 130), (190, 150, 70))):
        c.rect(380 + i, top - 4 * (i + 1), 404 - i, top - 4 * i, colour)


def bookshop():
    c = Canvas(WIDTH, HEIGHT, (0, 0, 0))
    # Warm plaster walls with a darker dado.
    c.each(0, 0, WIDTH, SKIRTING,
           lambda x, y, _: shade(mix((226, 206, 170), (204, 180, 140), y / SKIRTING), int(noise(x // 4, y // 4, 3) * 8)))
    c.rect(0, SKIRTING - 30, WIDTH, SKIRTING, (150, 110, 80))
    c.rect(0, SKIRTING - 31, WIDTH, SKIRTING - 29, (120, 86, 60))
    # The shop window beside the door, the washed street showing grey-blue through it.
    c.rect(70, 40, 130, 100, (96, 64, 42))
    c.each(74, 44, 126, 96, lambda x, y, _: mix((200, 214, 226), (150, 170, 190), (y - 44) / 52))
    c.rect(99, 44, 101, 96, (96, 64, 42))
    c.rect(74, 69, 126, 71, (96, 64, 42))
    for x0, x1, top, seed in ((150, 220, 30, 1), (230, 300, 26, 2), (310, 350, 40, 3)):
        shelf(c, x0, x1, top, seed)
    # A ceiling lamp over the middle of the floor.
    c.rect(249, 0, 251, 14, (60, 60, 60))
    c.rect(240, 14, 260, 20, (200, 170, 90))
    c.rect(244, 20, 256, 22, (250, 236, 180))
    c.rect(0, SKIRTING, WIDTH, SKIRTING + 2, (90, 60, 40))  # the skirting board

    def floor(x, y, _):
        plank = (y - SKIRTING) // 8
        grain = int(noise(x // 5 + plank * 17, y, 7) * 14) - 7
        seam = (x + plank * 37) % 90 == 0 or (y - SKIRTING) % 8 == 0
        depth = (y - SKIRTING) / (HEIGHT - SKIRTING)
        wood = mix((168, 118, 76), (132, 90, 56), depth)
        return shade(wood, -30) if seam else shade(wood, grain)
    c.each(0, SKIRTING + 2, WIDTH, HEIGHT, floor)
    counter(c)
    # A worn rug where customers stand before the shelves.
    c.each(170, FEET + 8, 330, FEET + 30, lambda x, y, _: (150, 60, 56) if (x + y) % 12 else (190, 150, 90))
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "书店.png").write_bytes(bookshop().png(alpha=False))


if __name__ == "__main__":
    main()
