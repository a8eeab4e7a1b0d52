"""The squad screen: the pitch, the player cards and their marks, and the empty places."""
import math

from .kit import (
    GRASS, GRASS_DARK, GRASS_LIGHT, INK, INK_SOFT, P, RED, RED_DARK, RED_LIGHT, SKY, Svg, WHITE,
    YELLOW, YELLOW_DARK, YELLOW_LIGHT, attrs, circle, f, glossy_disc, glyph, path, poly, rect,
    stroke_glyph)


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
    # The picture lies on its side on the squad screen, so its long edges run down the screen
    # beside the menu and the bench: an ink rim with a light bevel inside finishes them, so the
    # pitch ends as a piece laid on the background, not as cut-off grass.
    for edge, inward in ((0, 1), (H, -1)):
        s.add(rect(0, min(edge, edge + inward * 12), W, 12, fill=INK))
        s.add(rect(0, min(edge + inward * 12, edge + inward * 16), W, 4, fill=GRASS_LIGHT, opacity=0.55))
    return s.text()

POSITION_FAMILIES = {"G": "blue", "D": "red", "M": "yellow", "A": "green"}


def make_card_back():
    """The trading-card body behind a player's face: gold rim, sky window, a navy name plate."""
    w, h = 150, 200
    s = Svg(w, h)
    x, y, cw, ch, r = 4, 4, w - 8, h - 14, 20
    s.add(rect(x, y + 8, cw, ch, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, cw, ch, r, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=5))
    ix, iy, iw, ih = x + 9, y + 9, cw - 18, ch - 18
    s.add(rect(ix, iy, iw, ih, r - 8, fill=s.linear([(0, "#3E8FE0"), (0.55, SKY), (1, "#DDF5FF")]), stroke=INK, sw=3))
    # rays from behind the face
    fcx, fcy = w / 2, 76
    for k in range(12):
        a0 = math.radians(k * 30 - 90)
        a1 = a0 + math.radians(13)
        pts = [(fcx, fcy)]
        for a in (a0, a1):
            pts.append((max(ix + 2, min(ix + iw - 2, fcx + 120 * math.cos(a))), max(iy + 2, min(iy + ih - 2, fcy + 120 * math.sin(a)))))
        s.add(poly(pts, fill=WHITE, opacity=0.16))
    s.add(circle(fcx, fcy, 46, fill=s.radial([(0, WHITE, 0.75), (1, WHITE, 0)])))
    # grass under the face, down to the window's foot; the game lays the name strip over it
    s.add(rect(ix + 2, iy + ih - 56, iw - 4, 54, r - 10, fill=GRASS, opacity=0.85))
    s.add(rect(ix + 2, iy + ih - 56, iw - 4, 5, 0, fill=GRASS_LIGHT, opacity=0.9))
    s.add(rect(ix + 6, iy + 4, iw - 12, 40, 14, fill=s.linear([(0, WHITE, 0.5), (1, WHITE, 0.04)])))
    return s.text()


def make_card_name():
    """The navy strip across the foot of a card that the player's name is written on. Its body
    fills the picture but for a 4-unit shadow below, so its centre stands 2 units above the
    picture's."""
    w, h = 208, 52
    s = Svg(w, h)
    s.add(rect(3, 7, w - 6, h - 10, 14, fill=INK, opacity=0.35))
    s.add(rect(3, 3, w - 6, h - 10, 14, fill=s.linear([(0, "#3E5A8C"), (0.45, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
    s.add(rect(12, 7, w - 24, 12, 6, fill=s.linear([(0, WHITE, 0.3), (1, WHITE, 0.04)])))
    return s.text()


SHIELD_FILLS = {
    "navy": ("#3E5A8C", INK_SOFT, INK),
    # a rating at the floor: the badge turns red so the white number still stands out
    "red": (RED, RED_DARK, "#7A1A14"),
}


def make_card_shield(colour="navy"):
    """The badge at a card's upper left that its rating sits on."""
    w, h = 60, 70
    s = Svg(w, h)
    d = "M %s L %s Q %s %s L %s Q %s %s Q %s %s L %s Q %s %s Z" % (
        P(12, 6), P(48, 6), P(56, 6), P(56, 14), P(56, 34), P(56, 52), P(30, 62), P(4, 52), P(4, 34), P(4, 14),
        P(4, 6), P(12, 6))
    s.add('<path d="%s" transform="translate(0 5)" %s/>' % (d, attrs(fill=INK, opacity=0.35)))
    top, mid, foot = SHIELD_FILLS[colour]
    s.add(path(d, fill=s.linear([(0, top), (0.5, mid), (1, foot)]), stroke=INK, sw=4))
    s.add(path("M %s L %s Q %s %s L %s Q %s %s Q %s %s L %s Q %s %s Z" % (
        P(14, 11), P(46, 11), P(51, 11), P(51, 16), P(51, 33), P(51, 48), P(30, 56), P(9, 48), P(9, 33), P(9, 16),
        P(9, 11), P(14, 11)), stroke=YELLOW, sw=3))
    s.add(rect(13, 13, 34, 14, 7, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0.05)])))
    return s.text()


def letter_strokes(ch, x, y, h, sw):
    """Centre lines of the position letters, in a box at (x, y) of height h."""
    if ch == "D":
        m = sw / 2.0
        w = 0.9 * h
        d = ["M %s L %s L %s C %s %s %s C %s %s %s Z" % (
            P(x + m, y + m), P(x + m, y + h - m), P(x + w * 0.42, y + h - m),
            P(x + w - m, y + h - m), P(x + w - m, y + h * 0.62), P(x + w - m, y + h / 2),
            P(x + w - m, y + h * 0.38), P(x + w - m, y + m), P(x + w * 0.42, y + m))]
        return d, w
    return glyph(ch, x, y, h, sw)


def make_letter_icon(ch):
    """A position's letter on a disc of its colour."""
    w = h = 56
    s = Svg(w, h)
    glossy_disc(s, 28, 26, 22, POSITION_FAMILIES[ch], 4, shadow=4)
    lh, lsw = 24, 6.5
    strokes, lw = letter_strokes(ch, 0, 0, lh, lsw)
    strokes, lw = letter_strokes(ch, 28 - lw / 2, 27 - lh / 2, lh, lsw)
    stroke_glyph(s, strokes, WHITE, 3, lsw)
    return s.text()


def make_card_mark(colour):
    """A referee's card, tilted, for a booked or sent-off player."""
    w, h = 44, 56
    s = Svg(w, h)
    fam = (YELLOW_LIGHT, YELLOW, YELLOW_DARK) if colour == "yellow" else (RED_LIGHT, RED, RED_DARK)
    tr = 'transform="rotate(12 22 27)"'
    s.add(rect(9, 10, 26, 36, 5, fill=INK, opacity=0.35, extra=tr.replace("22 27", "22 30").replace('rotate', 'translate(0 3) rotate')))
    s.add(rect(9, 8, 26, 36, 5, fill=s.linear([(0, fam[0]), (0.5, fam[1]), (1, fam[2])]), stroke=INK, sw=4, extra=tr))
    s.add(rect(13, 12, 8, 20, 4, fill=WHITE, opacity=0.55, extra=tr))
    return s.text()


def make_place():
    """An empty place on the pitch: a dashed outline of a card with a round spot for its number."""
    w, h = 120, 140
    s = Svg(w, h)
    s.add(rect(8, 8, w - 16, h - 16, 18, fill=INK, opacity=0.22))
    s.add(rect(8, 8, w - 16, h - 16, 18, stroke=WHITE, sw=5, opacity=0.85, extra='stroke-dasharray="16 11"'))
    s.add(circle(w / 2, h / 2, 22, fill=INK, opacity=0.35))
    s.add(circle(w / 2, h / 2, 22, stroke=WHITE, sw=4, opacity=0.85))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_pitch", [("pitch.svg", make_pitch())], 1750, 1000, group="overig", origin=(0, 0))
    add("spr_card_back", [("card_back.svg", make_card_back())], 150, 200)
    add("spr_card_shield", [("card_shield.svg", make_card_shield())], 60, 70)
    add("spr_letter_icons", [("letter_%s.svg" % c.lower(), make_letter_icon(c)) for c in "GDMA"], 56, 56)
    add("spr_card_red", [("card_red.svg", make_card_mark("red"))], 44, 56)
    add("spr_card_yellow", [("card_yellow.svg", make_card_mark("yellow"))], 44, 56)
    add("spr_place", [("place.svg", make_place())], 120, 140)
    add("spr_card_name", [("card_name.svg", make_card_name())], 208, 52)
    add("spr_card_shield_low", [("card_shield_low.svg", make_card_shield("red"))], 60, 70)
