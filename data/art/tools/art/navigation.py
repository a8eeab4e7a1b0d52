"""Moving between screens: the round menu buttons and the plain background of the shop and menu
screens.
"""
from .kit import (
    BLUE_DARK, GRASS, INK, RED, Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, f,
    glossy_disc, path, poly, rect, star_points)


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


def add_sprites(batch):
    add = batch.add
    for name, fam in (("home", "blue"), ("team", "green"), ("cups", "yellow"), ("market", "red"),
                      ("shop", "purple"), ("back", "navy"), ("menu", "blue")):
        add("spr_nav_" + name, [("nav_%s.svg" % name, make_nav(name, fam))], 140, 140)
    add("spr_bg_plain", [("bg_plain.svg", make_bg_plain())], 1750, 1000, origin=(0, 0))
