"""The sample's standing figures as pixel art, 16 by 32 pixels with the feet on the bottom row: the
characters' pictures (make-characters.py) and the people in the story pictures (make-scenes.py)."""

from canvas import Canvas

EYES = (40, 30, 30, 255)
SHOES = (46, 40, 40, 255)


def figure(body, skin, hair, legs, skirt=False, apron=None, long_hair=False, shoes=SHOES):
    """A figure seen from the front: hair over a face with two eyes (falling to the shoulders when long),
    a body with arms and hands, legs (or a skirt over bare legs) and shoes."""
    body, skin, hair, legs = (tuple(c) + (255,) for c in (body, skin, hair, legs))
    arm = tuple(max(0, v - 30) for v in body[:3]) + (255,)
    c = Canvas(16, 32)
    c.rect(5, 0, 11, 2, hair)
    c.rect(4, 1, 12, 9, skin)
    c.rect(4, 1, 12, 4, hair)
    c.rect(4, 4, 5, 7, hair)
    c.rect(11, 4, 12, 7, hair)
    c.put(6, 5, EYES)
    c.put(9, 5, EYES)
    c.rect(7, 9, 9, 10, skin)  # the neck
    c.rect(4, 10, 12, 11, body)  # shoulders
    c.rect(3, 11, 13, 21, body)
    c.rect(2, 11, 3, 19, arm)
    c.rect(13, 11, 14, 19, arm)
    c.rect(2, 19, 3, 21, skin)
    c.rect(13, 19, 14, 21, skin)
    if long_hair:
        c.rect(3, 2, 4, 12, hair)
        c.rect(12, 2, 13, 12, hair)
    if apron:
        c.rect(5, 13, 11, 24, tuple(apron) + (255,))
    if skirt:
        c.rect(3, 21, 13, 25, legs)
        c.rect(5, 25, 7, 29, skin)
        c.rect(9, 25, 11, 29, skin)
    else:
        c.rect(4, 21, 12, 29, legs)
        c.rect(7, 23, 9, 29, (0, 0, 0, 0))
    shoes = tuple(shoes[:3]) + (255,)
    c.rect(4, 29, 7, 32, shoes)
    c.rect(9, 29, 12, 32, shoes)
    return c
