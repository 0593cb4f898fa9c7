#!/usr/bin/env python3
"""Draws the tutorial guide's page pictures (content/AB/Texture/引导/<page>.png) as pixel art at 240 x 135,
which the guide shows four times as large: walking along the street, examining a glowing object, talking
to someone, a clue flying into the notebook as a topic, a topic card played in a talk, and the plot tree
with a saved node picked. No words are drawn: the page texts are labels in the player's language. Run from the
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


PAPER = (246, 240, 226)
NAVY = (18, 31, 56)
SAVE = (76, 190, 102)
PICK = (2, 158, 244)


def card(c, x, y, tint=PAPER, lifted=False):
    """A topic card standing 16 x 20 with its top left at (x, y): ruled lines for its writing."""
    if lifted:
        c.each(x - 6, y - 6, x + 22, y + 26,
               lambda px, py, old: mix(old, GLOW, max(0.0, 0.8 - ((px - x - 8) ** 2 + (py - y - 10) ** 2) ** 0.5 / 16)))
    c.rect(x, y, x + 16, y + 20, tint)
    c.frame(x, y, x + 16, y + 20, INK)
    for ly in (y + 5, y + 9, y + 13):
        c.rect(x + 3, ly, x + 13, ly + 1, shade(tint, -90))


def notebook(c, x, y):
    """The player's notebook lying open, 40 x 26 with its top left at (x, y)."""
    c.rect(x, y, x + 40, y + 26, (150, 92, 60))
    c.rect(x + 2, y + 2, x + 19, y + 24, PAPER)
    c.rect(x + 21, y + 2, x + 38, y + 24, PAPER)
    c.rect(x + 19, y + 2, x + 21, y + 24, shade(PAPER, -60))
    c.frame(x, y, x + 40, y + 26, INK)
    for ly in range(y + 6, y + 22, 4):
        c.rect(x + 4, ly, x + 17, ly + 1, (170, 170, 186))
        c.rect(x + 23, ly, x + 36, ly + 1, (170, 170, 186))


def page_topics_found():
    c = Canvas(W, H)
    street(c)
    figure(c, 70, 116)
    # The clue leaves the parcel as a card and flies along a dotted trail into the notebook.
    c.rect(84, 104, 98, 114, (170, 120, 70))
    c.frame(84, 104, 98, 114, INK)
    for i, (dx, dy) in enumerate(((104, 92), (118, 80), (134, 70), (150, 64))):
        c.rect(dx, dy, dx + 3, dy + 3, (255, 255, 255) if i % 2 else GLOW)
    card(c, 160, 48, lifted=True)
    notebook(c, 186, 96)
    return c


def page_topics_use():
    c = Canvas(W, H)
    street(c)
    figure(c, 96, 100)
    figure(c, 142, 100, coat=(170, 80, 70), facing=-1)
    # The question over the other person, and the player's topics laid out below, one lifted to answer it.
    c.rect(128, 46, 156, 62, (255, 255, 255))
    c.frame(128, 46, 156, 62, INK)
    # A question mark.
    c.rect(139, 49, 145, 50, INK)
    c.rect(144, 50, 146, 53, INK)
    c.rect(141, 53, 145, 54, INK)
    c.rect(141, 54, 143, 56, INK)
    c.rect(141, 57, 143, 59, INK)
    c.rect(70, 104, 170, 132, shade(NAVY, 20))
    c.frame(70, 104, 170, 132, INK)
    for i, x in enumerate((78, 100, 122, 144)):
        card(c, x, 108 if i != 2 else 102, lifted=(i == 2))
    c.rect(129, 84, 131, 98, (255, 255, 255))
    for i in range(4):
        c.rect(130 - i, 84 + i, 131 + i, 85 + i, (255, 255, 255))
    return c


def tree_node(c, x, y, w=34, h=12, colour=PAPER, locked=False):
    """A node of the plot tree centred on (x, y); a locked one is grey with a dashed edge."""
    x0, y0, x1, y1 = x - w // 2, y - h // 2, x + w // 2, y + h // 2
    c.rect(x0, y0, x1, y1, (120, 126, 140) if locked else colour)
    if locked:
        for px in range(x0, x1, 4):
            c.rect(px, y0, px + 2, y0 + 1, PAPER)
            c.rect(px, y1 - 1, px + 2, y1, PAPER)
    else:
        c.frame(x0, y0, x1, y1, INK)


def page_plot_tree():
    c = Canvas(W, H)
    c.each(0, 0, W, H, lambda x, y, _: shade(NAVY, int(noise(x, y, 3) * 6) - 3 + y // 12))
    # Two day columns: a day node heads each, its nodes hang in a line, the next day follows the last.
    line = shade(PAPER, -70)
    c.rect(48, 34, 70, 36, line)
    c.rect(130, 40, 132, 100, line)
    c.rect(104, 98, 132, 100, line)
    for x, y in ((34, 30), (130, 30)):
        c.rect(x - 14, y - 10, x + 14, y + 10, (58, 96, 160))
        c.frame(x - 14, y - 10, x + 14, y + 10, INK)
    tree_node(c, 86, 35)
    tree_node(c, 86, 67)
    tree_node(c, 86, 99)
    c.rect(85, 41, 87, 61, line)
    c.rect(85, 73, 87, 93, line)
    c.rect(131, 50, 166, 52, line)
    tree_node(c, 182, 51)
    tree_node(c, 182, 83, locked=True)
    c.rect(160, 82, 165, 84, line)
    # The picked node keeps a save: its marker turns from green to red and its edge lights up.
    c.frame(67, 59, 105, 75, PICK)
    c.frame(66, 58, 106, 76, PICK)
    c.rect(58, 63, 66, 67, (250, 56, 61))
    c.rect(76, 27, 84, 31, SAVE)
    c.rect(172, 43, 180, 47, SAVE)
    # The pointer on the picked node: a white arrow with a dark edge.
    for i in range(12):
        c.rect(97, 68 + i, 98 + i * 2 // 3, 69 + i, INK)
    for i in range(1, 10):
        c.rect(98, 68 + i, 98 + i * 2 // 3 - 1 + 1, 69 + i, (255, 255, 255))
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    pages = (("互动提示1", page_move), ("互动提示2", page_examine), ("交互NPC提示", page_talk),
             ("话题提示1", page_topics_found), ("话题提示2", page_topics_use), ("剧情树提示", page_plot_tree))
    for name, draw in pages:
        (OUT / (name + ".png")).write_bytes(draw().png(alpha=False))


if __name__ == "__main__":
    main()
