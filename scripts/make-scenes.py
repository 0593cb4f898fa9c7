#!/usr/bin/env python3
"""Paints the story pictures the movies show over the scene (the picture overlay, Texture/UICustom/):
the opening's bookshop on the rainy night of the break-in, where the shopkeeper tells 林晓 what
happened. Pixel art 384 by 216, which the movie shows five times larger, as large as the 1920 by 1080
screen frame; marked to be drawn with sharp pixels. Run from the repository root; it overwrites its own
files."""

from pathlib import Path

from canvas import Canvas, mix, noise, shade
from figures import figure

OUT = Path("content/AB/Texture/UICustom")
BOOKS = [(150, 56, 56), (56, 84, 140), (190, 160, 76), (66, 112, 76), (120, 80, 120)]
LAMP = (255, 214, 140)


def bookshop_at_night():
    c = Canvas(384, 216, (0, 0, 0))
    floor = 168
    # The back wall, warm where the counter's lamp lights it.
    c.each(0, 0, 384, floor, lambda x, y, _: mix((92, 70, 56), (58, 44, 40), min(1, abs(x - 120) / 220)))
    # Shelves of books along the wall.
    for x0 in (8, 84, 160):
        c.rect(x0, 20, x0 + 68, floor, (86, 58, 40))
        for shelf in range(26, floor - 12, 22):
            c.each(x0 + 4, shelf, x0 + 64, shelf + 18,
                   lambda x, y, _, s=shelf: shade(BOOKS[(x // 3 + s) % 5], -20 if (x % 3) == 2 else 0)
                   if (x * 7 + s) % 11 else None)
            c.rect(x0 + 2, shelf + 18, x0 + 66, shelf + 22, (66, 44, 30))
    # The shop window on the right: night outside and the rain on the glass.
    c.rect(246, 24, 370, 132, (70, 52, 40))

    def night(x, y, _):
        if noise(x, y // 4, 3) < 0.05:  # rain streaks, four pixels long
            return (120, 140, 176)
        return mix((22, 30, 52), (40, 52, 78), (y - 28) / 100)
    c.each(250, 28, 366, 128, night)
    c.rect(306, 28, 310, 128, (70, 52, 40))
    c.rect(250, 76, 366, 80, (70, 52, 40))
    c.rect(250, 128, 366, 134, (110, 80, 60))
    # The floor.
    c.each(0, floor, 384, 216, lambda x, y, _: (104, 76, 56) if (y // 6 + (x // 40)) % 2 else (96, 70, 52))
    c.rect(0, floor, 384, floor + 2, (60, 44, 34))
    # The shopkeeper behind the counter, with its lamp and the till.
    c.each(20, floor - 110, 140, floor - 44,
           lambda x, y, old: mix(old, LAMP, 0.3 * (1 - ((x - 74) ** 2 + (y - floor + 64) ** 2) / 2500))
           if (x - 74) ** 2 + (y - floor + 64) ** 2 < 2500 else None)
    c.paste(figure((170, 60, 80), (245, 215, 190), (130, 130, 130), (70, 60, 60), apron=(236, 226, 204)),
            104, floor - 96, 2)
    c.rect(60, floor - 40, 200, floor, (120, 84, 56))
    c.rect(56, floor - 44, 204, floor - 38, (150, 108, 72))
    c.rect(72, floor - 60, 76, floor - 44, (60, 60, 60))
    for y in range(8):  # the lamp's shade
        c.rect(66 - y // 2, floor - 68 + y, 82 + y // 2, floor - 67 + y, (70, 120, 96))
    c.rect(68, floor - 60, 80, floor - 59, LAMP)
    c.rect(160, floor - 54, 190, floor - 44, (80, 80, 90))
    # 林晓 by the door, just in from the rain, her umbrella dripping at her side.
    c.paste(figure((60, 80, 130), (240, 205, 175), (60, 40, 30), (40, 50, 90), skirt=True, long_hair=True),
            262, floor - 64, 2)
    c.rect(300, floor - 50, 302, floor - 44, (40, 40, 50))  # the umbrella, closed, its tip on the floor
    for y in range(40):
        half = max(1, (40 - y) // 8)
        c.rect(301 - half, floor - 44 + y, 301 + half + 1, floor - 43 + y, (60, 90, 140))
    for x in (292, 298, 305, 310):  # the drops it leaves
        c.rect(x, floor + 2, x + 3, floor + 3, (120, 140, 170))
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "书店雨夜.png").write_bytes(bookshop_at_night().png(alpha=False))


if __name__ == "__main__":
    main()
