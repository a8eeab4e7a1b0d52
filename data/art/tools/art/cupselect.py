"""The cup-select screen and the home card of the current competition: the eleven trophies of the
career ladder, the strip's tile and its lock, the ladder with its marker, the welcome, elite and
on-your-way pictures, the friendly buttons and the home card.
"""
import math

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, FAMILIES, GRASS, GRASS_DARK, GRASS_LIGHT, GRASS_LIME, GREY_1,
    GREY_2, INK, INK_SOFT, P, PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, SKY,
    Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f, glossy_box, path, poly,
    rect, star_points)

# Metals of the trophies: light, base, dark.
METALS = {
    "bronze": ("#F6C28F", "#CD7F32", "#8B4F1D"),
    "silver": ("#FFFFFF", "#C9CED6", "#7D8697"),
    "gold": (YELLOW_LIGHT, YELLOW, YELLOW_DARK),
    "green": (GRASS_LIME, GRASS, GRASS_DARK),
    "purple": (PURPLE_LIGHT, PURPLE, PURPLE_DARK),
    "crystal": ("#E8FBFF", SKY, BLUE),
    "ruby": (RED_LIGHT, RED, RED_DARK),
    "wood": ("#E3A867", "#B9773D", "#87522A"),
    "navy": ("#3E5A8C", INK_SOFT, INK),
}

TW = TH = 220
CX = TW / 2


def metal(s, name, horizontal=True):
    """A metal's shine: light on the left, dark on the right, for round bodies."""
    light, base, dark = METALS[name]
    if horizontal:
        return s.linear([(0, base), (0.28, light), (0.55, base), (1, dark)], x1=0, y1=0, x2=1, y2=0)
    return s.linear([(0, light), (0.5, base), (1, dark)])


def plinth(s, top, w, h, family, plate=True):
    """The block the trophy stands on, with a gold plate on its front."""
    light, base, dark = METALS[family]
    s.add(rect(CX - w / 2, top + 7, w, h, 8, fill=INK, opacity=0.35))
    s.add(rect(CX - w / 2, top, w, h, 8, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(rect(CX - w / 2 + 7, top + 4, w - 14, 5, 2.5, fill=WHITE, opacity=0.35))
    if plate:
        s.add(rect(CX - w * 0.27, top + h * 0.32, w * 0.54, h * 0.42, 3, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=2.5))


def stem(s, top, bottom, w, fam, knot=True):
    s.add(poly([(CX - w / 2, top), (CX + w / 2, top), (CX + w * 0.8, bottom), (CX - w * 0.8, bottom)], fill=metal(s, fam), stroke=INK, sw=4.5))
    if knot:
        ky = top + (bottom - top) * 0.45
        s.add(ellipse(CX, ky, w * 0.95, 6, fill=metal(s, fam), stroke=INK, sw=4))


def foot(s, y, w, fam):
    """The round foot between the stem and the plinth."""
    s.add(path("M %s Q %s %s L %s Z" % (P(CX - w / 2, y + 12), P(CX, y - 6), P(CX + w / 2, y + 12), P(CX - w / 2, y + 12)),
               fill=metal(s, fam), stroke=INK, sw=4.5))


def bowl(s, top, bottom, tw, bw, fam, belly=10, rim=True):
    """A cup's bowl from its rim at `top` (width tw) down to where the stem joins (width bw)."""
    x1, x2 = CX - tw / 2, CX + tw / 2
    h = bottom - top
    d = "M %s L %s C %s %s %s L %s C %s %s %s Z" % (
        P(x1, top), P(x2, top), P(x2 + belly, top + h * 0.55), P(CX + bw / 2 + 10, bottom - 2), P(CX + bw / 2, bottom),
        P(CX - bw / 2, bottom), P(CX - bw / 2 - 10, bottom - 2), P(x1 - belly, top + h * 0.55), P(x1, top))
    s.add(path(d, fill=metal(s, fam), stroke=INK, sw=5))
    if rim:
        light, base, dark = METALS[fam]
        s.add(ellipse(CX, top, tw / 2, 8, fill=s.linear([(0, dark), (1, base)]), stroke=INK, sw=4.5))
    # the shine down the bowl's left side
    s.add(path("M %s Q %s %s" % (P(x1 + tw * 0.16, top + 14), P(x1 + tw * 0.12, top + h * 0.55), P(CX - bw / 2 - 2, bottom - 12)),
               stroke=WHITE, sw=5, opacity=0.55))


def handles(s, top, h, tw, fam, reach=22, drop=0.62, width=9):
    """Two loop handles on the bowl's sides."""
    for side in (-1, 1):
        x0 = CX + side * (tw / 2 - 4)
        d = "M %s C %s %s %s" % (P(x0, top + 10), P(x0 + side * reach * 1.7, top + 4), P(x0 + side * reach * 1.3, top + h * drop),
                                  P(x0 - side * 6, top + h * drop + 10))
        s.add(path(d, stroke=INK, sw=width + 9))
        s.add(path(d, stroke=METALS[fam][1], sw=width))
        s.add(path(d, stroke=METALS[fam][0], sw=width * 0.35, opacity=0.8))


def emblem_star(s, cx, cy, r, fill=WHITE):
    s.add(poly(star_points(cx, cy, r, r * 0.45, 5), fill=fill, stroke=INK, sw=3))


def sparkle(s, cx, cy, r):
    s.add(poly(star_points(cx, cy, r, r * 0.3, 4), fill=WHITE, stroke=INK, sw=2))


def wheat(s, x, y, h, side):
    """An ear of wheat leaning out to one side."""
    s.add(path("M %s Q %s %s" % (P(x, y), P(x + side * h * 0.15, y - h * 0.5), P(x + side * h * 0.32, y - h)), stroke=INK, sw=6))
    s.add(path("M %s Q %s %s" % (P(x, y), P(x + side * h * 0.15, y - h * 0.5), P(x + side * h * 0.32, y - h)), stroke=YELLOW_DARK, sw=2.5))
    for k in range(5):
        t = 0.35 + k * 0.14
        gx = x + side * h * 0.32 * t * t * 1.1
        gy = y - h * t
        for d in (-1, 1):
            s.add(ellipse(gx + d * 5, gy + 3, 4.5, 8, fill=YELLOW, stroke=INK, sw=2,
                          extra='transform="rotate(%s %s %s)"' % (f(d * 30), f(gx + d * 5), f(gy + 3))))


def football(s, bx, by, r, fill):
    """A football with its shadow: a black patch in the middle and the seams out from it."""
    s.add(circle(bx, by + 4, r, fill=INK, opacity=0.35))
    s.add(circle(bx, by, r, fill=fill, stroke=INK, sw=5))
    s.add(poly([(bx, by - 14), (bx + 13, by - 4), (bx + 8, by + 12), (bx - 8, by + 12), (bx - 13, by - 4)], fill=INK))
    for a in range(5):
        ang = math.radians(-90 + a * 72)
        s.add(path("M %s L %s" % (P(bx + 15 * math.cos(ang), by + 15 * math.sin(ang)), P(bx + (r - 2) * math.cos(ang), by + (r - 2) * math.sin(ang))),
                   stroke=INK, sw=3))


def trophy_coffee():
    """The first cup: a bronze coffee mug, steaming, on a saucer."""
    s = Svg(TW, TH)
    plinth(s, 176, 120, 30, "wood")
    s.add(ellipse(CX, 172, 70, 11, fill=metal(s, "bronze"), stroke=INK, sw=4.5))
    top, bottom = 84, 166
    # the handle first, so the mug covers its ends
    d = "M %s C %s %s %s" % (P(CX + 38, top + 18), P(CX + 82, top + 10), P(CX + 82, bottom - 22), P(CX + 36, bottom - 20))
    s.add(path(d, stroke=INK, sw=22))
    s.add(path(d, stroke=METALS["bronze"][1], sw=12))
    s.add(path("M %s L %s Q %s %s L %s Z" % (P(CX - 46, top), P(CX - 40, bottom - 10), P(CX, bottom + 6), P(CX + 40, bottom - 10), P(CX + 46, top)),
               fill=metal(s, "bronze"), stroke=INK, sw=5))
    s.add(ellipse(CX, top, 46, 10, fill="#6B3A1E", stroke=INK, sw=4.5))
    s.add(ellipse(CX - 10, top - 2, 18, 4, fill="#A0643A", opacity=0.8))
    s.add(path("M %s L %s" % (P(CX - 34, top + 16), P(CX - 30, bottom - 18)), stroke=WHITE, sw=6, opacity=0.5))
    emblem_star(s, CX, 126, 17, YELLOW_LIGHT)
    for k, x in enumerate((CX - 22, CX, CX + 22)):
        d = "M %s C %s %s %s" % (P(x, top - 12), P(x - 14, top - 26), P(x + 14, top - 36), P(x, top - 52 - k % 2 * 8))
        s.add(path(d, stroke=INK, sw=9, opacity=0.6))
        s.add(path(d, stroke=WHITE, sw=5))
    return s.text()


def trophy_sunday():
    """A small bronze bowl with two handles and a sun on its front."""
    s = Svg(TW, TH)
    plinth(s, 178, 110, 28, "navy")
    foot(s, 164, 74, "bronze")
    stem(s, 136, 166, 16, "bronze")
    handles(s, 66, 72, 120, "bronze", reach=20)
    bowl(s, 66, 140, 120, 26, "bronze", belly=6)
    cx, cy = CX, 102
    for k in range(10):
        a = math.radians(k * 36)
        s.add(path("M %s L %s" % (P(cx + 16 * math.cos(a), cy + 16 * math.sin(a)), P(cx + 25 * math.cos(a), cy + 25 * math.sin(a))),
                   stroke=INK, sw=7))
        s.add(path("M %s L %s" % (P(cx + 16 * math.cos(a), cy + 16 * math.sin(a)), P(cx + 25 * math.cos(a), cy + 25 * math.sin(a))),
                   stroke=YELLOW, sw=3))
    s.add(circle(cx, cy, 14, fill=s.radial([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=3.5))
    return s.text()


def trophy_pello():
    """A slim silver goblet on a tall stem with a gold star."""
    s = Svg(TW, TH)
    plinth(s, 180, 100, 26, "navy")
    foot(s, 166, 80, "silver")
    stem(s, 112, 168, 14, "silver")
    bowl(s, 34, 116, 96, 20, "silver", belly=4)
    emblem_star(s, CX, 74, 20, YELLOW)
    return s.text()


def trophy_farmers2():
    """A green shield on a stand, a golden ear of wheat either side."""
    s = Svg(TW, TH)
    plinth(s, 180, 124, 26, "wood")
    stem(s, 146, 182, 18, "green", knot=False)
    wheat(s, CX - 54, 176, 110, -1)
    wheat(s, CX + 54, 176, 110, 1)
    d = "M %s L %s L %s Q %s %s Q %s %s L %s Z" % (P(CX - 52, 42), P(CX + 52, 42), P(CX + 52, 96), P(CX + 50, 136), P(CX, 156),
                                                      P(CX - 50, 136), P(CX - 52, 96), P(CX - 52, 42))
    s.add(path(d, fill=metal(s, "green"), stroke=INK, sw=5))
    s.add(path("M %s L %s L %s Q %s %s" % (P(CX - 40, 54), P(CX + 40, 54), P(CX + 40, 94), P(CX + 38, 124), P(CX, 140)),
               stroke=YELLOW, sw=4, opacity=0.9))
    s.add(rect(CX - 48, 44, 96, 12, 5, fill=WHITE, opacity=0.35))
    s.add(circle(CX, 96, 20, fill=WHITE, stroke=INK, sw=4))
    s.add(poly([(CX, 84), (CX + 10, 92), (CX + 6, 104), (CX - 6, 104), (CX - 10, 92)], fill=INK))
    return s.text()


def trophy_farmers1():
    """A green-and-gold cup with wheat ears for handles."""
    s = Svg(TW, TH)
    plinth(s, 180, 120, 26, "wood")
    foot(s, 166, 84, "gold")
    stem(s, 132, 168, 18, "gold")
    wheat(s, CX - 50, 120, 92, -1)
    wheat(s, CX + 50, 120, 92, 1)
    bowl(s, 48, 136, 116, 26, "green", belly=8)
    s.add(path("M %s L %s" % (P(CX - 56, 66), P(CX + 56, 66)), stroke=YELLOW, sw=7))
    s.add(path("M %s L %s" % (P(CX - 56, 66), P(CX + 56, 66)), stroke=INK, sw=1.5, opacity=0.5))
    emblem_star(s, CX, 100, 18, YELLOW_LIGHT)
    return s.text()


def trophy_premier():
    """A tall purple-and-silver cup with a lid and a crown on top."""
    s = Svg(TW, TH)
    plinth(s, 182, 112, 26, "navy")
    foot(s, 168, 86, "silver")
    stem(s, 138, 170, 18, "silver")
    handles(s, 66, 80, 96, "silver", reach=18, drop=0.7, width=8)
    bowl(s, 66, 142, 96, 26, "purple", belly=4, rim=False)
    s.add(path("M %s Q %s %s Z" % (P(CX - 50, 68), P(CX, 22), P(CX + 50, 68)), fill=metal(s, "silver"), stroke=INK, sw=4.5))
    s.add(rect(CX - 52, 62, 104, 12, 5, fill=metal(s, "silver"), stroke=INK, sw=4))
    s.add(poly([(CX - 14, 30), (CX - 14, 14), (CX - 7, 22), (CX, 10), (CX + 7, 22), (CX + 14, 14), (CX + 14, 30)],
               fill=YELLOW, stroke=INK, sw=3))
    s.add(poly([(CX, 88), (CX + 16, 104), (CX, 120), (CX - 16, 104)], fill=WHITE, stroke=INK, sw=3))
    return s.text()


def trophy_miran():
    """A faceted blue crystal goblet on a silver stem."""
    s = Svg(TW, TH)
    plinth(s, 180, 108, 26, "navy")
    foot(s, 166, 80, "silver")
    stem(s, 128, 168, 14, "silver")
    pts = [(CX - 60, 40), (CX + 60, 40), (CX + 48, 92), (CX, 134), (CX - 48, 92)]
    s.add(poly(pts, fill=s.linear([(0, "#E8FBFF"), (0.5, SKY), (1, BLUE)]), stroke=INK, sw=5))
    for a, b in (((CX - 60, 40), (CX - 20, 92)), ((CX + 60, 40), (CX + 20, 92)), ((CX - 20, 92), (CX + 20, 92)),
                 ((CX - 20, 92), (CX, 134)), ((CX + 20, 92), (CX, 134)), ((CX - 20, 92), (CX, 40)), ((CX + 20, 92), (CX, 40))):
        s.add(path("M %s L %s" % (P(*a), P(*b)), stroke=WHITE, sw=2.5, opacity=0.7))
    s.add(poly([(CX - 50, 46), (CX - 20, 46), (CX - 32, 84)], fill=WHITE, opacity=0.55))
    sparkle(s, CX + 44, 30, 11)
    sparkle(s, CX - 58, 110, 8)
    return s.text()


def trophy_champions():
    """The big silver cup with the huge loop handles and a gold star."""
    s = Svg(TW, TH)
    plinth(s, 182, 120, 26, "navy")
    foot(s, 168, 88, "silver")
    stem(s, 134, 170, 20, "silver")
    for side in (-1, 1):
        x0 = CX + side * 40
        d = "M %s C %s %s %s" % (P(x0, 48), P(x0 + side * 78, 20), P(x0 + side * 86, 120), P(x0 - side * 6, 118))
        s.add(path(d, stroke=INK, sw=21))
        s.add(path(d, stroke=METALS["silver"][1], sw=12))
        s.add(path(d, stroke=WHITE, sw=4, opacity=0.8))
    bowl(s, 42, 138, 96, 28, "silver", belly=6)
    s.add(path("M %s L %s" % (P(CX - 52, 60), P(CX + 52, 60)), stroke=BLUE, sw=6))
    emblem_star(s, CX, 98, 22, YELLOW)
    return s.text()


def trophy_world():
    """A golden globe held up by two curling arms."""
    s = Svg(TW, TH)
    plinth(s, 182, 110, 26, "green")
    foot(s, 168, 84, "gold")
    gy, gr = 74, 46
    for side in (-1, 1):
        d = "M %s C %s %s %s" % (P(CX + side * 8, 170), P(CX + side * 66, 150), P(CX + side * 70, 96), P(CX + side * 34, gy + 8))
        s.add(path(d, stroke=INK, sw=24))
        s.add(path(d, stroke=YELLOW, sw=15))
        s.add(path(d, stroke=YELLOW_LIGHT, sw=5, opacity=0.8))
    s.add(poly([(CX - 12, 122), (CX + 12, 122), (CX + 16, 170), (CX - 16, 170)], fill=metal(s, "gold"), stroke=INK, sw=4.5))
    s.add(circle(CX, gy, gr, fill=s.radial([(0, YELLOW_LIGHT), (0.6, YELLOW), (1, YELLOW_DARK)], cx=0.38, cy=0.35, r=0.75),
                 stroke=INK, sw=5))
    for ry in (0.35, 0.7):
        s.add(ellipse(CX, gy, gr, gr * ry, stroke=YELLOW_DARK, sw=3))
    s.add(ellipse(CX, gy, gr * 0.45, gr, stroke=YELLOW_DARK, sw=3))
    s.add(path("M %s L %s" % (P(CX, gy - gr), P(CX, gy + gr)), stroke=YELLOW_DARK, sw=3))
    s.add(ellipse(CX - 18, gy - 22, 14, 8, fill=WHITE, opacity=0.7, extra='transform="rotate(-35 %s %s)"' % (f(CX - 18), f(gy - 22))))
    return s.text()


def trophy_korvass():
    """A tall ruby-red cone cup with gold trim and a red gem."""
    s = Svg(TW, TH)
    plinth(s, 182, 112, 26, "navy")
    foot(s, 168, 84, "gold")
    stem(s, 140, 170, 16, "gold")
    handles(s, 40, 96, 100, "gold", reach=16, drop=0.55, width=8)
    s.add(poly([(CX - 52, 36), (CX + 52, 36), (CX + 14, 144), (CX - 14, 144)], fill=metal(s, "ruby"), stroke=INK, sw=5))
    s.add(ellipse(CX, 36, 52, 9, fill=metal(s, "gold"), stroke=INK, sw=4.5))
    s.add(path("M %s L %s" % (P(CX - 38, 66), P(CX + 38, 66)), stroke=YELLOW, sw=6))
    s.add(path("M %s L %s" % (P(CX - 30, 52), P(CX - 12, 132)), stroke=WHITE, sw=5, opacity=0.5))
    s.add(poly([(CX, 80), (CX + 14, 94), (CX, 110), (CX - 14, 94)], fill=s.linear([(0, RED_LIGHT), (1, RED_DARK)]), stroke=INK, sw=3.5))
    s.add(poly([(CX - 4, 86), (CX + 3, 86), (CX - 6, 96)], fill=WHITE, opacity=0.7))
    return s.text()


def trophy_elite():
    """The grandest: a big golden cup with a crown, gems, a laurel wreath and sparkles."""
    s = Svg(TW, TH)
    # laurels behind the cup
    for side in (-1, 1):
        for k in range(7):
            a = math.radians(200 - k * 22) if side < 0 else math.radians(-20 + k * 22)
            lx, ly = CX + side * 0 + 92 * math.cos(a) * 1.0, 118 + 84 * math.sin(a) * -1
            ang = math.degrees(a) + (90 if side > 0 else -90)
            s.add(ellipse(lx, ly, 9, 18, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=INK, sw=3,
                          extra='transform="rotate(%s %s %s)"' % (f(-ang), f(lx), f(ly))))
    plinth(s, 184, 140, 30, "purple")
    foot(s, 170, 100, "gold")
    stem(s, 134, 172, 24, "gold")
    handles(s, 56, 84, 124, "gold", reach=24, drop=0.66, width=11)
    bowl(s, 56, 140, 124, 32, "gold", belly=10, rim=False)
    s.add(rect(CX - 66, 50, 132, 14, 6, fill=metal(s, "gold"), stroke=INK, sw=4.5))
    # the crown on the rim
    s.add(poly([(CX - 44, 52), (CX - 48, 18), (CX - 24, 36), (CX, 6), (CX + 24, 36), (CX + 48, 18), (CX + 44, 52)],
               fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=4.5))
    for gx, gy, col in ((CX - 48, 18, RED), (CX, 6, BLUE_LIGHT), (CX + 48, 18, RED)):
        s.add(circle(gx, gy, 6, fill=col, stroke=INK, sw=2.5))
    s.add(circle(CX, 38, 6, fill=GRASS_LIGHT, stroke=INK, sw=2.5))
    # gems across the bowl and the big star
    for gx, col in ((CX - 36, RED), (CX + 36, BLUE_LIGHT)):
        s.add(poly([(gx, 76), (gx + 9, 86), (gx, 96), (gx - 9, 86)], fill=col, stroke=INK, sw=3))
    emblem_star(s, CX, 98, 24, WHITE)
    sparkle(s, 26, 40, 12)
    sparkle(s, 196, 58, 10)
    sparkle(s, 186, 150, 8)
    return s.text()


TROPHIES = (trophy_coffee, trophy_sunday, trophy_pello, trophy_farmers2, trophy_farmers1, trophy_premier,
            trophy_miran, trophy_champions, trophy_world, trophy_korvass, trophy_elite)


def make_cuptile():
    """A tile of the strip: a glossy blue rim around a sky window for the trophy and a navy field
    under it for the stars and the name."""
    w, h = 230, 290
    s = Svg(w, h)
    x, y, bw, bh, r = 5, 5, w - 10, h - 18, 24
    s.add(rect(x, y + 10, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 14, y + 14, bw - 28, 176, 16, fill=s.radial([(0, WHITE), (0.55, "#BFEBFB"), (1, SKY)], cx=0.5, cy=0.45, r=0.7),
               stroke=INK, sw=4))
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = a0 + math.radians(12)
        cx, cy = w / 2, y + 100
        s.add(poly([(cx, cy), (cx + 90 * math.cos(a0), cy + 80 * math.sin(a0)), (cx + 90 * math.cos(a1), cy + 80 * math.sin(a1))],
                   fill=WHITE, opacity=0.25))
    s.add(rect(x + 14, y + 196, bw - 28, bh - 210, 14, fill=s.linear([(0, "#2B4C8C"), (1, "#1E3566")]), stroke=INK, sw=4))
    s.add(rect(x + 20, y + 6, bw - 40, 10, 5, fill=WHITE, opacity=0.3))
    return s.text()


def make_cuptile_lock():
    """The padlock over a locked tile."""
    w = h = 120
    s = Svg(w, h)
    s.add(path("M %s L %s A 26 26 0 0 1 %s L %s" % (P(34, 60), P(34, 40), P(86, 40), P(86, 60)), stroke=INK, sw=20))
    s.add(path("M %s L %s A 26 26 0 0 1 %s L %s" % (P(34, 60), P(34, 40), P(86, 40), P(86, 60)), stroke=GREY_2, sw=10))
    s.add(rect(20, 58, 80, 56, 12, fill=INK, opacity=0.35))
    s.add(rect(20, 52, 80, 56, 12, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=5))
    s.add(circle(60, 74, 8, fill=INK))
    s.add(poly([(56, 76), (64, 76), (66, 94), (54, 94)], fill=INK))
    s.add(rect(28, 57, 64, 9, 4, fill=WHITE, opacity=0.45))
    return s.text()


LADDER_W, LADDER_ROW, LADDER_ROWS = 184, 54, 11
LADDER_H = LADDER_ROW * LADDER_ROWS + 12


def make_ladder():
    """The career ladder: a navy board with one plaque per competition, a number badge on each;
    the last row, the elite leagues, in gold."""
    w, h = LADDER_W, LADDER_H
    s = Svg(w, h)
    s.add(rect(4, 10, w - 8, h - 14, 20, fill=INK, opacity=0.35))
    s.add(rect(4, 4, w - 8, h - 14, 20, fill=s.linear([(0, "#3E5A8C"), (1, "#1E3566")]), stroke=INK, sw=5))
    for k in range(LADDER_ROWS):
        cy = 6 + LADDER_ROW / 2 + k * LADDER_ROW
        elite = k == LADDER_ROWS - 1
        fam = ("#FFE27A", "#E89B0C") if elite else ("#4A86D8", "#2B5FA8")
        s.add(rect(10, cy - 20, w - 20, 40, 12, fill=s.linear([(0, fam[0]), (1, fam[1])]), stroke=INK, sw=3))
        s.add(rect(16, cy - 17, w - 32, 10, 5, fill=WHITE, opacity=0.2))
        s.add(circle(25, cy, 15, fill=YELLOW_LIGHT if not elite else WHITE, stroke=INK, sw=3))
        if k < LADDER_ROWS - 1:
            s.add(path("M %s L %s" % (P(25, cy + 15), P(25, cy + LADDER_ROW - 15)), stroke=YELLOW, sw=4))
    return s.text()


def make_ladder_marker():
    """The glowing ring around the row of the current career level, with an arrow at each end."""
    w, h = LADDER_W + 30, 64
    s = Svg(w, h)
    s.add(rect(13, 8, w - 26, h - 16, 15, stroke=INK, sw=10))
    s.add(rect(13, 8, w - 26, h - 16, 15, stroke=YELLOW, sw=5))
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - 2)
        s.add(poly([(x0, h / 2 - 14), (x0 - side * 16, h / 2), (x0, h / 2 + 14)], fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def note_panel(s, w, h, fam, rim, pointer_up):
    """A tall panel over the ladder with a pointer towards the marker's row."""
    light, base, dark = fam
    x, y, bw, bh = 6, 18, w - 12, h - 40
    tip = (w / 2, 2) if pointer_up else (w / 2, h - 4)
    root = y if pointer_up else y + bh
    s.add(rect(x, y + 10, bw, bh, 22, fill=INK, opacity=0.35))
    s.add(poly([(w / 2 - 22, root), tip, (w / 2 + 22, root)], fill=rim, stroke=INK, sw=5))
    s.add(rect(x, y, bw, bh, 22, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(rect(x + 10, y + 10, bw - 20, bh - 20, 16, stroke=rim, sw=4))
    s.add(rect(x + 16, y + 14, bw - 32, 44, 14, fill=WHITE, opacity=0.18))


def make_welcome():
    """The welcome over the ladder for a new career: a green panel pointing up at the first row,
    with confetti and a football."""
    w, h = LADDER_W + 8, 540
    s = Svg(w, h)
    note_panel(s, w, h, (GRASS_LIGHT, GRASS, GRASS_DARK), YELLOW, True)
    for cx, cy, col in ((34, 350, YELLOW), (158, 340, RED_LIGHT), (36, 440, BLUE_LIGHT), (158, 448, YELLOW), (96, 478, WHITE)):
        s.add(poly(star_points(cx, cy, 10, 4, 5), fill=col, stroke=INK, sw=2))
    football(s, w / 2, 400, 40, WHITE)
    return s.text()


def make_elite():
    """The elite message over the ladder: a purple panel with a golden rim and a crown, pointing
    down at the last row."""
    w, h = LADDER_W + 8, 540
    s = Svg(w, h)
    note_panel(s, w, h, (PURPLE_LIGHT, PURPLE, PURPLE_DARK), YELLOW, False)
    cx, cy = w / 2, 400
    s.add(poly([(cx - 48, cy + 30), (cx - 56, cy - 30), (cx - 24, cy - 4), (cx, cy - 44), (cx + 24, cy - 4), (cx + 56, cy - 30), (cx + 48, cy + 30)],
               fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=5))
    for gx, gy, col in ((cx - 56, cy - 30, RED), (cx, cy - 44, BLUE_LIGHT), (cx + 56, cy - 30, RED)):
        s.add(circle(gx, gy, 8, fill=col, stroke=INK, sw=3))
    s.add(rect(cx - 50, cy + 24, 100, 16, 6, fill=YELLOW_DARK, stroke=INK, sw=4))
    for sx, sy in ((34, 330), (158, 340), (40, 470), (154, 462)):
        s.add(poly(star_points(sx, sy, 11, 3.5, 4), fill=WHITE, stroke=INK, sw=2))
    return s.text()


def make_onyourway():
    """The on-your-way picture: a navy plate with a signpost at its left, for two lines of text."""
    w, h = 400, 104
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 20, 22, "navy", 5)
    px = 48
    s.add(rect(px - 4, 26, 8, 60, 3, fill="#B9773D", stroke=INK, sw=3))
    s.add(poly([(px - 26, 22), (px + 20, 22), (px + 32, 34), (px + 20, 46), (px - 26, 46)], fill=YELLOW, stroke=INK, sw=3.5))
    s.add(poly([(px + 22, 50), (px - 22, 50), (px - 32, 60), (px - 22, 70), (px + 22, 70)], fill=GRASS_LIGHT, stroke=INK, sw=3.5))
    s.add(path("M %s L %s" % (P(px - 18, 34), P(px + 10, 34)), stroke=INK, sw=3, opacity=0.5))
    return s.text()


def make_friendly(fam, badge):
    """A friendly button: a wide glossy body with a round badge at its left: = for an even match,
    an arrow up for a stronger opponent, down for a weaker one."""
    w, h = 300, 104
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 20, 24, fam, 5)
    bx, by, br = 46, 46, 25
    s.add(circle(bx, by, br, fill=WHITE, stroke=INK, sw=4))
    col = FAMILIES[fam][2]
    if badge == "even":
        for dy in (-7, 7):
            s.add(rect(bx - 13, by + dy - 4, 26, 8, 4, fill=col, stroke=INK, sw=2))
    else:
        d = -1 if badge == "up" else 1
        s.add(poly([(bx, by + d * 16), (bx + 15, by + d * 1), (bx + 6, by + d * 1), (bx + 6, by - d * 15), (bx - 6, by - d * 15),
                    (bx - 6, by + d * 1), (bx - 15, by + d * 1)], fill=col, stroke=INK, sw=2.5))
    return s.text()


def make_strip_arrow():
    """The arrow from the current tile to the locked one beside it."""
    w, h = 240, 70
    s = Svg(w, h)
    for k in range(4):
        s.add(rect(8 + k * 40, 27, 26, 16, 8, fill=WHITE, stroke=INK, sw=4))
    s.add(poly([(172, 8), (230, 35), (172, 62)], fill=YELLOW, stroke=INK, sw=5))
    return s.text()


def make_currentplay_card():
    """The home card of the current competition: a golden rim around a navy field, a sky disc at
    the left for the trophy."""
    w, h = 430, 204
    s = Svg(w, h)
    x, y, bw, bh, r = 5, 5, w - 10, h - 18, 26
    s.add(rect(x, y + 10, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 14, y + 14, bw - 28, bh - 28, 18, fill=s.linear([(0, "#2B4C8C"), (1, "#1E3566")]), stroke=INK, sw=4))
    s.add(rect(x + 20, y + 5, bw - 40, 8, 4, fill=WHITE, opacity=0.45))
    s.add(circle(92, h / 2 - 10, 76, fill=s.radial([(0, WHITE), (0.6, "#BFEBFB"), (1, SKY)]), stroke=INK, sw=4))
    return s.text()


def make_currentplay_start():
    """The card's own picture before any competition is entered: a football with a flag."""
    w = h = 140
    s = Svg(w, h)
    s.add(path("M %s L %s" % (P(96, 110), P(96, 14)), stroke=INK, sw=8))
    s.add(path("M %s L %s" % (P(96, 110), P(96, 14)), stroke=GREY_2, sw=4))
    s.add(poly([(98, 16), (132, 28), (98, 42)], fill=RED, stroke=INK, sw=3.5))
    bx, by = 62, 84
    football(s, bx, by, 40, s.radial([(0, WHITE), (1, GREY_1)], cx=0.4, cy=0.35, r=0.7))
    s.add(ellipse(bx - 16, by - 20, 10, 6, fill=WHITE, opacity=0.8, extra='transform="rotate(-35 %s %s)"' % (f(bx - 16), f(by - 20))))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_trophy", [("trophy_%d.svg" % (k + 1), make()) for k, make in enumerate(TROPHIES)], TW, TH)
    add("spr_cuptile", [("cuptile.svg", make_cuptile())], 230, 290)
    add("spr_cuptile_lock", [("cuptile_lock.svg", make_cuptile_lock())], 120, 120)
    add("spr_ladder", [("ladder.svg", make_ladder())], LADDER_W, LADDER_H)
    add("spr_ladder_marker", [("ladder_marker.svg", make_ladder_marker())], LADDER_W + 30, 64)
    add("spr_cupselect_welcome", [("cupselect_welcome.svg", make_welcome())], LADDER_W + 8, 540)
    add("spr_cupselect_elite", [("cupselect_elite.svg", make_elite())], LADDER_W + 8, 540)
    add("spr_cupselect_onyourway", [("cupselect_onyourway.svg", make_onyourway())], 400, 104)
    add("spr_friendly", [("friendly_%s.svg" % b, make_friendly(fam, b)) for fam, b in (("blue", "even"), ("red", "up"), ("green", "down"))],
        300, 104)
    add("spr_strip_arrow", [("strip_arrow.svg", make_strip_arrow())], 240, 70)
    add("spr_currentplay_card", [("currentplay_card.svg", make_currentplay_card())], 430, 204)
    add("spr_currentplay_start", [("currentplay_start.svg", make_currentplay_start())], 140, 140)
