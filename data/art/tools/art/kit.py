"""The drawing kit every area's art is made with: the palette, the SVG writer, basic shapes and the
cartoon pieces (glossy bodies, lettering built from strokes).

Everything is plain shapes, strokes and gradients so that the small SVG rasteriser the game uses
draws it the same everywhere: no text, filters, masks, clip paths, <use> or CSS.
"""
import math
import re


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


def P(*vals):
    """Numbers of a path, in short form."""
    return " ".join(f(v) for v in vals)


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
        return self.gradient("linearGradient", "g", stops, user, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        return self.gradient("radialGradient", "r", stops, user, cx=cx, cy=cy, r=r, fx=cx, fy=cy)

    def gradient(self, tag, stem, stops, user, **coords):
        """A gradient in the defs; its coordinates in user units or as bounding-box fractions."""
        gid = self.uid(stem)
        c = f if user else pct
        at = "".join(' %s="%s"' % (k, c(v)) for k, v in coords.items())
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), col, f(a))
                    for o, col, a in norm_stops(stops))
        self.defs.append('<%s id="%s"%s%s>%s</%s>' % (tag, gid, at, units, s, tag))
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


def embed(s, svg_text, x, y, scale=1.0):
    """Draws another picture (the SVG text of a make_...()) into s: its top left at (x, y), scaled.
    Its gradients are renamed after s's own ids so that the two pictures never clash."""
    pre = s.uid("e") + "_"

    def rename(t):
        t = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), t)
        return re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (pre, m.group(1)), t)

    defs = re.search(r"<defs>(.*?)</defs>", svg_text, re.S)
    body = svg_text.split("\n", 1)[1]
    body = re.sub(r"<defs>.*?</defs>\n?", "", body, flags=re.S).rsplit("</svg>", 1)[0]
    if defs:
        s.defs.append(rename(defs.group(1)))
    s.add(group([rename(body)], transform="translate(%s %s) scale(%s)" % (f(x), f(y), f(scale))))
