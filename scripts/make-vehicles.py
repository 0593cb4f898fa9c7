#!/usr/bin/env python3
"""Draws the street's vehicles as cut-out rigs facing -x (the way they drive): the bus, the motorbike
taxi, the car and the truck. Each is a body over two wheels on bones of their own, a bone-sprite model
"Animation/Vehicle/<name>.template" whose animator's "EMotion" picks 0 standing (the engine idling) and 1
driving (the wheels turning), and a still picture of its setup pose for the character's template.

Vehicles are drawn finer than the figures, so that at the scale they are placed at they keep the
street's grain of 5 pixels to a unit: the bus at 10 pixels to a unit (the story shows it at scale 2, its
wheels on the role line), the others at 20 (the traffic comes at scale 4, 5.2 units up, so their wheels
are drawn 2.5 units below their origin, in the road's near lane). Run from anywhere; it overwrites its own files."""

import math

from canvas import Canvas, shade
from cutout import Rig, curve, root_model, write, write_png

TYRE, HUB = (34, 34, 38), (170, 170, 176)
GLASS, GLASS_DARK = (196, 226, 244), (120, 150, 176)
LAMP, BUMPER = (250, 236, 150), (70, 70, 76)


def wheel(radius):
    """A tyre with a light hub and two spokes, so a turn shows."""
    size = 2 * radius
    c = Canvas(size, size)
    centre = radius - 0.5

    def paint(x, y, _):
        d = math.hypot(x - centre, y - centre)
        if d > radius - 0.2:
            return None
        if d < radius * 0.55 and (abs(x - centre) < 0.8 or abs(y - centre) < 0.8):
            return HUB
        return shade(HUB, -40) if d < radius * 0.3 else TYRE
    c.each(0, 0, size, size, paint)
    return c


def arches(c, xs, radius, ground):
    """Dark wheel arches cut into the body behind the wheels."""
    for x in xs:
        c.each(x - radius - 2, ground - 2 * radius - 2, x + radius + 2, ground,
               lambda px, py, old, x=x: BUMPER if old and old[3] and math.hypot(px + 0.5 - x, py + 0.5 - (ground - radius)) <= radius + 2 else old)


def bus_body(w, h, r):
    c = Canvas(w, h)
    base = h - r
    c.rect(2, 4, w - 2, base, (230, 160, 40))
    c.rect(0, 8, w, base - 2, (230, 160, 40))
    c.rect(4, 2, w - 4, 4, shade((230, 160, 40), -20))  # the roof
    c.rect(0, base - 10, w, base - 7, (200, 70, 40))  # the stripe
    for x in range(30, w - 12, 26):
        c.rect(x, 12, x + 20, 30, GLASS)
        c.rect(x, 26, x + 20, 30, GLASS_DARK)
    c.rect(2, 10, 22, 32, GLASS)  # the windscreen, at the front
    c.rect(26, 12, 38, base - 2, GLASS_DARK)  # the door
    c.rect(31, 12, 33, base - 2, shade(GLASS_DARK, -30))
    c.rect(0, base - 6, 4, base - 3, LAMP)
    c.rect(0, base - 3, w, base - 1, BUMPER)
    arches(c, (46, w - 40), r, h)
    return c


def car_body(w, h, r):
    c = Canvas(w, h)
    base = h - r
    paint = (70, 110, 170)
    c.rect(22, 4, 70, 8, paint)  # the roof
    c.rect(16, 8, 80, 16, paint)
    c.rect(24, 6, 44, 16, GLASS)  # the windows, front first
    c.rect(48, 6, 68, 16, GLASS)
    c.rect(2, 16, w - 2, base, paint)
    c.rect(0, 19, w, base - 2, paint)
    c.rect(0, 19, 4, 23, LAMP)
    c.rect(w - 3, 19, w, 23, (220, 60, 50))
    c.rect(0, base - 3, w, base, BUMPER)
    c.rect(46, 18, 47, base - 4, shade(paint, -35))  # the doors' seam
    arches(c, (20, w - 20), r, h)
    return c


def truck_body(w, h, r):
    c = Canvas(w, h)
    base = h - r
    cab, box = (180, 60, 50), (224, 224, 214)
    c.rect(52, 2, w, base - 4, box)  # the load box behind the cab
    for x in range(60, w, 18):
        c.rect(x, 2, x + 1, base - 4, shade(box, -25))
    c.rect(2, 16, 48, base, cab)
    c.rect(8, 10, 46, 16, cab)
    c.rect(12, 14, 36, 30, GLASS)
    c.rect(0, base - 12, 4, base - 8, LAMP)
    c.rect(0, base - 4, w, base, BUMPER)
    arches(c, (26, w - 30), r, h)
    return c


def motorbike_body(w, h, r):
    """The bike with its rider in a helmet, leaning over the handlebar."""
    c = Canvas(w, h)
    base = h - r
    frame, seat = (60, 120, 80), (40, 34, 30)
    c.rect(8, base - 10, 36, base - 4, frame)
    c.rect(20, base - 14, 34, base - 10, seat)
    c.rect(6, base - 22, 9, base - 6, BUMPER)  # the fork and the handlebar
    c.rect(4, base - 24, 12, base - 22, BUMPER)
    c.rect(2, base - 18, 5, base - 15, LAMP)
    jacket, trousers, skin = (90, 90, 130), (50, 50, 60), (225, 190, 160)
    c.rect(20, 6, 30, 10, (220, 200, 60))  # the helmet
    c.rect(19, 10, 30, 14, (220, 200, 60))
    c.rect(20, 14, 28, 17, skin)
    c.rect(16, 17, 32, 32, jacket)
    c.rect(8, 20, 18, 24, jacket)  # the arm to the handlebar
    c.rect(6, 20, 9, 24, skin)
    c.rect(14, 30, 30, 36, trousers)
    c.rect(12, 36, 17, base - 8, trousers)
    arches(c, (), r, h)
    return c


class Vehicle:
    def __init__(self, name, vid, px, size, radius, wheel_xs, lift, body, head):
        self.name, self.vid, self.px, (self.w, self.h), self.r = name, vid, px, size, radius
        self.wheel_xs, self.lift, self.body, self.head = wheel_xs, lift, body, head

    def parts(self):
        return {"body": self.body(self.w, self.h, self.r), "wheel": wheel(self.r)}

    def rig(self):
        """The origin `lift` pixels above the ground at the middle of the length; the wheels hang from it,
        so the body can shake without them."""
        origin = (self.w / 2, self.h - self.lift)
        axle = self.h - self.r
        front, back = self.wheel_xs
        bones = [("root", None, origin), ("body", "root", origin),
                 ("wheel_f", "root", (front, axle)), ("wheel_b", "root", (back, axle))]
        slots = [("body", "body", "body", 0, 0),
                 ("wheel_b", "wheel_b", "wheel", back - self.r, self.h - 2 * self.r),
                 ("wheel_f", "wheel_f", "wheel", front - self.r, self.h - 2 * self.r)]
        return Rig(self.h, bones, slots, self.px)

    def animations(self, spin):
        shake = curve(0.2, lambda p: (0, 0.03 * math.sin(2 * math.pi * p)), "translate", 4)
        turning = curve(spin, lambda p: 360 * p, steps=8)  # counter-clockwise: rolling towards -x
        return {"stand": {"bones": {"body": {"translate": shake}}},
                "drive": {"bones": {"body": {"translate": curve(0.4, lambda p: (0, 0.05 * math.sin(2 * math.pi * p)),
                                                                "translate", 4)},
                                    "wheel_f": {"rotate": turning}, "wheel_b": {"rotate": turning}}}}

    def template(self):
        """The character: its class and id, a reach box and the still picture round the frame's middle."""
        unit = self.px
        middle = round((self.h / 2 - self.lift) / unit, 4)
        cls = "Zeph.Bus" if self.vid == 1501 else "Zeph.Vehicle"
        fields = {"headPos": {"x": 0, "y": self.head, "z": 0}}
        if cls == "Zeph.Vehicle":
            fields["vehicleId"] = self.vid
        size = {"x": round(self.w / unit, 4), "y": round(self.h / unit, 4), "z": 1}
        return {"name": self.name,
                "components": [{"class": cls, "fields": fields},
                               {"class": "BoxCollider", "fields": {"center": {"x": 0, "y": middle, "z": 0}, "size": size}}],
                "children": [{"name": "Model", "children": [
                    {"name": "Body", "position": [0, middle, 0], "components": [{"class": "SpriteRenderer", "fields": {
                        "sprite": {"asset": f"Templates/Characters/Vehicle/{self.name}.png"}, "pixelsPerUnit": unit,
                        "sortingLayerName": "ForeGround"}}]},
                    {"name": "Head"}]}]}


VEHICLES = [
    Vehicle("公交车", 1501, 10, (220, 68), 8, (46, 180), 0, bus_body, 5),
    Vehicle("摩的", 1502, 20, (44, 56), 8, (8, 36), 50, motorbike_body, 2),
    Vehicle("轿车", 1503, 20, (100, 38), 8, (20, 80), 50, car_body, 2),
    Vehicle("货车", 1504, 20, (156, 70), 10, (26, 126), 50, truck_body, 3),
]


def main():
    for v in VEHICLES:
        parts, rig = v.parts(), v.rig()
        root_model("Animation/Vehicle", v.name, v.name, parts, 256, rig, v.animations(0.5),
                   [(0, "stand", True), (1, "drive", True)])
        write_png(f"Templates/Characters/Vehicle/{v.name}.png", rig.picture(parts, v.w))
        write(f"Templates/Characters/Vehicle/{v.name}.template", v.template(), True)


main()
