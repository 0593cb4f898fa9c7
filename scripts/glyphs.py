"""Text set in a TrueType font as coverage, for the sample's word pictures: reads the outlines of the
machine's font files (a .ttf, or the first font of a .ttc) and fills them with a few samples a pixel, so
that pictures of Chinese and Latin words can be drawn without an imaging library. Only what the sample
needs: the character map (formats 4 and 12), simple and compound glyphs with quadratic outlines, advance
widths, no hinting and no kerning."""

import struct

CURVE_STEPS = 8


class Font:
    def __init__(self, path):
        data = open(path, "rb").read()
        base = struct.unpack(">I", data[12:16])[0] if data[:4] == b"ttcf" else 0
        count = struct.unpack(">H", data[base + 4:base + 6])[0]
        self.tables = {}
        for i in range(count):
            at = base + 12 + 16 * i
            tag, _, offset, length = struct.unpack(">4sIII", data[at:at + 16])
            self.tables[tag.decode("latin-1")] = (offset, length)
        self.data = data
        head = self.table("head")
        self.units = struct.unpack(">H", head[18:20])[0]
        self.long_loca = struct.unpack(">h", head[50:52])[0] == 1
        self.ascent, self.descent = struct.unpack(">hh", self.table("hhea")[4:8])
        self.metrics = struct.unpack(">H", self.table("hhea")[34:36])[0]
        self.cmap = self.read_cmap()

    def table(self, tag):
        offset, length = self.tables[tag]
        return self.data[offset:offset + length]

    def read_cmap(self):
        cmap = self.table("cmap")
        best = None
        for i in range(struct.unpack(">H", cmap[2:4])[0]):
            platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
            fmt = struct.unpack(">H", cmap[offset:offset + 2])[0]
            if platform in (0, 3) and fmt in (4, 12) and (best is None or fmt == 12):
                best = (fmt, offset)
        mapping = {}
        fmt, offset = best
        if fmt == 12:
            groups = struct.unpack(">I", cmap[offset + 12:offset + 16])[0]
            for g in range(groups):
                start, end, glyph = struct.unpack(">III", cmap[offset + 16 + 12 * g:offset + 28 + 12 * g])
                for c in range(start, end + 1):
                    mapping[c] = glyph + c - start
            return mapping
        segments = struct.unpack(">H", cmap[offset + 6:offset + 8])[0] // 2
        ends = offset + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        ranges = deltas + 2 * segments
        for s in range(segments):
            end, start = struct.unpack(">H", cmap[ends + 2 * s:ends + 2 * s + 2])[0], \
                struct.unpack(">H", cmap[starts + 2 * s:starts + 2 * s + 2])[0]
            delta = struct.unpack(">h", cmap[deltas + 2 * s:deltas + 2 * s + 2])[0]
            range_offset = struct.unpack(">H", cmap[ranges + 2 * s:ranges + 2 * s + 2])[0]
            for c in range(start, end + 1):
                if range_offset == 0:
                    mapping[c] = (c + delta) & 0xFFFF
                else:
                    at = ranges + 2 * s + range_offset + 2 * (c - start)
                    glyph = struct.unpack(">H", cmap[at:at + 2])[0]
                    mapping[c] = (glyph + delta) & 0xFFFF if glyph else 0
        return mapping

    def advance(self, glyph):
        hmtx = self.table("hmtx")
        index = min(glyph, self.metrics - 1)
        return struct.unpack(">H", hmtx[4 * index:4 * index + 2])[0]

    def glyph_data(self, glyph):
        loca = self.table("loca")
        if self.long_loca:
            start, end = struct.unpack(">II", loca[4 * glyph:4 * glyph + 8])
        else:
            start, end = (2 * v for v in struct.unpack(">HH", loca[2 * glyph:2 * glyph + 4]))
        return self.table("glyf")[start:end]

    def contours(self, glyph):
        """The glyph's outlines as closed polygons in font units."""
        data = self.glyph_data(glyph)
        if not data:
            return []
        count = struct.unpack(">h", data[:2])[0]
        if count < 0:
            return self.compound(data)
        ends = struct.unpack(">%dH" % count, data[10:10 + 2 * count])
        at = 10 + 2 * count
        at += 2 + struct.unpack(">H", data[at:at + 2])[0]
        points = ends[-1] + 1 if ends else 0
        flags = []
        while len(flags) < points:
            flag = data[at]
            at += 1
            flags.append(flag)
            if flag & 8:
                flags.extend([flag] * data[at])
                at += 1
        flags = flags[:points]
        coords = []
        for short, same in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short:
                    step = data[at]
                    at += 1
                    value += step if flag & same else -step
                elif not flag & same:
                    value += struct.unpack(">h", data[at:at + 2])[0]
                    at += 2
                values.append(value)
            coords.append(values)
        outlines, first = [], 0
        for end in ends:
            pts = [(coords[0][i], coords[1][i], flags[i] & 1) for i in range(first, end + 1)]
            first = end + 1
            outlines.append(flatten(pts))
        return outlines

    def compound(self, data):
        at, outlines = 10, []
        while True:
            flags, glyph = struct.unpack(">HH", data[at:at + 4])
            at += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", data[at:at + 4])
                at += 4
            else:
                dx, dy = struct.unpack(">bb", data[at:at + 2])
                at += 2
            a, b, c, d = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                a = d = struct.unpack(">h", data[at:at + 2])[0] / 16384
                at += 2
            elif flags & 0x40:
                a, d = (v / 16384 for v in struct.unpack(">hh", data[at:at + 4]))
                at += 4
            elif flags & 0x80:
                a, b, c, d = (v / 16384 for v in struct.unpack(">hhhh", data[at:at + 8]))
                at += 8
            for outline in self.contours(glyph):
                outlines.append([(a * x + c * y + dx, b * x + d * y + dy) for x, y in outline])
            if not flags & 0x20:
                return outlines


def flatten(points):
    """A closed quadratic outline (x, y, on-curve) as a polygon."""
    if not points:
        return []
    if not points[0][2]:
        # Start on a point of the curve: the next one, or the midpoint of two off-curve points.
        if points[-1][2]:
            points = [points[-1]] + points[:-1]
        else:
            mid = ((points[0][0] + points[-1][0]) / 2, (points[0][1] + points[-1][1]) / 2, 1)
            points = [mid] + points
    polygon = [(points[0][0], points[0][1])]
    n = len(points)
    i = 1
    while i <= n:
        p = points[i % n]
        if p[2]:
            polygon.append((p[0], p[1]))
            i += 1
            continue
        q = points[(i + 1) % n]
        end = (q[0], q[1]) if q[2] else ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        start = polygon[-1]
        for s in range(1, CURVE_STEPS + 1):
            t = s / CURVE_STEPS
            polygon.append(((1 - t) ** 2 * start[0] + 2 * (1 - t) * t * p[0] + t * t * end[0],
                            (1 - t) ** 2 * start[1] + 2 * (1 - t) * t * p[1] + t * t * end[1]))
        i += 2 if q[2] else 1
    return polygon


def layout(fonts, text, size):
    """The text's outlines in pixels (y down, baseline at the font's ascent) and its width; each character
    comes from the first font that has it."""
    outlines, pen = [], 0.0
    top = None
    for ch in text:
        font = next((f for f in fonts if ord(ch) in f.cmap), fonts[0])
        scale = size / font.units
        if top is None:
            top = font.ascent * scale
        glyph = font.cmap.get(ord(ch), 0)
        for outline in font.contours(glyph):
            outlines.append([(pen + x * scale, top - y * scale) for x, y in outline])
        pen += font.advance(glyph) * scale
    height = size * 1.2
    return outlines, pen, height


def coverage(outlines, width, height, samples=4):
    """Coverage 0..1 of each pixel by the outlines (non-zero winding), as rows."""
    edges = []
    for outline in outlines:
        for i in range(len(outline)):
            (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % len(outline)]
            if y0 != y1:
                edges.append((x0, y0, x1, y1))
    rows = [[0.0] * width for _ in range(height)]
    step = 1.0 / samples
    for py in range(height):
        for sy in range(samples):
            y = py + (sy + 0.5) * step
            crossings = []
            for x0, y0, x1, y1 in edges:
                if (y0 <= y < y1) or (y1 <= y < y0):
                    crossings.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), 1 if y1 > y0 else -1))
            crossings.sort()
            winding = 0
            for k in range(len(crossings) - 1):
                winding += crossings[k][1]
                if winding == 0:
                    continue
                a, b = crossings[k][0], crossings[k + 1][0]
                for px in range(max(0, int(a)), min(width, int(b) + 1)):
                    for sx in range(samples):
                        x = px + (sx + 0.5) * step
                        if a <= x < b:
                            rows[py][px] += 1.0 / (samples * samples)
    return rows
