#!/usr/bin/env python3
"""Builds the game's SVG art and manifest.json in data/art (run: python3 make_art.py).

Everything is plain shapes, strokes and gradients so that the small SVG rasteriser the game
uses draws it the same everywhere: no text, filters, masks, clip paths, <use> or CSS.
"""
import json
import math
import os
import random

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Palette (kept in step with STYLE.md).
INK = "#1B2A4A"
INK_SOFT = "#2B3F66"
GRASS_DARK = "#1E7A3A"
GRASS = "#2FA84F"
GRASS_LIGHT = "#5CD16B"
GRASS_LIME = "#A8E86A"
YELLOW_DARK = "#E89B0C"
YELLOW = "#FFC93C"
YELLOW_LIGHT = "#FFE27A"
CREAM = "#FFF4DC"
CREAM_SHADE = "#F2DDB0"
RED_DARK = "#B3261E"
RED = "#E8453C"
RED_LIGHT = "#FF7A5C"
BLUE_DARK = "#1B5FA8"
BLUE = "#2E86DE"
BLUE_LIGHT = "#6FB8FF"
SKY = "#7FD3F7"
PURPLE_DARK = "#5B3A9E"
PURPLE = "#8E5BD9"
PURPLE_LIGHT = "#B58CF0"
GREY_1 = "#F2F2F2"
GREY_2 = "#C9CED6"
GREY_3 = "#8A93A3"
GREY_4 = "#4A5263"
WHITE = "#FFFFFF"
SKIN = "#F5C29A"
SKIN_DARK = "#D9946A"

FAMILIES = {
    "green": (GRASS_LIGHT, GRASS, GRASS_DARK),
    "yellow": (YELLOW_LIGHT, YELLOW, YELLOW_DARK),
    "red": (RED_LIGHT, RED, RED_DARK),
    "blue": (BLUE_LIGHT, BLUE, BLUE_DARK),
    "purple": (PURPLE_LIGHT, PURPLE, PURPLE_DARK),
    "grey": ("#B7BECA", GREY_3, GREY_4),
    "navy": ("#3E5A8C", INK_SOFT, INK),
}


def f(v):
    """Numbers in short form."""
    if abs(v - round(v)) < 1e-6:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.ids = 0

    def uid(self, stem):
        self.ids += 1
        return "%s%d" % (stem, self.ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("g")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in norm_stops(stops))
        c = (lambda v: f(v)) if user else pct
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, c(x1), c(y1), c(x2), c(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in norm_stops(stops))
        c = (lambda v: f(v)) if user else pct
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s"%s>%s</radialGradient>'
                         % (gid, c(cx), c(cy), c(r), c(cx), c(cy), units, s))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h)
                + ("<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else "")
                + "\n".join(self.body) + "\n</svg>\n")


def pct(v):
    """Bounding-box gradient coordinates as percentages: the rasteriser reads bare fractions as units."""
    return f(v * 100) + "%"


def norm_stops(stops):
    out = []
    for s in stops:
        if len(s) == 2:
            out.append((s[0], s[1], 1))
        else:
            out.append(s)
    return out


def attrs(fill=None, stroke=None, sw=None, opacity=None, extra=""):
    a = []
    a.append('fill="%s"' % (fill if fill else "none"))
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw or 1)))
    if opacity is not None and opacity < 1:
        a.append('opacity="%s"' % f(opacity))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" ry="%s" %s/>' % (
        f(x), f(y), f(w), f(h), f(r), f(r), attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def poly(points, closed=True, **kw):
    d = "M " + " L ".join("%s %s" % (f(x), f(y)) for x, y in points) + (" Z" if closed else "")
    return path(d, **kw)


def group(items, transform=None, opacity=None):
    a = ""
    if transform:
        a += ' transform="%s"' % transform
    if opacity is not None:
        a += ' opacity="%s"' % f(opacity)
    return "<g%s>%s</g>" % (a, "".join(items))


def star_points(cx, cy, ro, ri, n, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---------------------------------------------------------------- pieces

def glossy_box(s, x, y, w, h, r, family, outline, shadow=8):
    """A cartoon button body: drop shadow, gradient body, dark outline, glossy top highlight."""
    light, base, dark = FAMILIES[family]
    s.add(rect(x, y + shadow, w, h, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, w, h, r, fill=s.linear([(0, light), (0.45, base), (1, dark)]), stroke=INK, sw=outline))
    # a darker lip along the bottom edge gives the button its thickness
    s.add(rect(x + outline, y + h - outline - h * 0.16, w - 2 * outline, h * 0.16, min(r, h * 0.08),
               fill=dark, opacity=0.55))
    gi = outline + 5
    s.add(rect(x + gi + r * 0.25, y + gi, w - 2 * gi - r * 0.5, h * 0.40, max(r - gi, 4),
               fill=s.linear([(0, WHITE, 0.7), (1, WHITE, 0.08)])))


def glossy_disc(s, cx, cy, rad, family, outline, shadow=7):
    light, base, dark = FAMILIES[family]
    s.add(circle(cx, cy + shadow, rad, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, rad, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=outline))
    s.add(circle(cx, cy, rad - outline - 3, stroke=WHITE, sw=3, opacity=0.25))
    s.add(ellipse(cx, cy - rad * 0.45, rad * 0.62, rad * 0.36, fill=s.linear([(0, WHITE, 0.65), (1, WHITE, 0.05)])))


def stroke_glyph(s, strokes, fill, outline_w, width, highlight=None, shadow_dy=0, shadow_col=INK):
    """Chunky rounded letters built from centre-line strokes: shadow, outline, fill, shine."""
    layers = []
    if shadow_dy:
        layers.append((shadow_col, width + 2 * outline_w, 0, shadow_dy))
    layers.append((INK, width + 2 * outline_w, 0, 0))
    layers.append((fill, width, 0, 0))
    for col, w, dx, dy in layers:
        for d in strokes:
            s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round" transform="translate(%s %s)"/>' % (d, col, f(w), f(dx), f(dy)))
    if highlight:
        for d in strokes:
            s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round" opacity="0.55" transform="translate(0 %s)"/>'
                  % (d, highlight, f(width * 0.22), f(-width * 0.2)))


def glyph(ch, x, y, h, sw):
    """Centre-line strokes of a letter in a box at (x, y) of height h; returns (strokes, width)."""
    m = sw / 2.0
    widths = {"T": 0.78, "O": 0.95, "V": 0.84, "I": 0.3, "K": 0.8, "M": 1.0, "A": 0.9, "N": 0.86,
              "G": 1.0, "E": 0.7, "R": 0.8, "P": 0.76, "L": 0.66, "Y": 0.86}
    w = widths[ch] * h

    def P(px, py):
        return "%s %s" % (f(x + px), f(y + py))

    if ch == "T":
        d = ["M %s L %s" % (P(m, m), P(w - m, m)), "M %s L %s" % (P(w / 2, m), P(w / 2, h - m))]
    elif ch == "O":
        rx, ry = w / 2 - m, h / 2 - m
        d = ["M %s A %s %s 0 1 1 %s A %s %s 0 1 1 %s Z" % (P(w / 2, m), f(rx), f(ry), P(w / 2, h - m), f(rx), f(ry), P(w / 2, m))]
    elif ch == "V":
        d = ["M %s L %s L %s" % (P(m, m), P(w / 2, h - m), P(w - m, m))]
    elif ch == "I":
        d = ["M %s L %s" % (P(w / 2, m), P(w / 2, h - m))]
    elif ch == "K":
        d = ["M %s L %s" % (P(m, m), P(m, h - m)), "M %s L %s L %s" % (P(w - m, m), P(m + sw * 0.25, h * 0.52), P(w - m, h - m))]
    elif ch == "M":
        d = ["M %s L %s L %s L %s L %s" % (P(m, h - m), P(m, m), P(w / 2, h * 0.62), P(w - m, m), P(w - m, h - m))]
    elif ch == "A":
        cy = h * 0.66
        t = (cy - m) / (h - 2 * m)
        xl = w / 2 - (w / 2 - m) * t
        xr = w / 2 + (w / 2 - m) * t
        d = ["M %s L %s L %s" % (P(m, h - m), P(w / 2, m), P(w - m, h - m)), "M %s L %s" % (P(xl, cy), P(xr, cy))]
    elif ch == "N":
        d = ["M %s L %s L %s L %s" % (P(m, h - m), P(m, m), P(w - m, h - m), P(w - m, m))]
    elif ch == "G":
        cx, cy = w / 2, h / 2
        rx, ry = w / 2 - m, h / 2 - m
        a0 = math.radians(-80)
        sx, sy = cx + rx * math.cos(a0), cy + ry * math.sin(a0)
        d = ["M %s A %s %s 0 1 0 %s L %s" % (P(sx, sy), f(rx), f(ry), P(cx + rx, cy + ry * 0.1), P(cx + rx * 0.1, cy + ry * 0.1))]
    elif ch == "E":
        d = ["M %s L %s L %s L %s" % (P(w - m, m), P(m, m), P(m, h - m), P(w - m, h - m)), "M %s L %s" % (P(m, h / 2), P(w - m * 1.4, h / 2))]
    elif ch in "RP":
        yb = h * 0.54
        rb = (yb - m) / 2
        xb = w - m - rb
        d = ["M %s L %s L %s A %s %s 0 0 1 %s L %s" % (P(m, h - m), P(m, m), P(xb, m), f(rb), f(rb), P(xb, yb), P(m, yb))]
        if ch == "R":
            d.append("M %s L %s" % (P(xb - rb * 0.3, yb), P(w - m, h - m)))
    elif ch == "L":
        d = ["M %s L %s L %s" % (P(m, m), P(m, h - m), P(w - m, h - m))]
    elif ch == "Y":
        d = ["M %s L %s L %s" % (P(m, m), P(w / 2, h * 0.5), P(w - m, m)), "M %s L %s" % (P(w / 2, h * 0.5), P(w / 2, h - m))]
    return d, w


def word(text, x, y, h, sw, gap):
    strokes, cx = [], x
    for ch in text:
        d, w = glyph(ch, cx, y, h, sw)
        strokes += d
        cx += w + gap
    return strokes, cx - gap - x


def football(s, cx, cy, r, outline):
    s.add(circle(cx, cy + r * 0.12, r, fill=INK, opacity=0.3))
    s.add(circle(cx, cy, r, fill=s.radial([(0, WHITE), (0.7, GREY_1), (1, GREY_2)], cx=0.38, cy=0.32, r=0.75), stroke=INK, sw=outline))
    pent = [(cx + r * 0.36 * math.cos(math.radians(-90 + 72 * i)), cy + r * 0.36 * math.sin(math.radians(-90 + 72 * i))) for i in range(5)]
    s.add(poly(pent, fill=INK))
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        inner = (cx + r * 0.36 * math.cos(a), cy + r * 0.36 * math.sin(a))
        mid = (cx + r * 0.66 * math.cos(a), cy + r * 0.66 * math.sin(a))
        s.add(poly([inner, mid], closed=False, stroke=INK, sw=outline * 0.6))
        b = a + math.radians(36)
        patch = [(cx + r * 0.74 * math.cos(b), cy + r * 0.74 * math.sin(b))]
        for k in (-0.3, -0.15, 0, 0.15, 0.3):
            patch.append((cx + r * 0.97 * math.cos(b + k), cy + r * 0.97 * math.sin(b + k)))
        s.add(poly(patch, fill=INK))
    s.add(circle(cx, cy, r, stroke=INK, sw=outline))
    s.add(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, fill=WHITE, opacity=0.8))


def cloud(s, cx, cy, k):
    puffs = [(-60, 10, 38), (-22, -14, 50), (26, -22, 46), (64, 4, 36), (0, 18, 44), (-90, 24, 26), (96, 24, 24)]
    for dx, dy, r in puffs:
        s.add(circle(cx + dx * k, cy + dy * k + 8 * k, r * k, fill="#9FD8F0"))
    for dx, dy, r in puffs:
        s.add(circle(cx + dx * k, cy + dy * k, r * k, fill=WHITE))
    s.add(ellipse(cx - 20 * k, cy - 30 * k, 30 * k, 12 * k, fill=WHITE, opacity=0.9))


# ---------------------------------------------------------------- sprites

def make_button(w, h, family, r, outline):
    s = Svg(w, h)
    glossy_box(s, outline / 2 + 2, outline / 2 + 2, w - outline - 4, h - outline - 14, r, family, outline)
    return s.text()


def make_play():
    w, h = 460, 180
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 22, 40, "green", 6, shadow=10)
    strokes, ww = word("PLAY", 0, 0, 92, 24, 10)
    x0 = (w - ww) / 2
    strokes, ww = word("PLAY", x0, 36, 92, 24, 10)
    stroke_glyph(s, strokes, WHITE, 6, 24, shadow_dy=5, shadow_col=GRASS_DARK)
    # a small play triangle tucked at each side keeps the button lively without more words
    return s.text()


def icon_layer(s, name, c):
    """Icon art for the round menu buttons, centred on c (the disc's centre), about 80 units."""
    cx, cy = c
    ink = dict(stroke=INK, sw=5)
    if name == "home":
        s.add(poly([(cx, cy - 40), (cx + 42, cy - 2), (cx + 30, cy - 2), (cx + 30, cy + 36), (cx - 30, cy + 36), (cx - 30, cy - 2), (cx - 42, cy - 2)], fill=WHITE, **ink))
        s.add(rect(cx + 14, cy - 36, 11, 20, 2, fill=RED, **ink))
        s.add(rect(cx - 9, cy + 10, 18, 26, 5, fill=BLUE_DARK, stroke=INK, sw=4))
    elif name == "team":
        s.add(path("M %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s L %s %s Q %s %s %s %s Z" % tuple(map(f, (
            cx - 16, cy - 38, cx - 30, cy - 33, cx - 46, cy - 14, cx - 33, cy - 2, cx - 24, cy - 9, cx - 24, cy + 38,
            cx + 24, cy + 38, cx + 24, cy - 9, cx + 33, cy - 2, cx + 46, cy - 14, cx + 30, cy - 33, cx + 16, cy - 38,
            cx, cy - 22, cx - 16, cy - 38))), fill=WHITE, **ink))
        s.add(rect(cx - 6, cy - 18, 12, 54, 3, fill=GRASS, opacity=0.9))
        s.add(circle(cx, cy + 6, 9, fill=YELLOW, stroke=INK, sw=3))
    elif name == "cups":
        s.add(path("M %s %s A 14 14 0 1 0 %s %s" % (f(cx - 28), f(cy - 30), f(cx - 24), f(cy)), stroke=INK, sw=12))
        s.add(path("M %s %s A 14 14 0 1 1 %s %s" % (f(cx + 28), f(cy - 30), f(cx + 24), f(cy)), stroke=INK, sw=12))
        s.add(path("M %s %s A 14 14 0 1 0 %s %s" % (f(cx - 28), f(cy - 30), f(cx - 24), f(cy)), stroke=YELLOW, sw=5))
        s.add(path("M %s %s A 14 14 0 1 1 %s %s" % (f(cx + 28), f(cy - 30), f(cx + 24), f(cy)), stroke=YELLOW, sw=5))
        s.add(path("M %s %s L %s %s L %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(map(f, (
            cx - 30, cy - 40, cx + 30, cy - 40, cx + 28, cy - 10, cx + 24, cy + 12, cx, cy + 14, cx - 24, cy + 12, cx - 28, cy - 10))),
            fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), **ink))
        s.add(rect(cx - 7, cy + 12, 14, 14, 2, fill=YELLOW_DARK, stroke=INK, sw=4))
        s.add(rect(cx - 24, cy + 24, 48, 16, 5, fill=RED, **ink))
        s.add(poly(star_points(cx, cy - 16, 11, 5, 5), fill=WHITE, opacity=0.9))
    elif name == "market":
        s.add(poly([(cx - 38, cy - 24), (cx + 12, cy - 24), (cx + 12, cy - 38), (cx + 42, cy - 16), (cx + 12, cy + 6), (cx + 12, cy - 8), (cx - 38, cy - 8)], fill=WHITE, **ink))
        s.add(poly([(cx + 38, cy + 14), (cx - 12, cy + 14), (cx - 12, cy), (cx - 42, cy + 22), (cx - 12, cy + 44), (cx - 12, cy + 30), (cx + 38, cy + 30)], fill=YELLOW, **ink))
    elif name == "shop":
        s.add(path("M %s %s C %s %s %s %s %s %s" % tuple(map(f, (cx - 16, cy - 12, cx - 16, cy - 46, cx + 16, cy - 46, cx + 16, cy - 12))), stroke=INK, sw=12))
        s.add(path("M %s %s C %s %s %s %s %s %s" % tuple(map(f, (cx - 16, cy - 12, cx - 16, cy - 46, cx + 16, cy - 46, cx + 16, cy - 12))), stroke=WHITE, sw=5))
        s.add(path("M %s %s L %s %s L %s %s Q %s %s %s %s L %s %s Q %s %s %s %s Z" % tuple(map(f, (
            cx - 34, cy - 20, cx + 34, cy - 20, cx + 38, cy + 32, cx + 38, cy + 40, cx + 30, cy + 40, cx - 30, cy + 40, cx - 38, cy + 40, cx - 38, cy + 32))),
            fill=WHITE, **ink))
        s.add(poly(star_points(cx, cy + 11, 17, 7.5, 5), fill=YELLOW, stroke=INK, sw=3))
    elif name == "back":
        s.add(poly([(cx - 42, cy), (cx - 4, cy - 36), (cx - 4, cy - 16), (cx + 38, cy - 16), (cx + 38, cy + 16), (cx - 4, cy + 16), (cx - 4, cy + 36)], fill=WHITE, **ink))
    elif name == "menu":
        for dy in (-24, 0, 24):
            s.add(rect(cx - 34, cy + dy - 8, 68, 16, 8, fill=WHITE, **ink))


def make_nav(name, family):
    w = h = 140
    s = Svg(w, h)
    glossy_disc(s, 70, 66, 60, family, 6)
    icon_layer(s, name, (70, 68))
    return s.text()


def make_switch(kind, on):
    w = h = 120
    s = Svg(w, h)
    glossy_disc(s, 60, 56, 50, "green" if on else "grey", 5, shadow=6)
    cx, cy = 60, 58
    ink = dict(stroke=INK, sw=4)
    if kind == "sound":
        s.add(path("M %s %s L %s %s L %s %s" % tuple(map(f, (cx - 8, cy + 16, cx - 8, cy - 28, cx + 22, cy - 34))), stroke=INK, sw=13))
        s.add(path("M %s %s L %s %s L %s %s" % tuple(map(f, (cx - 8, cy + 16, cx - 8, cy - 28, cx + 22, cy - 34))), stroke=WHITE, sw=5))
        s.add(path("M %s %s L %s %s" % tuple(map(f, (cx + 22, cy - 34, cx + 22, cy + 8))), stroke=INK, sw=13))
        s.add(path("M %s %s L %s %s" % tuple(map(f, (cx + 22, cy - 34, cx + 22, cy + 8))), stroke=WHITE, sw=5))
        s.add(ellipse(cx - 16, cy + 18, 13, 10, fill=WHITE, **ink))
        s.add(ellipse(cx + 14, cy + 10, 13, 10, fill=WHITE, **ink))
    else:
        s.add(poly([(cx - 30, cy - 12), (cx - 14, cy - 12), (cx + 6, cy - 30), (cx + 6, cy + 30), (cx - 14, cy + 12), (cx - 30, cy + 12)], fill=WHITE, **ink))
        if on:
            for r in (14, 26):
                s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx + 10), f(cy - r), f(r), f(r), f(cx + 10), f(cy + r)), stroke=INK, sw=10))
                s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx + 10), f(cy - r), f(r), f(r), f(cx + 10), f(cy + r)), stroke=WHITE, sw=4))
    if not on:
        s.add(path("M %s %s L %s %s" % (f(cx - 30), f(cy - 30), f(cx + 30), f(cy + 30)), stroke=INK, sw=16))
        s.add(path("M %s %s L %s %s" % (f(cx - 30), f(cy - 30), f(cx + 30), f(cy + 30)), stroke=RED, sw=8))
    return s.text()


def make_panel(w, h, rim, r):
    s = Svg(w, h)
    x, y, pw, ph = 5, 5, w - 10, h - 22
    s.add(rect(x, y + 12, pw, ph, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, pw, ph, r, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 8, y + 6, pw - 16, rim * 0.9, r * 0.8, fill=WHITE, opacity=0.22))
    ix, iy = x + rim, y + rim
    s.add(rect(ix, iy, pw - 2 * rim, ph - 2 * rim, max(r - rim * 0.6, 10), fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    s.add(rect(ix + 10, iy + 10, pw - 2 * rim - 20, ph - 2 * rim - 20, max(r - rim * 0.6 - 8, 8), stroke=CREAM_SHADE, sw=3))
    # rivets in the rim corners
    for cx, cy in ((x + rim / 2, y + rim / 2), (x + pw - rim / 2, y + rim / 2), (x + rim / 2, y + ph - rim / 2), (x + pw - rim / 2, y + ph - rim / 2)):
        s.add(circle(cx + r * 0.18 * (1 if cx < w / 2 else -1), cy + r * 0.18 * (1 if cy < h / 2 else -1), rim * 0.16, fill=YELLOW, stroke=INK, sw=2.5))
    return s.text()


def make_toast(transfer):
    w, h = 420, 180
    s = Svg(w, h)
    x, y, bw, bh = 4, 38, w - 8, 130
    fam = ("#FF8A3D", RED, RED_DARK) if transfer else ("#3E6BB8", INK_SOFT, INK)
    s.add(rect(x, y + 8, bw, bh, 26, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, 26, fill=s.linear([(0, fam[0]), (0.55, fam[1]), (1, fam[2])]), stroke=INK, sw=5))
    s.add(rect(x + 10, y + 9, bw - 20, bh - 18, 18, stroke=YELLOW, sw=3, opacity=0.9))
    s.add(rect(x + 18, y + 12, bw - 36, 26, 13, fill=WHITE, opacity=0.15))
    # the tab on top: a little pennant so the banner reads as a call-out
    tab = YELLOW if not transfer else YELLOW_LIGHT
    s.add(path("M %s %s L %s %s L %s %s L %s %s Z" % tuple(map(f, (w / 2 - 56, y + 2, w / 2 - 40, 8, w / 2 + 40, 8, w / 2 + 56, y + 2))),
               fill=tab, stroke=INK, sw=4))
    if transfer:
        s.add(poly(star_points(w / 2, 22, 12, 5.5, 5), fill=RED, stroke=INK, sw=2))
        for sx in (26, w - 26):
            s.add(poly(star_points(sx, y + bh / 2, 15, 7, 5), fill=YELLOW, stroke=INK, sw=3))
    else:
        for k in (-22, 0, 22):
            s.add(circle(w / 2 + k, 22, 5, fill=INK))
        for sx in (24, w - 24):
            s.add(circle(sx, y + bh / 2, 7, fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def make_coin():
    w = h = 96
    s = Svg(w, h)
    s.add(circle(48, 52, 42, fill=INK, opacity=0.35))
    s.add(circle(48, 48, 42, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=4))
    s.add(circle(48, 48, 31, fill=s.linear([(0, YELLOW_DARK), (1, YELLOW)]), stroke="#B8740A", sw=3))
    s.add(poly(star_points(48, 49, 20, 9, 5), fill=YELLOW_LIGHT, stroke="#B8740A", sw=2.5))
    s.add(ellipse(34, 28, 13, 7, fill=WHITE, opacity=0.75, extra='transform="rotate(-35 34 28)"'))
    return s.text()


def make_burst_strip(frames, size):
    s = Svg(frames * size, size)
    c = size / 2
    rnd = random.Random(7)
    sparks = [(rnd.uniform(0, 360), rnd.uniform(0.75, 1.1), rnd.choice([YELLOW, WHITE, RED_LIGHT, BLUE_LIGHT, GRASS_LIME])) for _ in range(14)]
    for k in range(frames):
        t = (k + 1) / frames
        items = []
        grow = 1 - (1 - min(t * 1.6, 1)) ** 2
        fade = 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.45)
        ro = 30 + 95 * grow
        ri = ro * 0.48
        rot = -90 + 14 * k
        tmp = Svg(0, 0)
        if fade > 0.02:
            items.append(circle(c, c, ro * 0.95, fill=s.radial([(0, WHITE, 0.7), (1, YELLOW, 0)]), opacity=fade))
            items.append(poly(star_points(c, c, ro, ri, 12, rot), fill=YELLOW_DARK, stroke=INK, sw=5, opacity=fade))
            items.append(poly(star_points(c, c, ro * 0.8, ri * 0.8, 12, rot), fill=YELLOW, opacity=fade))
            items.append(poly(star_points(c, c, ro * 0.5, ri * 0.45, 8, rot + 22), fill=YELLOW_LIGHT, opacity=fade))
            items.append(circle(c, c, ro * 0.22, fill=WHITE, opacity=fade))
        del tmp
        # sparks fly out and fade a little later than the star
        sd = 40 + 82 * t
        sf = 1 if t < 0.75 else max(0.15, 1 - (t - 0.75) / 0.3)
        for a, speed, col in sparks:
            rr = sd * speed
            px, py = c + rr * math.cos(math.radians(a)), c + rr * math.sin(math.radians(a))
            if max(abs(px - c), abs(py - c)) > c - 12:
                continue
            items.append(poly(star_points(px, py, 10 * (1.1 - 0.4 * t), 4.2, 4, a), fill=col, stroke=INK, sw=2, opacity=sf))
        s.add(group(items, transform="translate(%d 0)" % (k * size)))
    return s.text()


def make_logo():
    w, h = 900, 420
    s = Svg(w, h)
    # a soft sunburst disc behind the letters
    s.add(ellipse(450, 200, 430, 190, fill=s.radial([(0, WHITE, 0.55), (0.7, YELLOW_LIGHT, 0.18), (1, YELLOW_LIGHT, 0)])))
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = a0 + math.radians(8)
        pts = [(450, 190), (450 + 440 * math.cos(a0), 190 + 200 * math.sin(a0)), (450 + 440 * math.cos(a1), 190 + 200 * math.sin(a1))]
        s.add(poly(pts, fill=WHITE, opacity=0.12))
    # TOVIK
    th, tsw = 180, 56
    strokes, tw = word("TOVIK", 0, 0, th, tsw, 22)
    x0 = (w - tw) / 2
    strokes, tw = word("TOVIK", x0, 30, th, tsw, 22)
    s.add('<g transform="rotate(-3 450 130)">')
    stroke_glyph(s, strokes, s.linear([(0, YELLOW_LIGHT), (0.55, YELLOW), (1, YELLOW_DARK)], 0, 40, 0, 220, user=True),
                 11, tsw, highlight=WHITE, shadow_dy=12)
    s.add("</g>")
    # MANAGER ribbon
    ry, rh = 258, 112
    rx0, rx1 = 140, 760
    s.add(poly([(rx0 - 70, ry + 22), (rx0 + 10, ry + 22), (rx0 + 10, ry + rh + 22), (rx0 - 70, ry + rh + 22), (rx0 - 40, ry + rh / 2 + 22)], fill=RED_DARK, stroke=INK, sw=6))
    s.add(poly([(rx1 + 70, ry + 22), (rx1 - 10, ry + 22), (rx1 - 10, ry + rh + 22), (rx1 + 70, ry + rh + 22), (rx1 + 40, ry + rh / 2 + 22)], fill=RED_DARK, stroke=INK, sw=6))
    s.add(poly([(rx0 + 10, ry + rh + 22), (rx0 + 30, ry + rh), (rx0 + 10, ry + rh)], fill=INK))
    s.add(poly([(rx1 - 10, ry + rh + 22), (rx1 - 30, ry + rh), (rx1 - 10, ry + rh)], fill=INK))
    s.add(path("M %s %s Q 450 %s %s %s L %s %s Q 450 %s %s %s Z" % tuple(map(f, (rx0, ry, ry - 16, rx1, ry, rx1, ry + rh, ry + rh - 16, rx0, ry + rh))),
               fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=6))
    s.add(path("M %s %s Q 450 %s %s %s" % tuple(map(f, (rx0 + 14, ry + 12, ry - 3, rx1 - 14, ry + 12))), stroke=WHITE, sw=5, opacity=0.4))
    mh, msw = 62, 20
    strokes, mw = word("MANAGER", 0, 0, mh, msw, 12)
    strokes, mw = word("MANAGER", (w - mw) / 2, ry + 20, mh, msw, 12)
    stroke_glyph(s, strokes, WHITE, 5, msw, shadow_dy=5)
    # the ball and a few sparkles
    football(s, 840, 70, 48, 5)
    for sx, sy, sr in ((92, 70, 20), (60, 150, 11), (838, 200, 14), (120, 248, 9)):
        s.add(poly(star_points(sx, sy, sr, sr * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    return s.text()


def make_runner(i, frames=8):
    """One frame of the start-up runner, facing right. Shown as a flat silhouette too, so the
    limbs are thick and spread apart enough to read as a shape."""
    w, h = 220, 260
    s = Svg(w, h)
    p = 2 * math.pi * i / frames
    bob = -8 * abs(math.sin(p))
    lean = 14
    hip = (100, 138 + bob)
    up = (math.sin(math.radians(lean)), -math.cos(math.radians(lean)))
    shoulder = (hip[0] + 62 * up[0], hip[1] + 62 * up[1])
    neck = (hip[0] + 76 * up[0], hip[1] + 76 * up[1])
    head = (neck[0] + 10, neck[1] - 26)

    def seg(start, ang, length):
        # angle in degrees from straight down, positive swings forward (to the right)
        return (start[0] + length * math.sin(math.radians(ang)), start[1] + length * math.cos(math.radians(ang)))

    def line(a, b, col, wdt, op=None):
        s.add(poly([a, b], closed=False, stroke=col, sw=wdt, opacity=op))

    def draw_leg(ph, near):
        thigh = 42 * math.sin(ph)
        # the knee folds most while the leg swings through, and stays nearly straight on the ground
        flex = 18 + 100 * max(0.0, math.cos(ph)) ** 1.4
        shin = thigh - flex
        knee = seg(hip, thigh, 54)
        ankle = seg(knee, shin, 52)
        fx, fy = math.cos(math.radians(shin)), -math.sin(math.radians(shin))
        toe = (ankle[0] + 24 * fx, ankle[1] + 24 * fy)
        skin = SKIN if near else SKIN_DARK
        sock = RED if near else RED_DARK
        boot = INK_SOFT if near else INK
        s.add(poly([hip, knee, ankle], closed=False, stroke=INK, sw=34))
        line(ankle, toe, INK, 26)
        line(hip, knee, skin, 25)
        line(knee, ankle, sock, 23)
        line(ankle, toe, boot, 17)
        line(ankle, (ankle[0] + 6 * fx, ankle[1] + 6 * fy), YELLOW, 9)

    def draw_arm(ph, near):
        upper = 55 * math.sin(ph)
        elbow = seg(shoulder, upper, 38)
        hand = seg(elbow, upper + 95, 32)
        skin = SKIN if near else SKIN_DARK
        s.add(poly([shoulder, elbow, hand], closed=False, stroke=INK, sw=27))
        line(shoulder, elbow, RED if near else RED_DARK, 19)
        line(seg(shoulder, upper, 26), elbow, skin, 17)
        line(elbow, hand, skin, 17)
        s.add(circle(hand[0], hand[1], 11, fill=skin, stroke=INK, sw=4))

    draw_arm(p, False)
    draw_leg(p + math.pi, False)
    # body: shirt as one thick rounded stroke, shorts over the hips
    line(hip, shoulder, INK, 62)
    line(hip, shoulder, RED, 52)
    line((hip[0] + 14 * up[0] + 8, hip[1] + 14 * up[1]), (shoulder[0] + 8, shoulder[1]), WHITE, 9, 0.9)
    s.add(poly([(hip[0] - 27, hip[1] - 8), (hip[0] + 27, hip[1] - 12), (hip[0] + 31, hip[1] + 18), (hip[0] - 27, hip[1] + 20)],
               fill=WHITE, stroke=INK, sw=5))
    s.add(path("M %s %s L %s %s" % (f(hip[0] - 24), f(hip[1] - 6), f(hip[0] + 26), f(hip[1] - 10)), stroke=RED, sw=5))
    # head: hair, eye, grin, ear
    line(neck, head, INK, 22)
    line(neck, head, SKIN, 13)
    s.add(circle(head[0], head[1], 30, fill=SKIN, stroke=INK, sw=5))
    s.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(map(f, (
        head[0] - 30, head[1] + 2, head[0] - 30, head[1] - 38, head[0] + 6, head[1] - 33,
        head[0] + 34, head[1] - 28, head[0] + 26, head[1] - 10, head[0] - 4, head[1] - 18, head[0] - 14, head[1] + 4))),
        fill="#6B3B1F", stroke=INK, sw=4))
    s.add(ellipse(head[0] + 16, head[1] - 1, 4.5, 6, fill=INK))
    s.add(path("M %s %s Q %s %s %s %s" % tuple(map(f, (head[0] + 4, head[1] + 14, head[0] + 16, head[1] + 22, head[0] + 27, head[1] + 11))), stroke=INK, sw=4))
    s.add(circle(head[0] - 10, head[1] + 4, 7, fill=SKIN_DARK, stroke=INK, sw=3))
    draw_leg(p, True)
    draw_arm(p + math.pi, True)
    return s.text()


# ---------------------------------------------------------------- backgrounds

def make_bg_menu():
    W, H = 1750, 1000
    s = Svg(W, H)
    rnd = random.Random(11)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, "#3FB3F0"), (0.45, SKY), (0.62, "#CFF1FF")])))
    s.add(circle(1190, 150, 260, fill=s.radial([(0, "#FFFBE0", 0.95), (0.35, YELLOW_LIGHT, 0.5), (1, YELLOW_LIGHT, 0)])))
    s.add(circle(1190, 150, 62, fill=YELLOW_LIGHT, stroke=YELLOW, sw=8))
    for cx, cy, k in ((330, 150, 1.1), (780, 90, 0.8), (1150, 200, 0.9), (560, 250, 0.6), (1620, 300, 0.7)):
        cloud(s, cx, cy, k)
    # stands
    top = lambda x: 330 + 60 * ((x - 875) / 875.0) ** 2 * -1 + 40
    s.add(path("M -20 600 L -20 %s Q 875 250 1770 %s L 1770 600 Z" % (f(top(0) - 40), f(top(1750) - 40)), fill=s.linear([(0, "#34558F"), (1, INK)]), stroke=INK, sw=6))
    cols = [RED, YELLOW, WHITE, BLUE_LIGHT, GRASS_LIGHT, "#FF9BC2", SKIN, RED_LIGHT, WHITE]
    for row in range(9):
        t = row / 8.0
        for x in range(-10, 1770, 19):
            xx = x + (9 if row % 2 else 0) + rnd.uniform(-2, 2)
            yy = (330 + 60 * ((xx - 875) / 875.0) ** 2 * -1 + 40) * (1 - t) + 565 * t - 22 + 6 + rnd.uniform(-2, 2) + 22 * t * 0
            yy = 300 - 58 * ((xx - 875) / 875.0) ** 2 * -1 + 0  # placeholder (overwritten below)
            base = 312 + 42 * (1 - ((xx - 875) / 875.0) ** 2) * -1 + 0
            yy = base + row * 30 + 18
            if yy > 560:
                continue
            s.add(circle(xx, yy, 8.5 - t * 0.5, fill=rnd.choice(cols), opacity=0.92))
    # roof line and pillars
    s.add(path("M -20 %s Q 875 246 1770 %s" % (f(top(0) - 40), f(top(1750) - 40)), stroke=INK, sw=26))
    s.add(path("M -20 %s Q 875 246 1770 %s" % (f(top(0) - 40), f(top(1750) - 40)), stroke=GREY_2, sw=14))
    s.add(path("M -20 %s Q 875 242 1770 %s" % (f(top(0) - 44), f(top(1750) - 44)), stroke=WHITE, sw=4, opacity=0.7))
    # bunting between the floodlights
    bx0, bx1 = 290, 1460
    for i in range(26):
        t0, t1 = i / 26.0, (i + 0.8) / 26.0
        def by(t):
            return 240 + 70 * math.sin(math.pi * t)
        x0, x1 = bx0 + (bx1 - bx0) * t0, bx0 + (bx1 - bx0) * t1
        xm = (x0 + x1) / 2
        s.add(poly([(x0, by(t0)), (x1, by(t1)), (xm, by((t0 + t1) / 2) + 34)], fill=[RED, YELLOW, BLUE, GRASS_LIGHT, WHITE][i % 5], stroke=INK, sw=3))
    s.add(path("M %s 240 Q 875 380 %s 240" % (bx0, bx1), stroke=INK, sw=3))
    # floodlights
    for fx in (290, 1460):
        s.add(circle(fx, 120, 190, fill=s.radial([(0, WHITE, 0.85), (0.4, "#FFF7C2", 0.35), (1, "#FFF7C2", 0)])))
        s.add(poly([(fx - 10, 160), (fx + 10, 160), (fx + 18, 600), (fx - 18, 600)], fill=GREY_2, stroke=INK, sw=6))
        s.add(rect(fx - 72, 60, 144, 104, 14, fill=GREY_4, stroke=INK, sw=6))
        for r in range(3):
            for c in range(4):
                s.add(rect(fx - 62 + c * 32, 70 + r * 30, 26, 24, 6, fill=s.radial([(0, WHITE), (1, YELLOW_LIGHT)])))
    # advertising boards
    s.add(rect(-10, 560, 1770, 58, fill=INK))
    boards = [RED, BLUE, YELLOW, GRASS, PURPLE, RED_LIGHT, BLUE_LIGHT]
    for i, x in enumerate(range(-40, 1760, 180)):
        c = boards[i % len(boards)]
        s.add(rect(x + 6, 566, 168, 46, 8, fill=s.linear([(0, WHITE, 0.25), (0.4, c), (1, c)]) if False else c, stroke=INK, sw=4))
        s.add(rect(x + 26, 580, 128, 10, 5, fill=WHITE, opacity=0.55))
        s.add(rect(x + 46, 594, 88, 7, 3.5, fill=WHITE, opacity=0.35))
    # the pitch in perspective
    s.add(rect(0, 612, W, 400, fill=s.linear([(0, GRASS), (1, GRASS_DARK)])))
    vx, vy = 875, -900
    n = 18
    for i in range(n):
        if i % 2:
            continue
        xa, xb = -1400 + i * (4550 / n), -1400 + (i + 1) * (4550 / n)
        def at(xbot, y):
            t = (y - vy) / (1000 - vy)
            return vx + (xbot - vx) * t
        s.add(poly([(at(xa, 612), 612), (at(xb, 612), 612), (xb, 1000), (xa, 1000)], fill=GRASS_LIGHT, opacity=0.35))
    s.add(path("M -10 660 L 1760 660", stroke=WHITE, sw=7, opacity=0.95))
    s.add(path("M 875 660 L 875 1010", stroke=WHITE, sw=7, opacity=0.95))
    s.add(ellipse(875, 830, 270, 95, stroke=WHITE, sw=7, opacity=0.95))
    s.add(ellipse(875, 830, 10, 5, fill=WHITE))
    s.add(rect(0, 612, W, 20, fill=INK, opacity=0.18))
    return s.text()


def make_bg_startup():
    W, H = 1750, 1000
    s = Svg(W, H)
    rnd = random.Random(5)
    s.add(rect(0, 0, W, H, fill=s.radial([(0, "#7CC8FF"), (0.5, BLUE), (1, BLUE_DARK)], cx=0.5, cy=0.42, r=0.75)))
    cx, cy = 875, 420
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = a0 + math.radians(7.5)
        s.add(poly([(cx, cy), (cx + 1500 * math.cos(a0), cy + 1500 * math.sin(a0)), (cx + 1500 * math.cos(a1), cy + 1500 * math.sin(a1))], fill=WHITE, opacity=0.1))
    s.add(circle(cx, cy, 520, fill=s.radial([(0, WHITE, 0.4), (1, WHITE, 0)])))
    # confetti
    cols = [YELLOW, RED, GRASS_LIGHT, WHITE, PURPLE_LIGHT, "#FF9BC2"]
    for _ in range(90):
        x, y = rnd.uniform(20, 1730), rnd.uniform(20, 780)
        if abs(x - cx) < 480 and abs(y - cy) < 230:
            continue
        a = rnd.uniform(0, 180)
        s.add(rect(x - 9, y - 4, 18, 8, 3, fill=rnd.choice(cols), stroke=INK, sw=2,
                   extra='transform="rotate(%s %s %s)"' % (f(a), f(x), f(y))))
    # grass hill
    s.add(path("M -20 1020 L -20 800 Q 875 640 1770 800 L 1770 1020 Z", fill=s.linear([(0, GRASS_LIGHT), (0.4, GRASS), (1, GRASS_DARK)]), stroke=INK, sw=8))
    for i in range(0, 14, 2):
        x0 = -200 + i * 160
        s.add(poly([(x0, 1010), (x0 + 160, 1010), (x0 + 160 + 0.3 * (875 - x0 - 160), 735), (x0 + 0.3 * (875 - x0), 735)], fill=GRASS_LIME, opacity=0.12))
    s.add(path("M -20 800 Q 875 640 1770 800 L 1770 1020 L -20 1020 Z", stroke=INK, sw=8))
    s.add(path("M 40 808 Q 875 664 1710 808", stroke=WHITE, sw=6, opacity=0.35))
    for x in range(20, 1750, 46):
        y = 800 - 80 * (1 - ((x - 875) / 895.0) ** 2) + 12
        s.add(path("M %s %s l -6 -16 M %s %s l 4 -18 M %s %s l 12 -12" % (f(x), f(y), f(x + 8), f(y + 2), f(x + 14), f(y + 2)), stroke=GRASS_DARK, sw=4))
    football(s, 1290, 700, 46, 5)
    # corner flags at the sides of the hill
    for fx, dirn in ((330, 1), (1420, -1)):
        fy = 800 - 80 * (1 - ((fx - 875) / 895.0) ** 2) + 8
        s.add(path("M %s %s L %s %s" % (f(fx), f(fy + 6), f(fx), f(fy - 110)), stroke=INK, sw=9))
        s.add(path("M %s %s L %s %s" % (f(fx), f(fy + 6), f(fx), f(fy - 110)), stroke=WHITE, sw=4))
        s.add(poly([(fx, fy - 110), (fx + dirn * 62, fy - 90), (fx, fy - 66)], fill=YELLOW if dirn > 0 else RED, stroke=INK, sw=4))
    return s.text()


def make_bg_plain():
    W, H = 1750, 1000
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, "#A9E2F5"), (1, "#E6F7FD")])))
    s.add(circle(300, 200, 420, fill=s.radial([(0, WHITE, 0.45), (1, WHITE, 0)])))
    s.add(circle(1500, 850, 480, fill=s.radial([(0, WHITE, 0.4), (1, WHITE, 0)])))
    # diagonal rows of soft balls and stars
    row = 0
    for y in range(-40, 1080, 110):
        for k, x in enumerate(range(-60 + (row % 2) * 80, 1800, 160)):
            if (k + row) % 2 == 0:
                s.add(circle(x, y, 24, stroke=BLUE_DARK, sw=5, opacity=0.1))
                s.add(circle(x, y, 9, fill=BLUE_DARK, opacity=0.1))
            else:
                s.add(poly(star_points(x, y, 20, 9, 5, -90 + row * 11), fill=WHITE, opacity=0.45))
        row += 1
    s.add(rect(0, 0, W, H, fill=s.linear([(0, BLUE_DARK, 0), (0.7, BLUE_DARK, 0), (1, BLUE_DARK, 0.12)])))
    return s.text()


def make_pitch():
    W, H = 1750, 1000
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=GRASS_DARK))
    n = 20
    sw_ = W / n
    for i in range(n):
        s.add(rect(i * sw_, 0, sw_ + 1, H, fill=GRASS if i % 2 == 0 else "#38B358"))
    # sun-warmed middle, shaded edges
    x0, y0, x1, y1 = 325, 150, 1425, 850
    # the run-off around the touchlines is a shade darker, so the field of play stands out
    for rx, ry, rw, rh in ((0, 0, W, y0 - 40), (0, y1 + 40, W, H - y1 - 40), (0, y0 - 40, x0 - 60, y1 - y0 + 80), (x1 + 60, y0 - 40, W - x1 - 60, y1 - y0 + 80)):
        s.add(rect(rx, ry, rw, rh, fill=INK, opacity=0.12))
    cy = (y0 + y1) / 2
    line = dict(stroke=WHITE, sw=7)
    # pitch shadow line under the chalk so it reads on every stripe
    def chalk(shape_fn):
        s.add(shape_fn(stroke=GRASS_DARK, sw=11, opacity=0.35))
        s.add(shape_fn(**line))
    chalk(lambda **k: rect(x0, y0, x1 - x0, y1 - y0, 0, **k))
    chalk(lambda **k: path("M 875 %s L 875 %s" % (y0, y1), **k))
    chalk(lambda **k: circle(875, cy, 95, **k))
    s.add(circle(875, cy, 8, fill=WHITE))
    for side in (-1, 1):
        gx = x0 if side < 0 else x1
        pa, pd = 415, 173
        ga, gd = 190, 58
        chalk(lambda **k: path("M %s %s L %s %s L %s %s L %s %s" % (gx, cy - pa / 2, gx - side * pd, cy - pa / 2, gx - side * pd, cy + pa / 2, gx, cy + pa / 2), **k))
        chalk(lambda **k: path("M %s %s L %s %s L %s %s L %s %s" % (gx, cy - ga / 2, gx - side * gd, cy - ga / 2, gx - side * gd, cy + ga / 2, gx, cy + ga / 2), **k))
        spot = gx - side * 115
        s.add(circle(spot, cy, 6, fill=WHITE))
        bx = gx - side * pd
        dx = abs(bx - spot)
        dy = math.sqrt(95 ** 2 - dx ** 2)
        chalk(lambda **k: path("M %s %s A 95 95 0 0 %d %s %s" % (f(bx), f(cy - dy), 1 if side < 0 else 0, f(bx), f(cy + dy)), **k))
        # goal with its net
        gw, gdp = 118, 30
        gxo = gx + side * gdp
        s.add(rect(min(gx, gxo), cy - gw / 2, gdp, gw, 4, fill=WHITE, opacity=0.35))
        for yy in range(int(cy - gw / 2) + 10, int(cy + gw / 2), 12):
            s.add(path("M %s %s L %s %s" % (f(gx), yy, f(gxo), yy), stroke=WHITE, sw=2, opacity=0.6))
        for k in range(1, 3):
            xx = gx + side * gdp * k / 3
            s.add(path("M %s %s L %s %s" % (f(xx), f(cy - gw / 2), f(xx), f(cy + gw / 2)), stroke=WHITE, sw=2, opacity=0.6))
        s.add(path("M %s %s L %s %s L %s %s L %s %s" % (f(gx), f(cy - gw / 2), f(gxo), f(cy - gw / 2), f(gxo), f(cy + gw / 2), f(gx), f(cy + gw / 2)), stroke=INK, sw=10))
        s.add(path("M %s %s L %s %s L %s %s L %s %s" % (f(gx), f(cy - gw / 2), f(gxo), f(cy - gw / 2), f(gxo), f(cy + gw / 2), f(gx), f(cy + gw / 2)), stroke=WHITE, sw=5))
    for (cx_, cy_, a0) in ((x0, y0, 0), (x1, y0, 90), (x1, y1, 180), (x0, y1, 270)):
        r = 20
        sa, ea = math.radians(a0), math.radians(a0 + 90)
        chalk(lambda **k: path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx_ + r * math.cos(sa)), f(cy_ + r * math.sin(sa)), r, r, f(cx_ + r * math.cos(ea)), f(cy_ + r * math.sin(ea))), **k))
        s.add(path("M %s %s L %s %s" % (f(cx_), f(cy_), f(cx_), f(cy_ - 34)), stroke=INK, sw=7))
        s.add(poly([(cx_, cy_ - 34), (cx_ + 22, cy_ - 27), (cx_, cy_ - 20)], fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def make_loading():
    W, H = 1750, 1000
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.radial([(0, "#2F73D6"), (0.55, "#1D4D9C"), (1, "#101C3C")], cx=0.5, cy=0.5, r=0.65)))
    cx, cy = 875, 500
    for i in range(20):
        a0 = math.radians(i * 18)
        a1 = a0 + math.radians(9)
        s.add(poly([(cx, cy), (cx + 1300 * math.cos(a0), cy + 1300 * math.sin(a0)), (cx + 1300 * math.cos(a1), cy + 1300 * math.sin(a1))], fill=WHITE, opacity=0.05))
    # giant faint pitch markings
    s.add(circle(cx, cy, 330, stroke=WHITE, sw=10, opacity=0.08))
    s.add(path("M 875 -10 L 875 1010", stroke=WHITE, sw=10, opacity=0.08))
    s.add(rect(120, 80, 1510, 840, 0, stroke=WHITE, sw=10, opacity=0.06))
    s.add(circle(cx, cy, 420, fill=s.radial([(0, WHITE, 0.12), (1, WHITE, 0)])))
    # little balls bouncing along the bottom of the visible area
    for i, x in enumerate((330, 520, 1230, 1420)):
        football(s, x, 790 - (40 if i % 2 else 0), 30, 4)
    for x, y, r in ((300, 200, 14), (1450, 210, 18), (1500, 600, 10), (250, 560, 11), (620, 160, 9), (1150, 150, 12)):
        s.add(poly(star_points(x, y, r, r * 0.42, 4), fill=YELLOW_LIGHT, opacity=0.8))
    return s.text()


# ---------------------------------------------------------------- manifest

def main():
    files = {}
    sprites = []

    def add(name, fname, svg, width, height, group="menu", origin=None, frames=1, strip=False, fnames=None):
        entry = {"name": name}
        if fnames:
            entry["files"] = fnames
        else:
            entry["file"] = fname
            files[fname] = svg
        entry["width"], entry["height"] = width, height
        if origin is not None:
            entry["originX"], entry["originY"] = origin
        if frames != 1:
            entry["frames"] = frames
        if strip:
            entry["strip"] = True
        entry["group"] = group
        sprites.append(entry)

    add("spr_button", "button.svg", make_button(420, 120, "green", 30, 6), 420, 120)
    add("spr_button_small", "button_small.svg", make_button(260, 100, "blue", 24, 5), 260, 100)
    add("spr_btn_play", "btn_play.svg", make_play(), 460, 180)
    for name, fam in (("home", "blue"), ("team", "green"), ("cups", "yellow"), ("market", "red"),
                      ("shop", "purple"), ("back", "navy"), ("menu", "blue")):
        add("spr_nav_" + name, "nav_%s.svg" % name, make_nav(name, fam), 140, 140)
    for kind in ("sound", "sfx"):
        for on in (True, False):
            n = "%s_%s" % (kind, "on" if on else "off")
            add("spr_" + n, n + ".svg", make_switch(kind, on), 120, 120)
    add("spr_panel", "panel.svg", make_panel(1100, 700, 30, 40), 1100, 700)
    add("spr_panel_small", "panel_small.svg", make_panel(700, 440, 24, 32), 700, 440)
    files["toast_plain.svg"] = make_toast(False)
    files["toast_transfer.svg"] = make_toast(True)
    add("spr_toast", None, None, 420, 180, origin=(210, 0), frames=2, fnames=["toast_plain.svg", "toast_transfer.svg"])
    add("spr_bg_menu", "bg_menu.svg", make_bg_menu(), 1750, 1000, origin=(0, 0))
    add("spr_bg_startup", "bg_startup.svg", make_bg_startup(), 1750, 1000, group="startup", origin=(0, 0))
    add("spr_bg_plain", "bg_plain.svg", make_bg_plain(), 1750, 1000, origin=(0, 0))
    add("spr_pitch", "pitch.svg", make_pitch(), 1750, 1000, group="overig", origin=(0, 0))
    add("spr_coin", "coin.svg", make_coin(), 96, 96)
    add("spr_burst", "burst_strip.svg", make_burst_strip(8, 260), 260, 260, group="explosion", frames=8, strip=True)
    add("spr_loading", "loading.svg", make_loading(), 1750, 1000, group="startup", origin=(0, 0))
    add("spr_logo", "logo.svg", make_logo(), 900, 420, group="startup")
    runner = []
    for i in range(8):
        fn = "runner_%d.svg" % i
        files[fn] = make_runner(i)
        runner.append(fn)
    add("spr_runner", None, None, 220, 260, group="startup", frames=8, fnames=runner)

    for fn, svg in files.items():
        with open(os.path.join(OUT, fn), "w") as fh:
            fh.write(svg)
    with open(os.path.join(OUT, "manifest.json"), "w") as fh:
        fh.write('{\n  "sprites": [\n')
        fh.write(",\n".join("    " + json.dumps(e) for e in sprites))
        fh.write("\n  ]\n}\n")
    print("%d files, %d sprites" % (len(files), len(sprites)))
    # The character, header and card art is built by its own script, which appends to the manifest.
    import make_art2
    make_art2.main()


if __name__ == "__main__":
    main()
