#!/usr/bin/env python3
"""Draws the tutorial guide's page pictures (content/AB/Texture/引导/<page>.png) as pixel art at 240 x 135,
which the guide shows four times as large: walking along the street, examining a glowing object, and
talking to someone. No words are drawn: the page texts are labels in the player's language. Run from the
repository root; it writes the same bytes on every run."""

from pathlib import Path

from canvas import Canvas, mix, noise, shade

OUT = Path("content/AB/Texture/引导")
W, H = 240, 135

SKY_TOP, SKY_LOW = (120, 160, 210), (214, 228, 240)
WALL = (196, 170, 140)
ROOF = (120, 70, 60)
STREET = (150, 150, 156)
KERB = (110, 110, 118)
INK = (34, 38, 50)
COAT = (70, 110, 170)
SKIN = (240, 200, 170)
HAIR = (60, 40, 34)
GLOW = (255, 226, 120)
SHOP = (90, 140, 120)


def street(c):
    """Sky, a row of houses with windows, the pavement and the road."""
    for y in range(0, 70):
        c.rect(0, y, W, y + 1, mix(SKY_TOP, SKY_LOW, y / 70))
    for i, x in enumerate(range(0, W, 48)):
        top = 30 + (i * 7) % 14
        c.rect(x, top, x + 46, 92, shade(WALL, (i % 2) * 12))
        c.rect(x - 2, top - 6, x + 48, top, ROOF)
        for wx in (x + 8, x + 28):
            c.rect(wx, top + 12, wx + 10, top + 26, (80, 96, 130))
            c.frame(wx, top + 12, wx + 10, top + 26, INK)
    c.rect(0, 92, W, 100, KERB)
    c.each(0, 100, W, H, lambda x, y, _: shade(STREET, int(noise(x, y) * 10) - 5))


def figure(c, x, y, coat=COAT, facing=1):
    """A small person standing with their feet at (x, y)."""
    c.rect(x - 4, y - 2, x - 1, y, INK)
    c.rect(x + 1, y - 2, x + 4, y, INK)
    c.rect(x - 4, y - 12, x + 4, y - 2, shade(coat, -40))
    c.rect(x - 5, y - 26, x + 5, y - 12, coat)
    c.rect(x - 4, y - 34, x + 4, y - 26, SKIN)
    c.rect(x - 4, y - 36, x + 4, y - 32, HAIR)
    c.put(x + 2 * facing, y - 30, INK)


def arrow(c, x, y, direction):
    """A white arrow with a dark edge, pointing left (-1) or right (+1)."""
    for i in range(8):
        half = 8 - i
        tip = x + direction * i
        c.rect(tip, y - half, tip + 1, y + half, (255, 255, 255))
    c.rect(x - direction * 14 if direction > 0 else x + 1, y - 3, x if direction > 0 else x + 15, y + 3,
           (255, 255, 255))


def page_move():
    c = Canvas(W, H)
    street(c)
    figure(c, 120, 116)
    arrow(c, 150, 104, 1)
    arrow(c, 89, 104, -1)
    return c


def page_examine():
    c = Canvas(W, H)
    street(c)
    figure(c, 96, 116)
    # A parcel on the pavement that glows, with the examine mark over it.
    c.each(130, 80, 170, 118, lambda x, y, old: mix(old, GLOW, max(0.0, 0.7 - ((x - 150) ** 2 + (y - 104) ** 2) ** 0.5 / 28)))
    c.rect(142, 100, 158, 112, (170, 120, 70))
    c.frame(142, 100, 158, 112, INK)
    c.rect(144, 80, 156, 92, (255, 255, 255))
    c.frame(144, 80, 156, 92, INK)
    c.rect(149, 83, 151, 87, INK)
    c.rect(149, 88, 151, 90, INK)
    return c


def page_talk():
    c = Canvas(W, H)
    street(c)
    c.rect(150, 58, 200, 92, SHOP)
    c.frame(150, 58, 200, 92, INK)
    figure(c, 104, 116)
    figure(c, 134, 116, coat=(170, 80, 70), facing=-1)
    # The talk mark over the other person: a speech bubble with three dots.
    c.rect(124, 62, 146, 76, (255, 255, 255))
    c.frame(124, 62, 146, 76, INK)
    c.rect(130, 76, 134, 80, (255, 255, 255))
    c.frame(129, 76, 135, 81, INK)
    c.rect(130, 76, 134, 77, (255, 255, 255))
    for dx in (129, 134, 139):
        c.rect(dx, 68, dx + 2, 70, INK)
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("互动提示1", page_move), ("互动提示2", page_examine), ("交互NPC提示", page_talk)):
        (OUT / (name + ".png")).write_bytes(draw().png(alpha=False))


if __name__ == "__main__":
    main()
