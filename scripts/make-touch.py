#!/usr/bin/env python3
"""Draws the HUD's touch controls as RGBA PNGs (content/AB/Templates/UI/Touch/): the joystick's round base
and its knob, the white arrow beside it that the HUD tints lit or unlit, the round interact button with a
hand, its greyed cover for the cooldown and the round speed-up button with a double chevron. The discs are
part clear so the map shows through, their corners wholly clear. Each picture is drawn at the size the
touch canvas shows it, shapes edged by their distance to the pixel centre. Run from the repository root;
it overwrites its own files."""

import math
from pathlib import Path

from pngwrite import png

OUT = Path("content/AB/Templates/UI/Touch")


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def stroke(points, radius):
    """A line through the points with round ends and joints, radius thick either side."""
    def distance(x, y):
        best = math.inf
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
        return best - radius
    return distance


def union(*shapes):
    return lambda x, y: min(shape(x, y) for shape in shapes)


def vertical(top, bottom, y0, y1):
    """A colour that runs from top at y0 to bottom at y1."""
    def colour(_x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return colour


def picture(size, layers):
    """The PNG of (shape, colour) layers painted bottom first over a clear ground; a colour is RGBA or a
    function of the pixel giving one."""
    def pixel(px, py):
        x, y = px + 0.5, py + 0.5
        r = g = b = a = 0.0
        for shape, colour in layers:
            cover = max(0.0, min(1.0, 0.5 - shape(x, y)))
            if cover == 0:
                continue
            cr, cg, cb, ca = colour(x, y) if callable(colour) else colour
            alpha = cover * ca / 255
            out = alpha + a * (1 - alpha)
            r, g, b = ((c * alpha + o * a * (1 - alpha)) / out for c, o in ((cr, r), (cg, g), (cb, b)))
            a = out
        return bytes((round(r), round(g), round(b), round(255 * a)))
    return png(size[0], size[1], pixel)


def button(size, face, rim, symbol, ink):
    """A round button: a part-clear face lighter at the top, a brighter rim and its symbol."""
    c = size / 2
    lit = tuple(min(255, v + 40) for v in face[:3]) + face[3:]
    return picture((size, size), [(circle(c, c, c - 2), vertical(lit, face, 2, size - 2)),
                                  (ring(c, c, c - 4, 4), rim), (symbol, ink)])


def hand(c, scale):
    """An open hand raised palm out, centred on (c, c): the use mark."""
    def at(x, y):
        return c + x * scale, c + y * scale
    fingers = [stroke([at(dx, 4), at(dx, top)], 6.5 * scale)
               for dx, top in ((-19, -20), (-6.5, -30), (6.5, -28), (19, -18))]
    thumb = stroke([at(-18, 22), at(-32, 4)], 7 * scale)
    palm = stroke([at(-12, 10), at(12, 10), at(10, 26), at(-10, 26), at(-12, 10)], 12 * scale)
    return union(palm, thumb, *fingers)


def chevrons(c):
    """Two chevrons side by side pointing right: fast forward."""
    return union(stroke([(c - 19, c - 19), (c - 2, c), (c - 19, c + 19)], 5.5),
                 stroke([(c + 3, c - 19), (c + 20, c), (c + 3, c + 19)], 5.5))


def arrow(width, height, right):
    """A thick chevron pointing left or right, white, for the HUD to tint."""
    tip, back = (width - 14, 14) if right else (14, width - 14)
    return picture((width, height), [(stroke([(back, 14), (tip, height / 2), (back, height - 14)], 9),
                                      (255, 255, 255, 255))])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    base = 260
    (OUT / "摇杆底.png").write_bytes(picture((base, base), [
        (circle(130, 130, 128), (30, 40, 60, 100)),
        (ring(130, 130, 124, 5), (235, 240, 250, 150)),
        # The knob's reach: its centre goes at most this far.
        (ring(130, 130, 75, 2), (235, 240, 250, 70)),
    ]))
    (OUT / "摇杆.png").write_bytes(picture((110, 110), [
        (circle(55, 55, 53), vertical((250, 250, 252, 215), (200, 205, 215, 200), 2, 108)),
        (ring(55, 55, 51, 3), (150, 158, 175, 220)),
        (circle(55, 55, 30), (255, 255, 255, 60)),
    ]))
    (OUT / "箭头左.png").write_bytes(arrow(56, 90, right=False))
    (OUT / "箭头右.png").write_bytes(arrow(56, 90, right=True))
    (OUT / "互动.png").write_bytes(button(170, (235, 145, 45, 205), (255, 225, 160, 235), hand(85, 1.25),
                                           (255, 250, 240, 255)))
    (OUT / "互动_禁用.png").write_bytes(button(170, (80, 80, 85, 220), (140, 140, 145, 230), hand(85, 1.25),
                                             (150, 150, 155, 255)))
    (OUT / "加速.png").write_bytes(button(110, (90, 175, 225, 205), (200, 235, 255, 235), chevrons(55),
                                           (255, 255, 255, 255)))


if __name__ == "__main__":
    main()
