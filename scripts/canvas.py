"""A small paint surface for the sample's pixel art: rectangles, outlines and single pixels, written out
as a PNG through pngwrite. Colours are RGB (opaque) or RGBA. Coordinates count pixels from the top left;
ranges are half open ([x0, x1) by [y0, y1)) and clipped to the surface."""

from pngwrite import png


def rgba(colour):
    return tuple(colour) if len(colour) == 4 else tuple(colour) + (255,)


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.rows = [[rgba(fill)] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = rgba(colour)

    def rect(self, x0, y0, x1, y1, colour):
        colour = rgba(colour)
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x1)):
                row[x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        """The rectangle's one-pixel outline."""
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def each(self, x0, y0, x1, y1, paint):
        """paint(x, y, old colour) gives the new colour, or None to keep the old one."""
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.rows[y]
            for x in range(max(0, x0), min(self.width, x1)):
                colour = paint(x, y, row[x])
                if colour is not None:
                    row[x] = rgba(colour)

    def paste(self, other, x0, y0, scale=1):
        """Another canvas drawn in at (x0, y0), each of its pixels scale by scale; clear ones leave what
        is below."""
        for y, row in enumerate(other.rows):
            for x, colour in enumerate(row):
                if colour[3]:
                    self.rect(x0 + x * scale, y0 + y * scale, x0 + (x + 1) * scale, y0 + (y + 1) * scale, colour)

    def png(self, alpha=True, filter_mode="Point"):
        """Pixel art by default: the game draws its pixels as sharp squares."""
        size = 4 if alpha else 3
        return png(self.width, self.height, lambda x, y: self.rows[y][x][:size], alpha=alpha,
                   filter_mode=filter_mode)


def pack(parts, width):
    """Named canvases shelf-packed into one atlas, tallest first, a clear pixel round each:
    (atlas canvas, {name: (x, y, w, h)})."""
    order = sorted(parts, key=lambda n: (-parts[n].height, n))
    placed, x, y, shelf = {}, 1, 1, 0
    for name in order:
        c = parts[name]
        if x + c.width + 1 > width:
            x, y, shelf = 1, y + shelf + 1, 0
        placed[name] = (x, y, c.width, c.height)
        x += c.width + 1
        shelf = max(shelf, c.height)
    atlas = Canvas(width, y + shelf + 1)
    for name, (px, py, _, _) in placed.items():
        atlas.paste(parts[name], px, py)
    return atlas, placed


def shade(colour, amount):
    """Lighter for a positive amount, darker for a negative one, alpha kept."""
    rgb = tuple(max(0, min(255, c + amount)) for c in colour[:3])
    return rgb + tuple(colour[3:])


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def inside_rounded(x, y, w, h, r):
    """How far the pixel (x, y) lies inside a w x h rectangle with corners of radius r; 0 or less outside."""
    px, py = x + 0.5, y + 0.5
    qx = max(r - px, px - (w - r), 0)
    qy = max(r - py, py - (h - r), 0)
    if qx > 0 and qy > 0:
        return r - (qx * qx + qy * qy) ** 0.5
    return min(px, py, w - px, h - py)


def noise(x, y, seed=0):
    """A repeatable value in [0, 1) for a pixel, for texture without a random generator."""
    n = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65536
