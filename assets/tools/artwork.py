#!/usr/bin/python3
"""Draws the module's icons, pictures, logo and thumbnails.

Every drawing is defined once in this file as plain geometry (lines, arcs, circles,
rounded rectangles) and written out as SVG 1.2 Tiny (icons, logo, placeholders) and,
where a bitmap is needed, rasterised here with an anti-aliased distance-field
renderer and written as PNG with zlib. Only the standard library is used and the
output does not depend on the clock or the machine, so a rerun gives the same bytes.

Icons follow one grid: a 24 by 24 view box, stroke width 2, round caps and joins, and
the single colour #000000, which the image provider replaces by the tint colour.

Usage: artwork.py OUTPUT_DIR
"""
import math
import struct
import sys
import zlib
import pathlib

# ---------------------------------------------------------------------------
# Geometry shared by the SVG writer and the rasteriser
# ---------------------------------------------------------------------------


def num(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def arc_points(cx, cy, r, a0, a1):
    """Cubic Bezier segments (p0, c1, c2, p3) of a circular arc, angles in degrees.

    Angles grow clockwise on screen (SVG's y axis points down); each segment spans
    at most 90 degrees, which keeps the approximation within 0.03% of the radius.
    """
    count = max(1, math.ceil(abs(a1 - a0) / 90 - 1e-9))
    step = math.radians(a1 - a0) / count
    k = 4 / 3 * math.tan(step / 4)
    out = []
    for i in range(count):
        t0 = math.radians(a0) + i * step
        t1 = t0 + step
        p0 = (cx + r * math.cos(t0), cy + r * math.sin(t0))
        p3 = (cx + r * math.cos(t1), cy + r * math.sin(t1))
        c1 = (p0[0] - k * r * math.sin(t0), p0[1] + k * r * math.cos(t0))
        c2 = (p3[0] + k * r * math.sin(t1), p3[1] - k * r * math.cos(t1))
        out.append((p0, c1, c2, p3))
    return out


class Stroke:
    """A stroked path made of straight runs and circular arcs."""

    def __init__(self):
        self.parts = []  # ("M"|"L", (x, y)) or ("A", cx, cy, r, a0, a1)
        self.closed = False

    def move(self, x, y):
        self.parts.append(("M", (x, y)))
        return self

    def line(self, *points):
        for x, y in points:
            self.parts.append(("L", (x, y)))
        return self

    def arc(self, cx, cy, r, a0, a1):
        """Arc from the angle a0 to a1; the path jumps to its start if it is elsewhere."""
        start = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
        if not self.parts:
            self.parts.append(("M", start))
        elif math.dist(self.current(), start) > 1e-6:
            self.parts.append(("L", start))
        self.parts.append(("A", cx, cy, r, a0, a1))
        return self

    def close(self):
        self.closed = True
        return self

    def current(self):
        last = self.parts[-1]
        if last[0] == "A":
            _, cx, cy, r, _, a1 = last
            return (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        return last[1]

    def svg_d(self):
        out = []
        pen = None
        for part in self.parts:
            if part[0] == "L" and pen is not None and num(part[1][1]) == num(pen[1]):
                out.append(f"H{num(part[1][0])}")
            elif part[0] == "L" and pen is not None and num(part[1][0]) == num(pen[0]):
                out.append(f"V{num(part[1][1])}")
            elif part[0] in ("M", "L"):
                out.append(f"{part[0]}{num(part[1][0])} {num(part[1][1])}")
            else:
                for _, c1, c2, p3 in arc_points(*part[1:]):
                    out.append("C" + " ".join(f"{num(x)} {num(y)}" for x, y in (c1, c2, p3)))
                pen = p3
                continue
            pen = part[1]
        if self.closed:
            out.append("Z")
        return "".join(out)

    def primitives(self):
        """Segments and arcs of the path, for the rasteriser."""
        prims, pen, start = [], None, None
        for part in self.parts:
            if part[0] == "M":
                pen = start = part[1]
            elif part[0] == "L":
                prims.append(("seg", pen, part[1]))
                pen = part[1]
            else:
                prims.append(("arc",) + part[1:])
                _, cx, cy, r, _, a1 = part
                pen = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
        if self.closed and pen != start:
            prims.append(("seg", pen, start))
        return prims


def line(*points):
    p = Stroke().move(*points[0])
    return p.line(*points[1:])


def polygon(*points):
    return line(*points).close()


# ---------------------------------------------------------------------------
# SVG output
# ---------------------------------------------------------------------------

SVG_HEAD = (
    '<?xml version="1.0" encoding="UTF-8"?>\n'
    '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
    'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
)


def icon_svg(shapes):
    body = [
        '  <g fill="none" stroke="#000000" stroke-width="2" '
        'stroke-linecap="round" stroke-linejoin="round">'
    ]
    for shape in shapes:
        body.append("    " + shape_svg(shape))
    body.append("  </g>")
    return SVG_HEAD.format(w=24, h=24) + "\n".join(body) + "\n</svg>\n"


def shape_svg(shape):
    kind = shape[0]
    if kind == "path":
        return f'<path d="{shape[1].svg_d()}"/>'
    if kind == "circle":
        _, cx, cy, r = shape
        return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"/>'
    if kind == "dot":  # a filled disc in the icon colour
        _, cx, cy, r = shape
        return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="#000000" stroke="none"/>'
    if kind == "rect":
        _, x, y, w, h, rx = shape
        return (
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" '
            f'rx="{num(rx)}"/>'
        )
    raise ValueError(kind)


def rounded_rect_path(x, y, w, h, r):
    p = Stroke().move(x + r, y).line((x + w - r, y))
    p.arc(x + w - r, y + r, r, 270, 360).line((x + w, y + h - r))
    p.arc(x + w - r, y + h - r, r, 0, 90).line((x + r, y + h))
    p.arc(x + r, y + h - r, r, 90, 180).line((x, y + r))
    p.arc(x + r, y + r, r, 180, 270)
    return p.close()


# ---------------------------------------------------------------------------
# Icons (24 x 24, stroke 2)
# ---------------------------------------------------------------------------


def clipboard():
    """A board with rounded corners whose top edge leaves room for the clip."""
    p = Stroke().move(9, 4).line((7, 4)).arc(7, 6, 2, 270, 180).line((5, 19))
    p.arc(7, 19, 2, 180, 90).line((17, 21)).arc(17, 19, 2, 90, 0).line((19, 6))
    return p.arc(17, 6, 2, 0, -90).line((15, 4))


ICONS = {
    "icon_close.svg": [("path", line((6, 6), (18, 18))), ("path", line((18, 6), (6, 18)))],
    "icon_arrow_back.svg": [
        ("path", line((19, 12), (5, 12))),
        ("path", line((11, 6), (5, 12), (11, 18))),
    ],
    "icon_arrow_next.svg": [
        ("path", line((5, 12), (19, 12))),
        ("path", line((13, 6), (19, 12), (13, 18))),
    ],
    "icon_arrow_up.svg": [("path", line((6, 15), (12, 9), (18, 15)))],
    "icon_arrow_down.svg": [("path", line((6, 9), (12, 15), (18, 9)))],
    "icon_info.svg": [
        ("circle", 12, 12, 10),
        ("path", line((12, 11), (12, 16.5))),
        ("dot", 12, 7.5, 1.25),
    ],
    "clock_icon.svg": [("circle", 12, 12, 10), ("path", line((12, 6.5), (12, 12), (15.5, 14)))],
    "icon_sound.svg": [
        ("path", polygon((11, 5), (6, 9), (3, 9), (3, 15), (6, 15), (11, 19))),
        ("path", Stroke().arc(12, 12, 4, -45, 45)),
        ("path", Stroke().arc(12, 12, 8, -45, 45)),
    ],
    "play_icon.svg": [("path", polygon((8.5, 5.5), (19, 12), (8.5, 18.5)))],
    "pause_icon.svg": [("rect", 6, 5, 4, 14, 1), ("rect", 14, 5, 4, 14, 1)],
    "next_icon.svg": [
        ("path", polygon((5, 6), (14, 12), (5, 18))),
        ("path", line((18.5, 6), (18.5, 18))),
    ],
    "previous_icon.svg": [
        ("path", polygon((19, 6), (10, 12), (19, 18))),
        ("path", line((5.5, 6), (5.5, 18))),
    ],
    # Exercise counts: a bar chart.
    "stat_icon.svg": [
        ("path", line((6, 20), (6, 14))),
        ("path", line((12, 20), (12, 4))),
        ("path", line((18, 20), (18, 10))),
    ],
    # Focus of a session: a target.
    "type_icon.svg": [("circle", 12, 12, 10), ("circle", 12, 12, 6), ("circle", 12, 12, 2)],
    # Equipment: a dumbbell.
    "weight_icon.svg": [
        ("path", line((2, 12), (22, 12))),
        ("path", line((7, 6), (7, 18))),
        ("path", line((17, 6), (17, 18))),
        ("path", line((4, 8.5), (4, 15.5))),
        ("path", line((20, 8.5), (20, 15.5))),
    ],
    # Body area: a standing figure with open arms.
    "icon_body.svg": [
        ("circle", 12, 4.2, 2.2),
        ("path", line((5, 9.5), (19, 9.5))),
        ("path", line((12, 9.5), (12, 15))),
        ("path", line((8.5, 21), (12, 15), (15.5, 21))),
    ],
    # Assessments: a clipboard with a tick.
    "icon_assessments.svg": [
        ("path", clipboard()),
        ("rect", 9, 2, 6, 4, 1),
        ("path", line((9, 13.5), (11, 15.5), (15, 11.5))),
    ],
    # Prescriptions: a list of exercises to play.
    "icon_prescriptions.svg": [
        ("path", line((4, 6), (17, 6))),
        ("path", line((4, 11), (17, 11))),
        ("path", line((4, 16), (11, 16))),
        ("path", polygon((15, 14), (20.5, 17.5), (15, 21))),
    ],
    # Session builder: three adjustable sliders.
    "icon_wrenly.svg": [
        ("path", line((4, 6), (7, 6))),
        ("path", line((11, 6), (20, 6))),
        ("circle", 9, 6, 2),
        ("path", line((4, 12), (13, 12))),
        ("path", line((17, 12), (20, 12))),
        ("circle", 15, 12, 2),
        ("path", line((4, 18), (6, 18))),
        ("path", line((10, 18), (20, 18))),
        ("circle", 8, 18, 2),
    ],
    # Short ready-made sessions: a lightning bolt.
    "icon_minis.svg": [
        ("path", polygon((13, 2), (3.5, 13.5), (11.5, 13.5), (11, 22), (20.5, 10.5), (12.5, 10.5)))
    ],
    # Health score: a gauge.
    "icon-health-score.svg": [
        ("path", Stroke().arc(12, 14, 9, 150, 390)),
        ("path", line((12, 14), (16, 9.5))),
        ("dot", 12, 14, 1.75),
    ],
}

# ---------------------------------------------------------------------------
# Logo: the wordmark "KINU" in round strokes on a 24-unit cap height
# ---------------------------------------------------------------------------

LOGO_STROKE = 4.5
LOGO_W, LOGO_H = 62.5, 24
LOGO_PATHS = [
    line((2.25, 2.25), (2.25, 21.75)),
    line((13.75, 2.25), (4.5, 12), (13.75, 21.75)),
    line((21, 2.25), (21, 21.75)),
    line((28.5, 21.75), (28.5, 2.25), (40.5, 21.75), (40.5, 2.25)),
    Stroke().move(48, 2.25).line((48, 15.75)).arc(54, 15.75, 6, 180, 0).line((60, 2.25)),
]


def logo_svg(colour):
    body = [
        f'  <g fill="none" stroke="{colour}" stroke-width="{num(LOGO_STROKE)}" '
        'stroke-linecap="round" stroke-linejoin="round">'
    ]
    body += [f'    <path d="{p.svg_d()}"/>' for p in LOGO_PATHS]
    body.append("  </g>")
    return SVG_HEAD.format(w=num(LOGO_W), h=num(LOGO_H)) + "\n".join(body) + "\n</svg>\n"


# ---------------------------------------------------------------------------
# Placeholder pictures (multi-colour; never tinted)
# ---------------------------------------------------------------------------

MIST = "#E3E7EF"
HAZE = "#B8C1D3"
SLATE = "#8E9AB3"
SUN = "#F2B999"


def empty_image_svg():
    frame = rounded_rect_path(6, 14, 108, 92, 12)
    far = polygon((6, 88), (40, 52), (62, 74), (76, 62), (114, 94), (114, 106), (6, 106))
    near = polygon((6, 106), (6, 96), (30, 78), (58, 100), (84, 84), (114, 104), (114, 106))
    shapes = [
        f'  <path d="{frame.svg_d()}" fill="{MIST}"/>',
        f'  <circle cx="84" cy="40" r="10" fill="{SUN}"/>',
        f'  <path d="{far.svg_d()}" fill="{HAZE}"/>',
        f'  <path d="{near.svg_d()}" fill="{SLATE}"/>',
        f'  <path d="{frame.svg_d()}" fill="none" stroke="{SLATE}" stroke-width="4"/>',
    ]
    return SVG_HEAD.format(w=120, h=120) + "\n".join(shapes) + "\n</svg>\n"


def empty_video_svg(mist=MIST, haze=HAZE, slate=SLATE, mark="#FFFFFF"):
    frame = rounded_rect_path(4, 4, 112, 77, 10)
    shapes = [f'  <path d="{frame.svg_d()}" fill="{mist}"/>']
    for y in (10, 69):  # film perforations along the top and bottom edges
        for i in range(9):
            x = 12 + i * 12
            shapes.append(f'  <rect x="{x}" y="{y}" width="6" height="6" rx="1.5" fill="{haze}"/>')
    play = polygon((53, 31), (72, 42.5), (53, 54))
    shapes += [
        f'  <circle cx="60" cy="42.5" r="18" fill="{slate}"/>',
        f'  <path d="{play.svg_d()}" fill="{mark}" stroke="{mark}" stroke-width="3" '
        'stroke-linejoin="round"/>',
        f'  <path d="{frame.svg_d()}" fill="none" stroke="{slate}" stroke-width="4"/>',
    ]
    return SVG_HEAD.format(w=120, h=85) + "\n".join(shapes) + "\n</svg>\n"


# The film frame for the dark palette: dark greys, so that the palette's light
# caption drawn over it keeps its contrast (at least 4.5:1 on every part).
def empty_video_dark_svg():
    return empty_video_svg(mist="#323946", haze="#3F4756", slate="#4A5264", mark="#1C2028")


# ---------------------------------------------------------------------------
# Rasteriser: coverage from signed distances, one layer at a time
# ---------------------------------------------------------------------------


def dist_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    ex, ey = px - ax - t * dx, py - ay - t * dy
    return math.sqrt(ex * ex + ey * ey)


def dist_arc(px, py, cx, cy, r, a0, a1):
    lo, hi = min(a0, a1), max(a0, a1)
    angle = math.degrees(math.atan2(py - cy, px - cx))
    for turn in (-360, 0, 360, 720):
        if lo <= angle + turn <= hi:
            return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in (a0, a1)]
    return min(math.hypot(px - x, py - y) for x, y in ends)


class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.px = [list(background(x, y)) for y in range(height) for x in range(width)]

    def layer(self, colour, alpha, coverage_fns):
        """Composites one colour through the union (max) of the given coverage functions.

        Each function is (bbox, f) where f(x, y) gives coverage in [0, 1] at a pixel centre.
        """
        cover = {}
        for (x0, y0, x1, y1), f in coverage_fns:
            for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
                for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                    c = f(x + 0.5, y + 0.5)
                    if c > 0:
                        i = y * self.w + x
                        if c > cover.get(i, 0.0):
                            cover[i] = c
        r, g, b = colour
        for i, c in cover.items():
            a = c * alpha
            p = self.px[i]
            if len(p) == 3:
                p[0] += (r - p[0]) * a
                p[1] += (g - p[1]) * a
                p[2] += (b - p[2]) * a
                continue
            # Straight (non-premultiplied) alpha "over".
            below = p[3] / 255.0 * (1 - a)
            out = a + below
            if out > 0:
                p[0] = (r * a + p[0] * below) / out
                p[1] = (g * a + p[1] * below) / out
                p[2] = (b * a + p[2] * below) / out
            p[3] = out * 255.0

    def png(self):
        channels = len(self.px[0])
        stride = self.w * channels
        raw, prior = bytearray(), bytes(stride)
        for y in range(self.h):
            row = bytearray()
            for p in self.px[y * self.w : (y + 1) * self.w]:
                row.extend(max(0, min(255, int(round(v)))) for v in p)
            raw.extend(filter_row(bytes(row), prior, channels))
            prior = bytes(row)
        colour_type = 6 if channels == 4 else 2
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, colour_type, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b"")
        )


def filter_row(row, prior, bpp):
    """PNG row filtering: picks the filter whose output has the smallest sum of magnitudes."""
    n = len(row)
    sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 0xFF for i in range(n))
    up = bytes((row[i] - prior[i]) & 0xFF for i in range(n))
    paeth = bytearray(n)
    for i in range(n):
        a = row[i - bpp] if i >= bpp else 0
        b = prior[i]
        c = prior[i - bpp] if i >= bpp else 0
        pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
        pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
        paeth[i] = (row[i] - pred) & 0xFF
    candidates = [(0, row), (1, sub), (2, up), (4, bytes(paeth))]
    kind, data = min(candidates, key=lambda kd: (sum(v if v < 128 else 256 - v for v in kd[1]), kd[0]))
    return bytes([kind]) + data


def chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))


def coverage(distance, half_width):
    return max(0.0, min(1.0, half_width - distance + 0.5))


def stroke_fns(prims, width, scale=1.0, dx=0.0, dy=0.0):
    """Coverage functions for stroked primitives (round caps) in pixel space."""
    fns, hw = [], width * scale / 2

    def tx(x, y):
        return (x * scale + dx, y * scale + dy)

    for prim in prims:
        if prim[0] == "seg":
            (ax, ay), (bx, by) = tx(*prim[1]), tx(*prim[2])
            bbox = (min(ax, bx) - hw - 1, min(ay, by) - hw - 1, max(ax, bx) + hw + 1, max(ay, by) + hw + 1)
            fns.append((bbox, lambda x, y, a=(ax, ay, bx, by): coverage(dist_segment(x, y, *a), hw)))
        else:
            _, cx, cy, r, a0, a1 = prim
            (cx, cy), r = tx(cx, cy), r * scale
            bbox = (cx - r - hw - 1, cy - r - hw - 1, cx + r + hw + 1, cy + r + hw + 1)
            fns.append(
                (bbox, lambda x, y, a=(cx, cy, r, a0, a1): coverage(dist_arc(x, y, *a), hw))
            )
    return fns


def disc_fn(cx, cy, r):
    bbox = (cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1)
    return (bbox, lambda x, y: coverage(math.hypot(x - cx, y - cy) - r, 0))


def ellipse_fn(cx, cy, rx, ry):
    bbox = (cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1)

    def f(x, y):
        k = math.hypot((x - cx) / rx, (y - cy) / ry)
        return coverage((k - 1) * min(rx, ry), 0)

    return (bbox, f)


def round_box_fn(x0, y0, x1, y1, r):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def f(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(qx, 0), max(qy, 0))
        return coverage(outside + min(max(qx, qy), 0) - r, 0)

    return ((x0 - 1, y0 - 1, x1 + 1, y1 + 1), f)


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) for i in (0, 2, 4))


def diagonal_gradient(width, height, top_left, bottom_right):
    a, b = hex_rgb(top_left), hex_rgb(bottom_right)
    span = width + height

    def colour(x, y):
        t = (x + y) / span
        return [a[i] + (b[i] - a[i]) * t for i in range(3)]

    return colour


# ---------------------------------------------------------------------------
# Bitmaps
# ---------------------------------------------------------------------------


def logo_png(height, colour):
    scale = height / LOGO_H
    width = int(math.ceil(LOGO_W * scale))
    canvas = Canvas(width, height, lambda x, y: (0, 0, 0, 0))
    prims = [prim for p in LOGO_PATHS for prim in p.primitives()]
    canvas.layer(hex_rgb(colour), 1.0, stroke_fns(prims, LOGO_STROKE, scale))
    return canvas.png()


def figure_fns(head, limbs, width):
    fns = [disc_fn(*head)]
    for points in limbs:
        fns += stroke_fns(line(*points).primitives(), width)
    return fns


def thumbnail(size, top_left, bottom_right, draw):
    canvas = Canvas(size, size, diagonal_gradient(size, size, top_left, bottom_right))
    white = (255, 255, 255)
    canvas.layer(white, 0.08, [disc_fn(size * 0.80, size * 0.20, size * 0.30)])
    canvas.layer(white, 0.06, [disc_fn(size * 0.16, size * 0.88, size * 0.34)])
    draw(canvas, white)
    return canvas.png()


def draw_squat(canvas, white):
    """An overhead squat seen from the front, with a dashed line at knee depth."""
    dashes = []
    for x in range(120, 480, 40):
        dashes += stroke_fns(line((x, 372), (x + 22, 372)).primitives(), 5)
    canvas.layer(white, 0.45, dashes)
    canvas.layer(white, 0.16, [ellipse_fn(300, 502, 150, 14)])
    limbs = [
        [(300, 206), (300, 318)],
        [(206, 84), (264, 212), (336, 212), (394, 84)],
        [(194, 486), (226, 484), (198, 374), (274, 318), (326, 318)],
        [(326, 318), (402, 374), (374, 484), (406, 486)],
    ]
    canvas.layer(white, 0.97, figure_fns((300, 158, 33), limbs, 30))


def draw_lunge(canvas, white):
    """A forward lunge with both arms reaching up, on an exercise mat."""
    canvas.layer(white, 0.30, [round_box_fn(90, 470, 510, 492, 11)])
    limbs = [
        [(330, 186), (300, 312)],
        [(334, 200), (456, 150)],
        [(446, 458), (412, 458), (406, 338), (300, 312), (222, 428), (140, 456)],
    ]
    canvas.layer(white, 0.97, figure_fns((338, 141, 31), limbs, 30))


# ---------------------------------------------------------------------------


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    files = {name: icon_svg(shapes) for name, shapes in ICONS.items()}
    files["kinu_logo_white.svg"] = logo_svg("#FFFFFF")
    files["empty_image.svg"] = empty_image_svg()
    files["empty_video.svg"] = empty_video_svg()
    files["empty_video_dark.svg"] = empty_video_dark_svg()
    for name, text in files.items():
        (out / name).write_text(text, encoding="utf-8")
    (out / "kinu_logo_small.png").write_bytes(logo_png(48, "#172957"))
    (out / "assessments_thumbnail.png").write_bytes(
        thumbnail(600, "#6A8EDB", "#2C4C93", draw_squat)
    )
    (out / "prescriptions_thumbnail.png").write_bytes(
        thumbnail(600, "#5FD8C2", "#1F917D", draw_lunge)
    )


if __name__ == "__main__":
    main()
