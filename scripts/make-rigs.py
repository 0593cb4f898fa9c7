#!/usr/bin/env python3
"""Draws the sample characters as cut-out rigs: each character's parts (head with hair, eyes open and
closed, torso, upper and lower arms, thighs, shins, feet; a side view, a three-quarter view and, where a
character needs it, a back view) packed into one atlas picture, and its ".skel" files, one per posture,
written from the same data so the art and the bones agree. Everything is pixel art at 5 pixels to a world
unit with the feet at y 0 and the figure 6.4 units tall, like the still pictures of make-characters.py.

Parts are laid out in the frame of the still figure (16 by 32 pixels, y down, feet on the bottom row): a
bone sits at a joint of that frame and a part at a pixel offset from its bone's joint, so a rig in its
setup pose composes to the still figure. Postures bend the same bones in their setup pose; animations
key values relative to it. Run from anywhere; it overwrites its own files."""

import json
import math
import os

from canvas import Canvas, pack, shade

PX = 5  # pixels to a world unit
ROLE_LAYER = 10  # the game's layer "Role"
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "AB")

EYES = (40, 30, 30)
SHOES = (46, 40, 40)


# ---------------------------------------------------------------------------------------------- looks

class Look:
    def __init__(self, body, skin, hair, legs, skirt=False, apron=None, long_hair=False, shoes=SHOES):
        self.body, self.skin, self.hair, self.legs, self.shoes = body, skin, hair, legs, shoes
        self.arm = shade(body, -30)
        self.skirt, self.apron, self.long_hair = skirt, apron, long_hair
        self.lid = shade(skin, -45)


# --------------------------------------------------------------------------------------------- drawing
# Each drawing returns a canvas; back limbs are the front ones a shade darker, so depth reads at a glance.

def head_quarter(look, back=False):
    """The figure's head turned a little to its left (towards -x): more hair on the far side."""
    tall = 13 if look.long_hair else 10
    c = Canvas(10, tall)  # drawn from x 3 of the figure frame
    c.rect(2, 0, 8, 2, look.hair)
    c.rect(1, 1, 9, 9, look.skin)
    c.rect(1, 1, 9, 4, look.hair)
    c.rect(1, 4, 2, 6, look.hair)
    c.rect(7, 4, 9, 7, look.hair)
    c.rect(4, 9, 6, 10, look.skin)  # the neck
    if look.long_hair:
        c.rect(0, 2, 1, 12, look.hair)
        c.rect(9, 2, 10, 12, look.hair)
    if back:
        c.rect(1, 1, 9, 9, look.hair)
        c.rect(2, 8, 8, 9, shade(look.hair, -15))
    return c


def head_side(look):
    """The head in profile facing -x: the face on the left, the hair over the back of the head."""
    tall = 13 if look.long_hair else 10
    c = Canvas(8, tall)  # drawn from x 4 of the figure frame
    c.rect(1, 1, 7, 9, look.skin)
    c.put(0, 5, look.skin)  # the nose
    c.rect(1, 0, 7, 2, look.hair)
    c.rect(1, 1, 8, 4, look.hair)
    c.rect(4, 4, 8, 8, look.hair)
    c.put(6, 8, look.hair)
    c.rect(3, 9, 5, 10, look.skin)
    if look.long_hair:
        c.rect(5, 4, 8, 13, look.hair)
    return c


def eyes_quarter(colour=EYES):
    c = Canvas(4, 1)
    c.put(0, 0, colour)
    c.put(3, 0, colour)
    return c


def dot(colour):
    c = Canvas(1, 1)
    c.put(0, 0, colour)
    return c


def torso(look, width, view):
    """Shoulders one pixel narrower than the body below them; an apron on the front when the look has
    one (the whole width seen from the front, the leading edge seen from the side, none from behind)."""
    c = Canvas(width, 11)
    c.rect(1, 0, width - 1, 1, look.body)
    c.rect(0, 1, width, 11, look.body)
    if look.apron and view != "back":
        if view == "quarter":
            c.rect(2, 3, width - 2, 11, look.apron)
        else:
            c.rect(0, 3, 2, 11, look.apron)
    return c


def limb(w, h, colour, end=None, end_rows=0):
    c = Canvas(w, h)
    c.rect(0, 0, w, h, colour)
    if end:
        c.rect(0, h - end_rows, w, h, end)
    return c


def foot_side(colour):
    c = Canvas(4, 3)
    c.rect(0, 1, 4, 3, colour)
    c.rect(1, 0, 4, 1, colour)
    return c


def skirt(look, width):
    c = Canvas(width, 4)
    c.rect(1, 0, width - 1, 1, look.legs)
    c.rect(0, 1, width, 4, look.legs)
    return c


def shadow():
    c = Canvas(14, 3)
    c.each(0, 0, 14, 3, lambda x, y, _: (0, 0, 0, 70) if ((x + 0.5 - 7) / 7) ** 2 + ((y + 0.5 - 1.5) / 1.5) ** 2 <= 1
           else None)
    return c


def regions(look):
    """Every part of a character, by region name."""
    leg = look.skin if look.skirt else look.legs
    back = -28
    r = {
        "head_q": head_quarter(look), "head_back": head_quarter(look, back=True), "head_side": head_side(look),
        "eyes_q": eyes_quarter(), "eyes_q_shut": eyes_quarter(colour=look.lid),
        "eye_side": dot(EYES), "eye_side_shut": dot(look.lid),
        "torso_q": torso(look, 10, "quarter"), "torso_back": torso(look, 10, "back"),
        "torso_side": torso(look, 6, "side"),
        "arm_q": limb(1, 5, look.arm), "hand_q": limb(1, 5, look.arm, look.skin, 2),
        "arm_q_back": limb(1, 5, shade(look.arm, back)), "hand_q_back": limb(1, 5, shade(look.arm, back), shade(look.skin, back), 2),
        "arm_side": limb(2, 5, look.arm), "hand_side": limb(2, 6, look.arm, look.skin, 2),
        "arm_side_back": limb(2, 5, shade(look.arm, back)),
        "hand_side_back": limb(2, 6, shade(look.arm, back), shade(look.skin, back), 2),
        "thigh": limb(3, 5, leg), "thigh_back": limb(3, 5, shade(leg, back)),
        "lap": limb(3, 2, look.legs),
        "shin": limb(3, 5, leg), "shin_back": limb(3, 5, shade(leg, back)),
        "shoe_q": limb(3, 3, look.shoes), "shoe_q_back": limb(3, 3, shade(look.shoes, -10)),
        "shoe_side": foot_side(look.shoes), "shoe_side_back": foot_side(shade(look.shoes, -10)),
        "shadow": shadow(),
    }
    if look.skirt:
        r["skirt_q"] = skirt(look, 10)
        r["skirt_side"] = skirt(look, 7)
    if look.apron:
        r["apron_q"] = limb(6, 3, look.apron)
        r["apron_side"] = limb(2, 3, look.apron)
    return r


# -------------------------------------------------------------------------------------------- skeletons
# Joints in the figure frame (pixels, y down). Bones keep their setup rotation 0 when standing, so a
# bone's local position is the difference of its joint and its parent's.

BONES = [("root", None), ("hip", "root"), ("torso", "hip"), ("neck", "torso"), ("head", "neck"),
         ("upper_arm_b", "torso"), ("lower_arm_b", "upper_arm_b"), ("thigh_b", "hip"), ("shin_b", "thigh_b"),
         ("foot_b", "shin_b"), ("thigh_f", "hip"), ("shin_f", "thigh_f"), ("foot_f", "shin_f"),
         ("upper_arm_f", "torso"), ("lower_arm_f", "upper_arm_f")]


def joints(view):
    if view == "side":
        arm_f, arm_b, leg_f, leg_b = 8, 9, 7.5, 8.5
    else:
        arm_f, arm_b, leg_f, leg_b = 2.5, 13.5, 5.5, 10.5
    return {"root": (8, 32), "hip": (8, 21), "torso": (8, 21), "neck": (8, 10), "head": (8, 9.5),
            "upper_arm_f": (arm_f, 11), "lower_arm_f": (arm_f, 15.5), "upper_arm_b": (arm_b, 11),
            "lower_arm_b": (arm_b, 15.5), "thigh_f": (leg_f, 21), "shin_f": (leg_f, 25), "foot_f": (leg_f, 29),
            "thigh_b": (leg_b, 21), "shin_b": (leg_b, 25), "foot_b": (leg_b, 29)}


def slots(view, look, seated_quarter=False):
    """(slot, bone, region, left, top) in draw order, behind first; left and top place the region's
    top-left pixel in the figure frame at setup."""
    s = []
    if view == "side":
        s += [("arm_b", "upper_arm_b", "arm_side_back", 8, 11), ("hand_b", "lower_arm_b", "hand_side_back", 8, 15),
              ("thigh_b", "thigh_b", "thigh_back", 7, 21), ("shin_b", "shin_b", "shin_back", 7, 25),
              ("foot_b", "foot_b", "shoe_side_back", 6, 29),
              ("torso", "torso", "torso_side", 5, 10), ("head", "head", "head_side", 4, 0),
              ("eyes", "head", "eye_side", 5, 5),
              ("thigh_f", "thigh_f", "thigh", 6, 21), ("shin_f", "shin_f", "shin", 6, 25),
              ("foot_f", "foot_f", "shoe_side", 5, 29)]
        if look.skirt:
            s.append(("skirt", "hip", "skirt_side", 5, 20))
        if look.apron:
            s.append(("apron", "hip", "apron_side", 5, 21))
        s += [("arm_f", "upper_arm_f", "arm_side", 7, 11), ("hand_f", "lower_arm_f", "hand_side", 7, 15)]
        return s
    back = view == "back"
    thigh_f, thigh_b = ("lap", "lap") if seated_quarter else ("thigh", "thigh_back")
    s += [("arm_b", "upper_arm_b", "arm_q_back", 13, 11), ("hand_b", "lower_arm_b", "hand_q_back", 13, 16),
          ("thigh_b", "thigh_b", thigh_b, 9, 21), ("shin_b", "shin_b", "shin_back", 9, 25),
          ("foot_b", "foot_b", "shoe_q_back", 9, 29),
          ("thigh_f", "thigh_f", thigh_f, 4, 21), ("shin_f", "shin_f", "shin", 4, 25),
          ("foot_f", "foot_f", "shoe_q", 4, 29),
          ("torso", "torso", "torso_back" if back else "torso_q", 3, 10),
          ("head", "head", "head_back" if back else "head_q", 3, 0)]
    if not back:
        s.append(("eyes", "head", "eyes_q", 4, 5))
    if look.skirt:
        s.append(("skirt", "hip", "skirt_q", 3, 21))
    if look.apron and not back:
        s.append(("apron", "hip", "apron_q", 5, 21))
    s += [("arm_f", "upper_arm_f", "arm_q", 2, 11), ("hand_f", "lower_arm_f", "hand_q", 2, 16)]
    return s


# Postures: setup rotations (degrees, counter-clockwise; a limb hanging down swings forward, towards -x,
# with a negative angle) and joints moved in the figure frame.
POSTURES = {
    "stand": {},
    "sit_90": {"rotate": {"thigh_f": -90, "thigh_b": -90, "shin_f": 90, "shin_b": 90, "upper_arm_f": -15,
                          "upper_arm_b": -10, "lower_arm_f": -60, "lower_arm_b": -60},
               "move": {"hip": (8, 25), "torso": (8, 25)}},
    # Seen from three quarters the thighs point at the viewer: short laps, the shins from just below them.
    "sit_45": {"rotate": {"upper_arm_f": 8, "upper_arm_b": -8, "lower_arm_f": 30, "lower_arm_b": -30},
               "move": {"hip": (8, 24), "torso": (8, 24), "shin_f": (5.5, 25), "shin_b": (10.5, 25)}},
    "squat_90": {"rotate": {"thigh_f": -120, "thigh_b": -115, "shin_f": 140, "shin_b": 135, "foot_f": -20,
                            "foot_b": -20, "torso": 20, "head": -15, "upper_arm_f": -45, "upper_arm_b": -35,
                            "lower_arm_f": -25, "lower_arm_b": -25},
                 "move": {"hip": (8, 26.9), "torso": (8, 26.9)}},
}


def local(a, b):
    """World units from joint b to joint a, y up."""
    return round((a[0] - b[0]) / PX, 4), round((b[1] - a[1]) / PX, 4)


def bones_of(view, posture):
    """The bones in parent-first order with the posture's setup pose. A posture's moves are joints'
    final places in the figure frame; a joint it does not move keeps its place against its parent."""
    j = joints(view)
    pose = POSTURES[posture]
    placed = {}
    out = []
    for name, parent in BONES:
        bone = {"name": name}
        if parent:
            placed[name] = pose.get("move", {}).get(
                name, (placed[parent][0] + j[name][0] - j[parent][0], placed[parent][1] + j[name][1] - j[parent][1]))
            x, y = local(placed[name], placed[parent])
            if x:
                bone["x"] = x
            if y:
                bone["y"] = y
            bone["parent"] = parent
        else:
            placed[name] = j[name]
        if name in pose.get("rotate", {}):
            bone["rotation"] = pose["rotate"][name]
        out.append(bone)
    return out


def attachment(region_canvas, left, top, joint):
    """A region placed with its top-left pixel at (left, top) of the figure frame, relative to the joint
    of its bone in world units, at one pixel per fifth of a unit."""
    w, h = region_canvas.width, region_canvas.height
    x, y = local((left + w / 2, top + h / 2), joint)
    a = {"width": w / PX, "height": h / PX}
    if x:
        a["x"] = x
    if y:
        a["y"] = y
    return a


# ------------------------------------------------------------------------------------------- animations

def r3(v):
    return round(v, 3)


class Clip:
    def __init__(self):
        self.bones, self.slots, self.events = {}, {}, []

    def keys(self, bone, kind, samples):
        self.bones.setdefault(bone, {})[kind] = samples

    def sampled(self, bone, kind, fn, duration, steps=16):
        """A looping curve sampled evenly, its last key equal to its first."""
        ks = []
        for i in range(steps + 1):
            t = duration * i / steps
            v = fn(i / steps)
            if kind == "rotate":
                ks.append({"time": r3(t), "angle": r3(v)})
            else:
                ks.append({"time": r3(t), "x": r3(v[0]), "y": r3(v[1])})
        self.keys(bone, kind, ks)

    def json(self):
        out = {}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = self.events
        return out


def breathe(clip, duration=2.0, depth=0.1):
    """The chest rising and falling once a loop, the arms and head following a little."""
    clip.sampled("torso", "translate", lambda p: (0, depth * (1 - math.cos(2 * math.pi * p)) / 2), duration, 8)
    clip.sampled("head", "rotate", lambda p: -1.5 * (1 - math.cos(2 * math.pi * p)) / 2, duration, 8)
    for arm, sign in (("upper_arm_f", 1), ("upper_arm_b", -1)):
        clip.sampled(arm, "rotate", lambda p, s=sign: s * 2 * (1 - math.cos(2 * math.pi * p)) / 2, duration, 8)


def idle(blink=False, duration=2.0):
    c = Clip()
    breathe(c, duration)
    if blink:
        c.slots["eyes"] = {"attachment": [{"time": 0, "name": "open"}, {"time": 0.9, "name": "shut"},
                                          {"time": 1.05, "name": "open"}]}
    return c


def stride(duration, swing, knee, bob, arm, lean, reverse=False):
    """A looping gait from the side: at the start the front leg reaches forward and the back one trails;
    each knee bends while its leg swings through; the hips drop as a foot lands, by as much as the
    spread legs fall short of their standing length, so the feet stay on the ground."""
    c = Clip()
    at = (lambda p: 1 - p) if reverse else (lambda p: p)

    def thigh(p):
        return -swing * math.cos(2 * math.pi * at(p))

    def shin(p):
        return knee * max(0.0, -math.sin(2 * math.pi * at(p))) + 4

    def half(fn):
        return lambda p: fn((p + 0.5) % 1)

    for side, t_fn, s_fn in (("f", thigh, shin), ("b", half(thigh), half(shin))):
        c.sampled("thigh_" + side, "rotate", t_fn, duration)
        c.sampled("shin_" + side, "rotate", s_fn, duration)
        c.sampled("foot_" + side, "rotate", lambda p, t=t_fn, s=s_fn: -(t(p) + s(p)) * 0.7, duration)
    c.sampled("hip", "translate", lambda p: (0, -bob * (1 + math.cos(4 * math.pi * at(p))) / 2), duration)
    c.sampled("upper_arm_f", "rotate", lambda p: arm * math.cos(2 * math.pi * at(p)), duration)
    c.sampled("upper_arm_b", "rotate", lambda p: -arm * math.cos(2 * math.pi * at(p)), duration)
    bend = -10 - arm * 0.8
    c.sampled("lower_arm_f", "rotate", lambda p: bend + arm * 0.4 * math.cos(2 * math.pi * at(p)), duration, 8)
    c.sampled("lower_arm_b", "rotate", lambda p: bend - arm * 0.4 * math.cos(2 * math.pi * at(p)), duration, 8)
    c.keys("torso", "rotate", [{"time": 0, "angle": lean}])
    c.keys("head", "rotate", [{"time": 0, "angle": -lean * 0.6}])
    return c


def walk(reverse=False):
    return stride(1.0, 26, 50, 0.16, 22, 3, reverse)


def run():
    return stride(0.6, 42, 95, 0.3, 45, 12)


def shuffle(reverse=False):
    """The old passers-by's walk: short slow steps, bent forward."""
    return stride(1.4, 14, 30, 0.06, 8, 12, reverse)


# The near arm of the three-quarter view, from the shoulder to the middle of the hand, in world units.
SHOULDER_Q = (-1.1, 4.2)
UPPER_ARM, FOREARM = 0.9, 0.9


def reach(target):
    """The near arm's (upper, lower) rotations that put its hand on a point, the elbow out to the side
    (a point beyond reach gets the arm stretched towards it)."""
    dx, dy = target[0] - SHOULDER_Q[0], target[1] - SHOULDER_Q[1]
    d = min(math.hypot(dx, dy), UPPER_ARM + FOREARM - 1e-3)
    towards = math.atan2(dx, -dy)  # a hanging limb turned by this angle points at the target
    spread = math.acos((UPPER_ARM ** 2 + d * d - FOREARM ** 2) / (2 * UPPER_ARM * d))
    best = None
    for upper in (towards + spread, towards - spread):
        elbow = (SHOULDER_Q[0] + UPPER_ARM * math.sin(upper), SHOULDER_Q[1] - UPPER_ARM * math.cos(upper))
        lower = math.atan2(SHOULDER_Q[0] + dx - elbow[0], -(SHOULDER_Q[1] + dy - elbow[1])) - upper
        if best is None or elbow[0] < best[0]:
            best = (elbow[0], upper, lower)

    def degrees(a):
        return (math.degrees(a) + 180) % 360 - 180
    return degrees(best[1]), degrees(best[2])


def gesture(targets, head=()):
    """The near hand moved through (time, point) keys, None for hanging at rest, along straight paths
    between them; head (time, angle) keys."""
    rest = (SHOULDER_Q[0], SHOULDER_Q[1] - UPPER_ARM - FOREARM)
    path = []
    for (t0, p0), (t1, p1) in zip(targets, targets[1:]):
        a, b = p0 or rest, p1 or rest
        steps = 4 if a != b else 1
        path += [(t0 + (t1 - t0) * i / steps, (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps))
                 for i in range(steps)]
    path.append((targets[-1][0], targets[-1][1] or rest))
    arm = [(t, (0, 0) if p == rest else reach(p)) for t, p in path]
    c = Clip()
    c.keys("upper_arm_f", "rotate", [{"time": r3(t), "angle": r3(a[0])} for t, a in arm])
    c.keys("lower_arm_f", "rotate", [{"time": r3(t), "angle": r3(a[1])} for t, a in arm])
    if head:
        c.keys("head", "rotate", [{"time": t, "angle": a} for t, a in head])
    return c


TEMPLE, CHIN, CROWN, CROWN_BACK = (-0.75, 5.5), (-0.35, 4.75), (-0.95, 5.75), (-0.8, 5.85)


def quarter_gestures():
    """A hand to the aching temple, then held there; a hand to the chin, then held there; a scratch of
    the head. Each taking-up ends in the pose its held form loops in."""
    return [("stand_45_headache", gesture([(0, None), (0.6, TEMPLE), (1.0, TEMPLE)], [(0, 0), (0.6, -6), (1.0, -6)])),
            ("stand_45_headache2", gesture([(0, TEMPLE), (2.0, TEMPLE)], [(0, -6), (1.0, -2), (2.0, -6)])),
            ("stand_45_thinking", gesture([(0, None), (0.8, CHIN), (1.0, CHIN)], [(0, 0), (0.8, 4), (1.0, 4)])),
            ("stand_45_thinking2", gesture([(0, CHIN), (2.0, CHIN)], [(0, 4), (1.0, 6), (2.0, 4)])),
            ("stand_45_scratch_head", gesture([(0, CROWN), (0.15, CROWN_BACK), (0.3, CROWN), (0.45, CROWN_BACK),
                                               (0.6, CROWN)], [(0, 3), (0.6, 3)]))]


def turn():
    """Squeezed to an edge and back in a third of a second, then the role takes up its state again."""
    c = Clip()
    c.keys("root", "scale", [{"time": 0, "x": 1, "y": 1}, {"time": 0.16, "x": 0.1, "y": 1},
                             {"time": 0.32, "x": 1, "y": 1}])
    c.events.append({"time": 0.32, "name": "BackToDefaultState", "int": 0, "float": 0, "string": ""})
    return c


# --------------------------------------------------------------------------------------------- characters
# A skeleton: file name, view, posture, and its animations as (name, clip). Rig children and posture
# children name these files; the animator states name motions and the animations they play.

def idles(name):
    return [(name, idle()), (name + "_blink", idle(True))]


def side_moves(idle_name, old=False):
    gait = shuffle if old else walk
    return idles(idle_name) + [("walk", gait()), ("walk_back", gait(True)), ("run", run()), ("turn", turn())]


MOVES_90 = [(161, "walk", True), (181, "walk_back", True), (141, "run", True), (601, "turn", False)]

# The students: boys in short hair and trousers, girls in skirts, two of them with long hair.
# The crowd's uncle and day two's park uncle, a story role, wear the same clothes.
UNCLE = Look((90, 110, 70), (225, 190, 160), (90, 80, 70), (60, 60, 50))

STUDENTS = [
    ("男学生1", Look((60, 90, 160), (235, 200, 170), (30, 30, 35), (40, 40, 60))),
    ("男学生2", Look((200, 200, 210), (230, 195, 165), (70, 50, 35), (50, 55, 80))),
    ("男学生3", Look((170, 50, 50), (240, 205, 175), (25, 25, 25), (50, 70, 110))),
    ("女学生1", Look((60, 90, 160), (245, 215, 190), (30, 30, 35), (40, 40, 60), skirt=True, long_hair=True)),
    ("女学生2", Look((220, 150, 160), (240, 210, 185), (110, 70, 40), (90, 60, 80), skirt=True, long_hair=True)),
    ("女学生3", Look((230, 200, 80), (235, 200, 170), (40, 30, 25), (70, 70, 90), skirt=True)),
]


def student(name, look):
    return {"name": name, "folder": "NPC", "look": look,
            "skeletons": [("default", "quarter", "stand", idles("idle")),
                          ("stand_90", "side", "stand", side_moves("idle_90"))],
            "rig": ["default"],
            "postures": [("站姿90", "stand_90", [(1, "idle_90", True), (101, "idle_90", True), (401, "idle_90", True)]
                          + MOVES_90)]}


CHARACTERS = [
    {"name": "Brannoc", "folder": "Role",
     "look": Look((60, 80, 130), (240, 205, 175), (60, 40, 30), (40, 50, 90), skirt=True, long_hair=True),
     "skeletons": [("adult_45_stand", "quarter", "stand", idles("stand_45_idle") + quarter_gestures()),
                   ("stand", "side", "stand", side_moves("idle_90")),
                   ("sit", "side", "sit_90", idles("sit_normal")),
                   ("sit_45", "quarter", "sit_45", idles("sit_45_idle")),
                   ("stand_180", "back", "stand", [("stand_180_idle", idle())])],
     "rig": ["adult_45_stand", "stand", "sit"],
     # The player turns her back to the camera at what she walks up to, so she has a back view.
     "postures": [("站姿45", "adult_45_stand", [(1, "stand_45_idle", True)]),
                  ("站姿90", "stand", [(101, "idle_90", True)] + MOVES_90),
                  ("坐姿45", "sit_45", [(201, "sit_45_idle", True)]),
                  ("坐姿90", "sit", [(301, "sit_normal", True)]),
                  ("站姿180", "stand_180", [(401, "stand_180_idle", True)])]},
    {"name": "Maelis", "folder": "Role",
     "look": Look((170, 60, 80), (245, 215, 190), (130, 130, 130), (70, 60, 60), apron=(236, 226, 204)),
     "skeletons": [("stand_45", "quarter", "stand", idles("idle_45")),
                   ("adult_90_stand", "side", "stand", side_moves("idle_adult_90")),
                   ("sit_45", "quarter", "sit_45", idles("sit_45_idle")),
                   ("squat_90", "side", "squat_90", idles("squat_90_idle"))],
     "rig": ["adult_90_stand"],
     # The squatting band's posture child is the one every squat motion shows.
     "postures": [("站姿45", "stand_45", [(1, "idle_45", True)]),
                  ("站姿90", "adult_90_stand", [(101, "idle_adult_90", True)] + MOVES_90),
                  ("坐姿45", "sit_45", [(201, "sit_45_idle", True)]),
                  ("蹲姿45", "squat_90", [(571, "squat_90_idle", True)])]},
    {"name": "Teodra", "folder": "Role",
     "look": Look((70, 140, 120), (240, 210, 185), (30, 30, 30), (50, 50, 70)),
     "skeletons": [("stand_45", "quarter", "stand", idles("idle_45")),
                   ("adult_90", "side", "stand", side_moves("idle_90")),
                   ("sit_45", "quarter", "sit_45", idles("sit_45_idle")),
                   ("sit_90", "side", "sit_90", idles("sit_90_idle"))],
     "rig": ["adult_90"],
     "postures": [("站姿45", "stand_45", [(1, "idle_45", True)]),
                  ("站姿90", "adult_90", [(101, "idle_90", True)] + MOVES_90),
                  ("坐姿45", "sit_45", [(201, "sit_45_idle", True)]),
                  ("坐姿90", "sit_90", [(301, "sit_90_idle", True)])]},
    # Oskarn in his suit, as the follower of the street movie: the skins his motion-table rows name.
    {"name": "Oskarn", "folder": "Role",
     "look": Look((62, 62, 72), (235, 200, 172), (28, 26, 26), (44, 44, 52), shoes=(24, 22, 22)),
     "skeletons": [("suit_45", "quarter", "stand", idles("idle_45_suit")),
                   ("suit_90", "side", "stand", side_moves("idle_90"))],
     "rig": ["suit_45", "suit_90"],
     "postures": [("站姿45", "suit_45", [(1, "idle_45_suit", True)]),
                  ("站姿90", "suit_90", [(101, "idle_90", True)] + MOVES_90)]},
    # Passers-by keep whatever posture child their template shows, so their bone-sprite form is the one
    # walking figure, which also stands in for their idles when the skeletal form cannot play them.
    {"name": "大叔", "folder": "NPC",
     "look": UNCLE,
     "skeletons": [("default", "quarter", "stand", idles("idle")),
                   ("stand_90", "side", "stand", side_moves("idle_90"))],
     "rig": ["default"],
     "postures": [("站姿90", "stand_90", [(1, "idle_90", True), (101, "idle_90", True), (401, "idle_90", True)]
                  + MOVES_90)]},
    {"name": "大妈", "folder": "NPC",
     "look": Look((160, 90, 120), (230, 195, 165), (80, 70, 70), (60, 60, 90), skirt=True),
     "skeletons": [("default", "back", "stand", [("idle", idle())]),
                   ("stand_90", "side", "stand", side_moves("idle_90"))],
     "rig": ["default"],
     "postures": [("站姿90", "stand_90", [(401, "idle_90", True), (101, "idle_90", True)] + MOVES_90)]},
    # The rest of the street's crowd in the same two forms, the idle's view being the one the motion
    # table's row for the id names: the students three-quarter, the old man from the side, the old woman
    # from behind.
    *[student(name, look) for name, look in STUDENTS],
    {"name": "老头", "folder": "NPC",
     "look": Look((120, 100, 80), (220, 185, 160), (205, 205, 200), (80, 76, 70)),
     "skeletons": [("default", "side", "stand", idles("idle")),
                   ("stand_90", "side", "stand", side_moves("idle_90", old=True))],
     "rig": ["default"],
     "postures": [("站姿90", "stand_90", [(101, "idle_90", True), (401, "idle_90", True)] + MOVES_90)]},
    {"name": "老太", "folder": "NPC",
     "look": Look((110, 80, 110), (225, 190, 165), (215, 215, 215), (60, 50, 60), skirt=True),
     "skeletons": [("default", "back", "stand", [("idle", idle())]),
                   ("stand_90", "side", "stand", side_moves("idle_90", old=True))],
     "rig": ["default"],
     "postures": [("站姿90", "stand_90", [(401, "idle_90", True), (101, "idle_90", True)] + MOVES_90)]},
    # The uncle the heroine asks in day two's park, standing by the path, who turns to her when she walks up.
    {"name": "大排档老板", "folder": "Role",
     "look": UNCLE,
     "skeletons": [("default", "quarter", "stand", idles("idle"))],
     "rig": ["default"],
     "postures": [("站姿45", "default", [(1, "idle_blink", True)])]},
    # The juice-shop keeper stands behind his counter all day: one posture, and no motion-table rows, so
    # the bone-sprite form plays his idle, which blinks once a loop.
    {"name": "饮品店老板", "folder": "Role",
     "look": Look((230, 230, 226), (236, 200, 168), (120, 116, 110), (70, 70, 80), apron=(120, 170, 90),
                  shoes=(110, 70, 40)),
     "skeletons": [("default", "quarter", "stand", idles("idle"))],
     "rig": ["default"],
     "postures": [("站姿45", "default", [(1, "idle_blink", True)])]},
]


# ------------------------------------------------------------------------------------------------ output

def used_regions(character):
    """The regions the character's skeletons show, the shut eyes and the shadow under the feet."""
    names = {"shadow"}
    for _, view, posture, _ in character["skeletons"]:
        for slot, _, region, _, _ in slots(view, character["look"], seated_quarter=posture == "sit_45"):
            names.add(region)
            if slot == "eyes":
                names.add(region + "_shut")
    return names


def skeleton_file(character, view, posture, clips, atlas_path, placed, parts):
    look = character["look"]
    bones = bones_of(view, posture)
    slot_list = slots(view, look, seated_quarter=posture == "sit_45")
    slot_json, skin = [], {}
    for slot, bone, region, left, top in slot_list:
        # Parts are placed in the standing frame: a bone the posture moves or bends takes its parts along.
        j = joints(view)[bone]
        entry = {"name": slot, "bone": bone}
        if slot == "eyes":
            shut = region + "_shut"
            entry["attachment"] = "open"
            skin[slot] = {"open": dict(attachment(parts[region], left, top, j), region=region),
                          "shut": dict(attachment(parts[shut], left, top, j), region=shut)}
        else:
            entry["attachment"] = region
            skin[slot] = {region: dict(attachment(parts[region], left, top, j), region=region)}
        slot_json.append(entry)
    used = sorted({a["region"] for s in skin.values() for a in s.values()})
    page = {"texture": atlas_path,
            "regions": [dict(zip(("name", "x", "y", "width", "height"), (n,) + placed[n])) for n in used]}
    return {"bones": bones, "slots": slot_json, "skins": {"default": skin}, "pages": [page],
            "animations": {name: clip.json() for name, clip in clips}}


def asset(path):
    return {"asset": path}


def templates(character, folder, shadow_rect):
    skel = {name: f"{folder}/{name}.skel" for name, *_ in character["skeletons"]}
    atlas = f"{folder}/{character['name']}.png"
    # The story roles' figures stand on the game's layer "Role" (their feet shadows do not), which the
    # projected role shadow films; the extras keep the default layer.
    layer = {"layer": ROLE_LAYER} if character["folder"] == "Role" else {}
    rig = {"name": "rig2D", "children": [
        {"name": name, **layer, "components": [{"class": "SkeletonAnimation", "fields": {
            "skeletonDataAsset": asset(skel[name]), "initialSkinName": "default"}}]} for name in character["rig"]]}
    states, children = [], []
    for child, skeleton, motions in character["postures"]:
        states += [{"parameter": "EMotion", "value": v, "animation": a, "loop": loop} for v, a, loop in motions]
        children.append({"name": child, **layer, "children": [
            {"name": "阴影", "components": [{"class": "SpriteRenderer", "fields": {
                "sprite": asset(atlas), "rect": shadow_rect, "pixelsPerUnit": PX}}]}],
            "components": [{"class": "SkeletonAnimation", "fields": {
                "skeletonDataAsset": asset(skel[skeleton]), "initialSkinName": "default", "boneSprites": True}}]})
    puppet = {"name": "puppet2D",
              "components": [{"class": "Zeph.ModelPuppet2D"}, {"class": "Animator", "fields": {"states": states}}],
              "children": children}
    return rig, puppet


def dump(data):
    return json.dumps(data, ensure_ascii=False, separators=(",", ":")) + "\n"


def pretty(data):
    return json.dumps(data, ensure_ascii=False, indent=1) + "\n"


def main():
    for character in CHARACTERS:
        folder = f"Animation/{character['folder']}/{character['name']}"
        out = os.path.join(ROOT, folder)
        os.makedirs(out, exist_ok=True)
        used = used_regions(character)
        parts = {name: c for name, c in regions(character["look"]).items() if name in used}
        atlas, placed = pack(parts, 48)
        atlas_path = f"{folder}/{character['name']}.png"
        with open(os.path.join(ROOT, atlas_path), "wb") as f:
            f.write(atlas.png())
        for name, view, posture, clips in character["skeletons"]:
            data = skeleton_file(character, view, posture, clips, atlas_path, placed, parts)
            with open(os.path.join(out, name + ".skel"), "w", encoding="utf-8") as f:
                f.write(dump(data))
        shadow_rect = dict(zip(("x", "y", "width", "height"), placed["shadow"]))
        rig, puppet = templates(character, folder, shadow_rect)
        with open(os.path.join(out, "rig2D.template"), "w", encoding="utf-8") as f:
            f.write(pretty(rig))
        with open(os.path.join(out, "puppet2D.template"), "w", encoding="utf-8") as f:
            f.write(pretty(puppet))


main()
