#!/usr/bin/env python3
"""Paints the background pictures of the sample maps (the main street and the home) as RGB PNGs under
content/AB/Texture/Maps/, and the models' pictures of their objects as RGBA PNGs beside the models'
templates under content/AB/Templates/MapObject/. Everything is pixel art at 5 pixels to a world unit,
marked to be drawn with sharp pixels, the same grain as the characters (make-characters.py).

The pictures are made to the game's framing. Its characters are about 6.4 units tall before their map's
scale (1.2 on the street, 1.5 at home), and its camera looks along +z from the map preset's height with a
vertical field of view of 60 degrees. The maps' planes lie 46.75 units beyond the presets' camera depth,
where the camera sees 54 units of height: the pictures' whole 270 rows, 4 screen pixels a row on a
1080-row screen. A picture starts at x 0 and is mapWidth / 100 units wide, as the preset camera x of
mapWidth / 200 expects. On the street the player stands at y 0.1 (the preset's height, the middle of the
screen) on the pavement in front of the shops; at home at y 0.2 on the floor in front of the wall. Run
from the repository root; it overwrites its own files."""

from pathlib import Path

from canvas import Canvas, mix, noise, shade

OUT = Path("content/AB/Texture/Maps")
OBJECTS = Path("content/AB/Templates/MapObject")
PIXELS_PER_UNIT = 5
HEIGHT = 270  # 54 units

BOOKS = [(160, 60, 60), (60, 90, 150), (200, 170, 80), (70, 120, 80)]


def row_of(y, camera_y):
    """The picture row of a world height on a map whose picture is centred on its camera's height."""
    return int(round((HEIGHT / 2 / PIXELS_PER_UNIT + camera_y - y) * PIXELS_PER_UNIT))


# The main street, 240 units: the camera at height 0; the houses stand on y 2.2, the pavement runs down to
# the kerb at y -1.4, the road fills most of the lower half and a strip of near pavement ends it.
STREET_WIDTH = 1200
STREET_BASE = row_of(2.2, 0)  # 124
STREET_KERB = row_of(-1.4, 0)  # 142
STREET_NEAR = 246

WALLS = [(214, 190, 160), (190, 200, 212), (226, 212, 186), (200, 170, 150), (180, 196, 176)]
SHOPS = [(150, 60, 50), (50, 90, 120), (70, 110, 70), (140, 110, 40), (90, 60, 110)]
GROUND_FLOOR = 58  # a shop's storey, 11.6 units: one and a half people
UPPER_FLOOR = 44
# Each house: its width in pixels and its storeys above the shop (0: a flat-roofed shop alone).
HOUSES = [(100, 2), (120, 1), (90, 2), (150, 1), (110, 0), (100, 2), (130, 1), (90, 0), (110, 2), (100, 1),
          (100, 2)]


# The street by day and at dusk: the sky, the glass of the upper windows (lit in some at dusk), the shop
# windows and the lamps' heads.
DAY = {"sky": ((118, 150, 190), (204, 216, 228)), "glass": (96, 124, 156), "glint": (140, 168, 196),
       "lit": None, "shop_glass": (110, 132, 150), "shop_glint": (150, 172, 188), "lamp": (236, 226, 170),
       "halo": None, "puddle": ((120, 146, 176), (90, 104, 124))}
DUSK = {"sky": ((92, 70, 124), (246, 164, 96)), "glass": (70, 72, 104), "glint": (150, 110, 120),
        "lit": (248, 206, 120), "shop_glass": (232, 190, 116), "shop_glint": (252, 226, 160),
        "lamp": (255, 244, 196), "halo": (255, 214, 140), "puddle": ((206, 146, 112), (96, 80, 104))}


def window(c, x, y, wall, look, lit):
    c.rect(x, y, x + 16, y + 20, shade(wall, -40))
    if lit:
        c.rect(x + 1, y + 1, x + 15, y + 19, look["lit"])
    else:
        c.rect(x + 1, y + 1, x + 15, y + 19, look["glass"])
        c.rect(x + 1, y + 1, x + 6, y + 9, look["glint"])  # the sky in the glass
    c.rect(x + 8, y + 1, x + 9, y + 19, shade(wall, -40))
    c.rect(x - 1, y + 20, x + 17, y + 22, shade(wall, 20))


def house(c, x0, width, storeys, index, look):
    wall = WALLS[(index * 3) % len(WALLS)]
    top = STREET_BASE - GROUND_FLOOR - storeys * UPPER_FLOOR
    c.rect(x0, top, x0 + width, STREET_BASE, wall)
    c.rect(x0, top, x0 + width, top + 5, shade(wall, -50))  # cornice
    c.rect(x0, top + 5, x0 + width, top + 6, shade(wall, -25))
    c.rect(x0 + width - 1, top, x0 + width, STREET_BASE, shade(wall, -30))  # the gap to the next house
    for storey in range(storeys):
        y = top + 12 + storey * UPPER_FLOOR
        for wx in range(x0 + 14, x0 + width - 24, 30):
            window(c, wx, y, wall, look, look["lit"] is not None and noise(wx, y, 3) < 0.55)
    # The shop: its sign band, its window and its door.
    shop = SHOPS[index % len(SHOPS)]
    floor = STREET_BASE - GROUND_FLOOR
    c.rect(x0 + 4, floor + 4, x0 + width - 4, floor + 12, shop)
    c.rect(x0 + 6, floor + 5, x0 + width - 6, floor + 6, shade(shop, 40))
    door = x0 + width - 30
    c.rect(x0 + 8, floor + 18, door - 8, STREET_BASE - 8, shade(shop, -30))
    c.rect(x0 + 10, floor + 20, door - 10, STREET_BASE - 10, look["shop_glass"])
    c.rect(x0 + 12, floor + 22, x0 + 26, floor + 32, look["shop_glint"])
    c.rect(x0 + 8, STREET_BASE - 8, door - 8, STREET_BASE - 6, shade(wall, -40))
    c.rect(door, floor + 18, door + 20, STREET_BASE, shade(shop, -40))
    c.rect(door + 2, floor + 20, door + 18, STREET_BASE, shade(shop, -10))
    c.rect(door + 14, floor + 38, door + 16, floor + 40, (220, 200, 120))


def street(look):
    c = Canvas(STREET_WIDTH, HEIGHT, (0, 0, 0))
    # A rain-washed morning sky, paler towards the roofs; at dusk it glows towards them.
    high, low = look["sky"]
    c.each(0, 0, STREET_WIDTH, STREET_BASE, lambda x, y, _: mix(high, low, y / STREET_BASE))
    x = 0
    for index, (width, storeys) in enumerate(HOUSES):
        house(c, x, min(width, STREET_WIDTH - x), storeys, index, look)
        x += width

    def pavement(x, y, _):
        slab = (178, 172, 160) if (x // 15 + y // 6) % 2 else (170, 164, 152)
        if x % 15 == 0 or y % 6 == 0:
            return shade(slab, -22)
        return shade(slab, int(noise(x, y) * 6))
    c.each(0, STREET_BASE, STREET_WIDTH, STREET_KERB, pavement)
    c.rect(0, STREET_BASE, STREET_WIDTH, STREET_BASE + 1, (120, 114, 104))  # the houses' foot
    c.rect(0, STREET_KERB, STREET_WIDTH, STREET_KERB + 3, (204, 200, 190))
    c.rect(0, STREET_KERB + 3, STREET_WIDTH, STREET_KERB + 4, (110, 108, 104))
    # The road, wet: darker asphalt with a centre line and puddles that take the sky's colour.
    puddles = ((160, 170, 30, 4), (520, 214, 40, 6), (860, 162, 26, 3), (1100, 222, 36, 5))

    def road(x, y, _):
        middle = (STREET_KERB + STREET_NEAR) // 2
        if middle - 1 <= y <= middle and (x // 40) % 2 == 0:
            return (206, 204, 190)
        for px, py, rx, ry in puddles:
            if ((x - px) / rx) ** 2 + ((y - py) / ry) ** 2 <= 1:
                return mix(*look["puddle"], (y - py + ry) / (2 * ry))
        return (66, 68, 78) if noise(x, y, 1) > 0.08 else (84, 86, 96)
    c.each(0, STREET_KERB + 4, STREET_WIDTH, STREET_NEAR, road)
    c.rect(0, STREET_NEAR, STREET_WIDTH, STREET_NEAR + 3, (204, 200, 190))
    c.each(0, STREET_NEAR + 3, STREET_WIDTH, HEIGHT, pavement)
    # Street lamps by the kerb, behind whoever walks there.
    for lx in range(150, STREET_WIDTH, 260):
        c.rect(lx, 50, lx + 2, STREET_KERB - 1, (60, 64, 70))
        c.rect(lx - 2, STREET_KERB - 3, lx + 4, STREET_KERB - 1, (60, 64, 70))
        c.rect(lx - 6, 46, lx + 8, 50, (60, 64, 70))
        if look["halo"]:  # the lit lamp's glow on the air round its head
            c.each(lx - 14, 44, lx + 16, 64, lambda x, y, colour, lx=lx: mix(
                colour, look["halo"], 0.5 * max(0, 1 - ((x - lx - 1) ** 2 + (y - 51) ** 2) / 200))
                if colour else colour)
            c.rect(lx - 6, 46, lx + 8, 50, (60, 64, 70))
        c.rect(lx - 5, 50, lx + 7, 52, look["lamp"])
    return c


# The home, 96 units: the camera at height 0.1; the wall's foot at y 2.3, the floor below it.
HOME_WIDTH = 480
HOME_FLOOR = row_of(2.3, 0.1)  # 124
HOME_DESK = row_of(6.7, 0.1)  # 102: where the lamp's model stands


def home():
    c = Canvas(HOME_WIDTH, HEIGHT, (0, 0, 0))
    c.each(0, 0, HOME_WIDTH, HOME_FLOOR,
           lambda x, y, _: (226, 216, 196) if (x // 12) % 2 else (218, 207, 186))
    c.rect(0, 0, HOME_WIDTH, 8, (176, 150, 120))  # the ceiling's moulding
    c.rect(0, 8, HOME_WIDTH, 9, (150, 126, 100))
    # The window, rain on its panes, with curtains.
    c.rect(190, 34, 280, 90, (120, 90, 62))
    c.each(193, 37, 277, 87, lambda x, y, _: (196, 208, 220) if noise(x, y // 3, 2) < 0.06 else (150, 170, 190))
    c.rect(234, 37, 236, 87, (120, 90, 62))
    c.rect(193, 61, 277, 63, (120, 90, 62))
    c.rect(180, 30, 194, 98, (170, 80, 80))
    c.rect(276, 30, 290, 98, (170, 80, 80))
    c.rect(178, 27, 292, 31, (100, 80, 60))
    # A bookshelf.
    c.rect(90, 46, 150, HOME_FLOOR, (110, 78, 52))
    for shelf in range(50, HOME_FLOOR - 6, 18):
        c.each(94, shelf, 146, shelf + 14,
               lambda x, y, _, shelf=shelf: BOOKS[(x // 3) % 4] if (x // 3 + shelf) % 5 else None)
        c.rect(92, shelf + 14, 148, shelf + 16, (90, 62, 40))
    # The desk the lamp stands on, its top at the lamp's foot.
    c.rect(290, HOME_DESK, 370, HOME_DESK + 4, (110, 80, 55))
    c.rect(292, HOME_DESK + 4, 296, HOME_FLOOR, (96, 70, 48))
    c.rect(364, HOME_DESK + 4, 368, HOME_FLOOR, (96, 70, 48))
    c.rect(330, HOME_DESK + 4, 364, HOME_DESK + 14, (124, 90, 62))
    c.rect(345, HOME_DESK + 8, 349, HOME_DESK + 10, (220, 200, 120))
    # The bed by the right wall.
    c.rect(396, 84, 402, HOME_FLOOR, (120, 86, 60))
    c.rect(402, 100, HOME_WIDTH, 112, (236, 232, 222))
    c.rect(424, 96, HOME_WIDTH, 114, (120, 150, 190))
    c.rect(402, 112, HOME_WIDTH, HOME_FLOOR, (120, 86, 60))
    # The skirting board and the floor's boards, wider towards the front.
    c.rect(0, HOME_FLOOR - 6, HOME_WIDTH, HOME_FLOOR, (150, 110, 80))
    y, height = HOME_FLOOR, 6
    while y < HEIGHT:
        board = (154, 108, 72) if (y // 2) % 2 else (146, 102, 68)
        offset = (y * 13) % 48
        c.each(0, y, HOME_WIDTH, y + height,
               lambda x, yy, _, board=board, offset=offset, y0=y: shade(board, -30) if yy == y0
               or (x + offset) % 48 == 0 else board)
        y, height = y + height, height + 2
    # A rug in front of the desk.
    c.rect(210, 190, 380, 236, (150, 70, 70))
    c.frame(214, 194, 376, 232, (220, 190, 140))
    return c


def portal(outwards):
    """The border model every map shares: a faint haze, 6 by 24 units, that thickens towards the map's
    edge (-1 left, 1 right). It marks no way out, since a border is one only where its map makes it a
    trigger; at a wall it reads as the corner's shadow."""
    c = Canvas(30, 120)

    def haze(x, y, _):
        towards_edge = (x + 0.5) / 30 if outwards > 0 else (29.5 - x) / 30
        fade_in = min(1, (120 - y) / 60)
        return (250, 240, 215, int(90 * towards_edge * fade_in))
    c.each(0, 0, 30, 120, haze)
    return c


def stairs():
    """Concrete stairs, 18 units wide and 13.2 high, climbing to the right from the pavement to the
    landing of the flat upstairs (a shop's storey up), with its door and a railing."""
    c = Canvas(90, 66)
    landing = 8
    for step in range(12):  # 4 px risers from the bottom up, each 5 px further right
        top = 66 - (step + 1) * 4 - 2
        c.rect(step * 5, top, 70, top + 4, (186, 182, 174))
        c.rect(step * 5, top, 70, top + 1, (150, 148, 142))
    c.rect(0, 64, 70, 66, (150, 148, 142))
    c.rect(58, landing + 10, 90, landing + 14, (150, 148, 142))  # the landing
    c.rect(64, landing + 14, 90, 66, (170, 166, 158))
    c.rect(68, 0, 88, landing + 10, (90, 66, 48))  # the flat's door
    c.rect(70, 1, 86, landing + 10, (130, 94, 64))
    c.rect(83, 6, 85, 8, (220, 200, 120))
    for x in range(0, 66):  # the railing along the steps
        rail = 66 - (x * 48) // 60 - 16
        c.rect(x, rail, x + 1, rail + 2, (60, 60, 70))
        if x % 10 == 2:
            c.rect(x, rail + 2, x + 1, rail + 14, (60, 60, 70))
    return c


def bookshop():
    """The bookshop's front over its house's ground floor, 28 units wide and 12.4 high: a sign board, a
    striped awning, a window of shelves with its broken glass (over the model's origin, where its
    trigger is) and the glass door on the right."""
    c = Canvas(140, 62)
    c.rect(0, 0, 140, 10, (70, 50, 40))
    c.rect(2, 2, 138, 8, (236, 222, 184))
    for i, x in enumerate(range(12, 128, 12)):  # the sign's letters as small book spines
        c.rect(x, 3, x + 6, 7, [(160, 60, 60), (60, 90, 150), (70, 120, 80)][i % 3])
    c.each(0, 10, 140, 18, lambda x, y, _: (180, 50, 50) if (x // 8) % 2 else (240, 235, 225))
    c.each(0, 18, 140, 20, lambda x, y, _: (150, 40, 40) if (x // 8) % 2 == 0 and x % 8 < 6 else None)
    c.rect(0, 20, 140, 62, (206, 186, 152))
    c.rect(8, 22, 90, 60, (70, 50, 40))  # the window of shelves
    for shelf in range(24, 58, 9):  # books three pixels a spine, some leaning gaps between them
        c.each(10, shelf, 88, shelf + 7,
               lambda x, y, _, shelf=shelf: (40, 30, 24) if (x // 3 + shelf) % 7 == 0
               else shade(BOOKS[(x // 3 + shelf) % 4], -25 if x % 3 == 2 else 0))
        c.rect(10, shelf + 7, 88, shelf + 9, (120, 85, 60))
    # The glass broken from inside: cracks running out from where the bookend went through.
    for dx, dy in ((1, 0), (-1, 0), (1, 1), (-1, 1), (1, -1), (-1, -1), (0, 1), (0, -1)):
        for step in range(3, 20):
            x, y = 70 + dx * step + (step % 3 == 0) * dy, 38 + dy * step // 2 + (step % 4 == 0) * dx
            if 10 <= x < 88 and 24 <= y < 58:
                c.put(x, y, (236, 244, 248))
    c.rect(67, 35, 74, 41, (40, 30, 24))
    c.rect(104, 18, 126, 62, (70, 50, 40))  # the door
    c.rect(106, 20, 124, 62, (176, 204, 218))
    c.rect(120, 38, 122, 42, (200, 190, 150))
    c.rect(0, 60, 140, 62, (140, 130, 120))
    return c


def juice_shop():
    """The juice shop's front over its house's ground floor, 20 units wide and 11.6 high: a green awning
    over an open counter with its keeper's space behind, cups on the counter and a menu board."""
    c = Canvas(100, 58)
    c.rect(0, 0, 100, 8, (40, 70, 50))
    c.rect(2, 2, 98, 6, (236, 232, 200))
    for i, x in enumerate(range(8, 92, 10)):  # the sign's letters as fruit
        c.rect(x, 3, x + 4, 5, [(230, 120, 40), (220, 60, 60), (240, 200, 60)][i % 3])
    c.each(0, 8, 100, 16, lambda x, y, _: (70, 150, 80) if (x // 10) % 2 else (236, 240, 226))
    c.each(0, 16, 100, 18, lambda x, y, _: (50, 120, 60) if (x // 10) % 2 == 0 and x % 10 < 8 else None)
    c.rect(0, 18, 100, 58, (214, 206, 180))
    c.rect(6, 20, 94, 40, (96, 80, 66))  # the open front, dim inside
    c.rect(8, 22, 30, 30, (40, 64, 52))  # the menu board
    for row in range(24, 30, 2):
        c.rect(10, row, 26, row + 1, (236, 232, 210))
    c.rect(60, 24, 90, 26, (130, 100, 70))  # a shelf of fruit
    for x in range(62, 88, 4):
        c.rect(x, 22, x + 3, 24, [(230, 120, 40), (220, 60, 60), (240, 200, 60)][(x // 4) % 3])
    c.rect(4, 40, 96, 44, (120, 170, 90))  # the counter top
    c.rect(6, 44, 94, 58, (170, 140, 100))
    for x in range(12, 90, 16):  # the counter's planks
        c.rect(x, 44, x + 1, 58, (140, 112, 80))
    for x in (40, 48, 56):  # cups of juice waiting
        c.rect(x, 36, x + 4, 40, (240, 170, 60))
        c.rect(x, 35, x + 4, 36, (250, 250, 250))
    return c


def bus_stop():
    """The bus stop on the pavement, 10 units wide and 12 high: a roofed shelter with a bench and the
    stop's sign on its pole."""
    c = Canvas(50, 60)
    c.rect(4, 8, 42, 12, (60, 90, 120))  # the roof
    c.rect(4, 12, 42, 13, (40, 60, 80))
    c.rect(6, 13, 8, 60, (80, 84, 90))  # the posts
    c.rect(38, 13, 40, 60, (80, 84, 90))
    c.rect(8, 16, 38, 40, (190, 215, 225, 120))  # the glass at the back
    c.rect(10, 44, 36, 46, (150, 100, 60))  # the bench
    c.rect(12, 46, 14, 52, (80, 84, 90))
    c.rect(32, 46, 34, 52, (80, 84, 90))
    c.rect(46, 10, 48, 60, (80, 84, 90))  # the sign's pole
    c.each(42, 0, 52, 10, lambda x, y, _: (240, 240, 240) if (x - 47) ** 2 + (y - 5) ** 2 <= 20 else None)
    c.each(42, 0, 52, 10, lambda x, y, _: (40, 110, 190) if 14 < (x - 47) ** 2 + (y - 5) ** 2 <= 24 else None)
    c.rect(45, 4, 49, 6, (40, 110, 190))
    return c


def shop_door():
    """The bookshop's door seen from inside, 4.8 by 11.6 units: a wooden frame round glass panes, and
    the bar to push."""
    c = Canvas(24, 58, (110, 78, 52))
    c.rect(2, 2, 22, 32, (190, 215, 225, 170))  # the street shows through the glass
    c.rect(11, 2, 13, 32, (110, 78, 52))
    c.rect(2, 32, 22, 58, (140, 100, 68))
    c.rect(14, 36, 20, 38, (200, 190, 150))
    return c


def door():
    """The flat's front door, 4.8 by 11.6 units: a frame, a panelled leaf and the handle."""
    c = Canvas(24, 58, (90, 65, 45))
    c.rect(2, 2, 22, 58, (140, 100, 68))
    c.frame(5, 6, 19, 26, (118, 86, 58))
    c.frame(5, 32, 19, 54, (118, 86, 58))
    c.rect(16, 29, 19, 31, (220, 200, 120))
    return c


def lamp():
    """The desk lamp, 2.4 by 2.8 units: a shade over its bulb, a stem and the foot."""
    c = Canvas(12, 14)
    for y in range(5):
        c.rect(3 - y // 2, y, 9 + y // 2, y + 1, (60, 110, 90))
    c.rect(4, 5, 8, 6, (255, 236, 160))  # the bulb's glow under the shade
    c.rect(5, 6, 7, 12, (70, 70, 70))
    c.rect(2, 12, 10, 14, (60, 110, 90))
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "主街道.png").write_bytes(street(DAY).png(alpha=False))
    (OUT / "主街道_傍晚.png").write_bytes(street(DUSK).png(alpha=False))
    (OUT / "家.png").write_bytes(home().png(alpha=False))
    objects = {
        "传送门左": portal(-1),
        "传送门右": portal(1),
        "主街道/楼梯": stairs(),
        "主街道/书店": bookshop(),
        "主街道/饮品店": juice_shop(),
        "主街道/公交站": bus_stop(),
        "书店/书店的门": shop_door(),
        "家/家里的门": door(),
        "家/台灯": lamp(),
    }
    for name, picture in objects.items():
        path = OBJECTS / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(picture.png())


if __name__ == "__main__":
    main()
