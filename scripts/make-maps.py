#!/usr/bin/env python3
"""Paints the background pictures of the sample maps (the main street and the home) as RGB PNGs under
content/AB/Texture/Maps/, and the models' pictures of their objects as RGBA PNGs beside the models'
templates under content/AB/Templates/MapObject/. They are drawn at 20 pixels to a world unit, a fifth
of the maps' own pixel density, which keeps the files small. Run from the repository root; it overwrites
its own files."""

from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Texture/Maps")
OBJECTS = Path("content/AB/Templates/MapObject")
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
    """A small room: papered wall, a window, the desk the lamp stands on, the wooden floor (the door and
    the lamp are the objects' own models)."""
    floor = HEIGHT * 0.75
    if y > floor:
        return (150, 105, 70) if (x // 24) % 2 else (160, 112, 76)
    desk_top = floor - 40  # 2 units above the floor, where the lamp's model stands
    if 222 <= x < 282 and desk_top <= y and (y < desk_top + 6 or x < 226 or x >= 278):
        return (110, 80, 55)
    if 150 <= x < 220 and 50 <= y < 110:
        return (170, 200, 230)  # window
    return (225, 215, 195) if (x // 12) % 2 else (218, 208, 188)


CLEAR = (0, 0, 0, 0)


def portal(outwards):
    """The border model every map shares: a faint haze that thickens towards the map's edge (-1 left, 1
    right). It marks no way out, since a border is one only where its map makes it a trigger; at a wall
    it reads as the corner's shadow."""
    def pixel(x, y):
        towards_edge = (x + 0.5) / 40 if outwards > 0 else (39.5 - x) / 40
        fade_in = min(1, (100 - y) / 40)
        return (250, 240, 215, int(70 * towards_edge * fade_in))
    return pixel


def stairs(x, y):
    """Concrete stairs climbing to the right to the flat upstairs, with a railing and the landing door."""
    if 50 <= x < 66 and 4 <= y < 30:
        return (120, 85, 60, 255) if y > 6 and 52 <= x < 64 else (80, 60, 45, 255)  # door on the landing
    step = (95 - y) // 8  # steps of 8 px, from the bottom up
    if 0 <= step < 9 and x >= step * 7 and x < 72 and y >= 30:
        edge = (95 - y) % 8 == 7
        return (150, 150, 145, 255) if edge else (185, 182, 175, 255)
    if 30 <= y < 34 and 46 <= x < 72:
        return (150, 150, 145, 255)  # landing
    rail = 62 - (x * 62) // 72  # the railing runs along the steps, 14 px above them
    if 0 <= x < 66 and rail + 12 <= y < rail + 15:
        return (60, 60, 70, 255)
    if x % 16 == 2 and rail + 14 <= y < rail + 28:
        return (60, 60, 70, 255)
    return CLEAR


def bookshop(x, y):
    """The bookshop's front: an awning, a sign board, a window of shelves and the glass door."""
    if y < 16:
        return (70, 50, 40, 255) if y < 3 or y >= 13 else (235, 220, 180, 255)  # sign board
    if y < 28:
        return (180, 50, 50, 255) if (x // 10) % 2 else (240, 235, 225, 255)  # striped awning
    if 78 <= x < 104 and y >= 40:
        return (70, 50, 40, 255) if x < 80 or x >= 102 or y < 42 else (170, 200, 215, 200)  # door
    if 10 <= x < 70 and 40 <= y < 88:
        if x < 12 or x >= 68 or y < 42 or y >= 86:
            return (70, 50, 40, 255)
        shelf = (y - 42) % 11
        if shelf >= 9:
            return (120, 85, 60, 255)
        spine = [(160, 60, 60), (60, 90, 150), (200, 170, 80), (70, 120, 80)][(x * 3 + y // 11) % 4]
        return spine + (255,)
    return (205, 185, 150, 255) if y < 96 else (150, 140, 130, 255)


def door(x, y):
    """The flat's front door: a frame, a panelled leaf and the handle."""
    if x < 3 or x >= 29 or y < 3:
        return (90, 65, 45, 255)
    if 22 <= x < 25 and 42 <= y < 46:
        return (220, 200, 120, 255)
    if (6 <= x < 26) and (8 <= y < 36 or 50 <= y < 80) and (x in (6, 25) or y in (8, 35, 50, 79)):
        return (120, 88, 60, 255)
    return (140, 100, 68, 255)


def shop_door(x, y):
    """The bookshop's door seen from inside: a wooden frame round glass panes, and the bar to push."""
    if x < 3 or x >= 29 or y < 3 or 38 <= y < 41 or (x in (15, 16) and y < 38):
        return (110, 78, 52, 255)
    if 20 <= x < 27 and 50 <= y < 53:
        return (200, 190, 150, 255)
    if y < 38:
        return (190, 215, 225, 170)  # the street shows through the glass
    return (140, 100, 68, 255)


def lamp(x, y):
    """The desk lamp: a shade over its bulb, a stem and the foot."""
    if y < 10 and abs(x - 11.5) <= 4 + y * 0.7:
        return (60, 110, 90, 255)
    if 10 <= y < 13 and abs(x - 11.5) <= 3:
        return (255, 235, 160, 255)  # the bulb's glow under the shade
    if 13 <= y < 25 and 11 <= x < 13:
        return (70, 70, 70, 255)
    if 25 <= y < 28 and 5 <= x < 19:
        return (60, 110, 90, 255)
    return CLEAR


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    maps = {"主街道": (48, street), "家": (19.2, home)}
    for name, (width_units, pixel) in maps.items():
        width = int(width_units * PIXELS_PER_UNIT)
        (OUT / f"{name}.png").write_bytes(png(width, HEIGHT, pixel, alpha=False))
    objects = {
        "传送门左": (40, 100, portal(-1)),
        "传送门右": (40, 100, portal(1)),
        "主街道/楼梯": (72, 96, stairs),
        "主街道/书店": (120, 100, bookshop),
        "书店/书店的门": (32, 84, shop_door),
        "家/家里的门": (32, 84, door),
        "家/台灯": (24, 28, lamp),
    }
    for name, (width, height, pixel) in objects.items():
        path = OBJECTS / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(width, height, pixel))


if __name__ == "__main__":
    main()
