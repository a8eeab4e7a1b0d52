#!/usr/bin/env python3
"""Builds the manager character Tovik, the manager header, the player-card pieces and the popup
art, and adds them to data/art/manifest.json (run: python3 make_art2.py, after make_art.py).

It uses the shapes and palette of make_art.py. The manifest keeps make_art.py's entries in their
order; the entries of this script are replaced by name and appended after them.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_art as A  # noqa: E402
from make_art import (  # noqa: E402
    INK, INK_SOFT, GRASS_DARK, GRASS, GRASS_LIGHT, YELLOW_DARK, YELLOW, YELLOW_LIGHT, CREAM,
    CREAM_SHADE, RED_DARK, RED, RED_LIGHT, BLUE_DARK, BLUE, BLUE_LIGHT, SKY, GREY_1, GREY_2,
    GREY_3, WHITE, SKIN, SKIN_DARK, Svg, f, rect, circle, ellipse, path, poly, group, star_points,
    glossy_box, glossy_disc)

OUT = A.OUT

HAIR = "#6B3B1F"
HAIR_DARK = "#4A2812"
HAIR_LIGHT = "#8E5530"
MOUTH = "#7A1F2B"
TONGUE = "#FF8A8A"
BLUSH = "#FF8A80"

# Shirt colours of the club: light, base, dark (gold is the elite look).
SHIRTS = {
    "green": A.FAMILIES["green"],
    "blue": A.FAMILIES["blue"],
    "red": A.FAMILIES["red"],
    "gold": A.FAMILIES["yellow"],
}
SHIRT_ORDER = ("green", "blue", "red", "gold")


def P(*vals):
    """Numbers of a path, in short form."""
    return " ".join(f(v) for v in vals)


# ---------------------------------------------------------------- Tovik

def tovik_head(s, mouth_open):
    """Tovik's head, centred near (210, 195), about 260 wide: quiff, moustache, big grin."""
    ink = dict(stroke=INK, sw=6)
    # hair behind the head and the sideburns
    s.add(ellipse(210, 150, 124, 98, fill=HAIR, **ink))
    # ears
    for ex, side in ((94, -1), (326, 1)):
        s.add(ellipse(ex, 206, 26, 32, fill=SKIN, **ink))
        s.add(path("M %s Q %s %s" % (P(ex + side * 10, 190), P(ex - side * 8, 204), P(ex + side * 8, 222)), stroke=SKIN_DARK, sw=6))
    # face
    face = s.radial([(0, "#FFD9B8"), (0.6, SKIN), (1, "#E7A97E")], cx=0.45, cy=0.38, r=0.62)
    s.add(path("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(210, 70), P(290, 70), P(330, 130), P(330, 200), P(330, 282), P(280, 330), P(210, 330),
        P(140, 330), P(90, 282), P(90, 200), P(90, 130), P(130, 70), P(210, 70)), fill=face, **ink))
    # the quiff
    s.add(path("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(92, 178),
        P(78, 110), P(120, 58), P(196, 52),
        P(238, 22), P(318, 30), P(324, 96),
        P(344, 120), P(338, 160), P(328, 178),
        P(306, 140), P(280, 124), P(244, 122),
        P(212, 132), P(176, 118), P(150, 120),
        P(118, 124), P(104, 150), P(92, 178)), fill=s.linear([(0, HAIR_LIGHT), (0.6, HAIR), (1, HAIR_DARK)]), **ink))
    s.add(path("M %s C %s %s %s" % (P(140, 80), P(176, 56), P(232, 48), P(276, 58)), stroke=HAIR_LIGHT, sw=9, opacity=0.9))
    s.add(path("M %s C %s %s %s" % (P(200, 96), P(230, 80), P(270, 82), P(300, 100)), stroke=HAIR_DARK, sw=5, opacity=0.7))
    # eyebrows
    s.add(path("M %s Q %s %s" % (P(134, 158), P(162, 136), P(194, 152)), stroke=HAIR_DARK, sw=13))
    s.add(path("M %s Q %s %s" % (P(226, 152), P(258, 136), P(286, 158)), stroke=HAIR_DARK, sw=13))
    # eyes
    for ex, px in ((166, 171), (254, 249)):
        s.add(ellipse(ex, 190, 22, 26, fill=WHITE, stroke=INK, sw=5))
        s.add(circle(px, 195, 12, fill=INK))
        s.add(circle(px + 4, 189, 4.5, fill=WHITE))
    # cheeks
    for cx in (132, 288):
        s.add(ellipse(cx, 250, 24, 14, fill=BLUSH, opacity=0.45))
    # mouth (under the moustache)
    if mouth_open:
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(166, 270), P(210, 280), P(254, 270), P(250, 322), P(210, 324)), fill=MOUTH, **ink))
        s.add(path("M %s Q %s %s L %s Q %s %s Z" % (P(172, 274), P(210, 283), P(248, 274), P(246, 288), P(210, 296), P(174, 288)), fill=WHITE))
        s.add(ellipse(212, 310, 24, 11, fill=TONGUE))
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(166, 270), P(210, 280), P(254, 270), P(250, 322), P(210, 324)), stroke=INK, sw=6))
    else:
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(170, 276), P(210, 284), P(250, 276), P(236, 306), P(210, 306)), fill=MOUTH, **ink))
        s.add(path("M %s Q %s %s L %s Q %s %s Z" % (P(176, 279), P(210, 286), P(244, 279), P(241, 287), P(210, 293), P(179, 287)), fill=WHITE))
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(170, 276), P(210, 284), P(250, 276), P(236, 306), P(210, 306)), stroke=INK, sw=6))
        # laugh creases at the ends of the grin
        s.add(path("M %s Q %s %s" % (P(160, 268), P(164, 280), P(172, 286)), stroke=INK, sw=5))
        s.add(path("M %s Q %s %s" % (P(260, 268), P(256, 280), P(248, 286)), stroke=INK, sw=5))
    # moustache
    s.add(path("M %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % (
        P(146, 262), P(176, 236), P(210, 250), P(244, 236), P(274, 262), P(266, 280), P(238, 274),
        P(222, 272), P(210, 262), P(198, 272), P(182, 274), P(154, 280), P(146, 262)),
        fill=s.linear([(0, HAIR_LIGHT), (1, HAIR_DARK)]), **ink))
    # nose, over the moustache
    s.add(ellipse(210, 232, 26, 21, fill=s.radial([(0, "#F7C9A4"), (1, SKIN_DARK)], cx=0.4, cy=0.35, r=0.7), **ink))
    s.add(ellipse(201, 224, 8, 5, fill=WHITE, opacity=0.7))


def tovik_body(s, shirt):
    light, base, dark = SHIRTS[shirt]
    ink = dict(stroke=INK, sw=6)
    # neck
    s.add(rect(176, 300, 68, 60, 10, fill=SKIN_DARK, **ink))
    # shirt: rounded shoulders, cut off by the bottom of the picture
    s.add(path("M %s L %s C %s %s %s L %s C %s %s %s L %s Z" % (
        P(26, 600), P(34, 430), P(38, 372), P(86, 346), P(150, 338), P(270, 338),
        P(334, 346), P(382, 372), P(386, 430), P(394, 600)),
        fill=s.linear([(0, light), (0.35, base), (1, dark)]), **ink))
    # seams and shading of the sleeves
    s.add(path("M %s Q %s %s" % (P(88, 380), P(80, 470), P(92, 600)), stroke=dark, sw=6, opacity=0.7))
    s.add(path("M %s Q %s %s" % (P(332, 380), P(340, 470), P(328, 600)), stroke=dark, sw=6, opacity=0.7))
    s.add(path("M %s C %s %s %s" % (P(70, 370), P(110, 350), P(150, 348), P(176, 350)), stroke=WHITE, sw=8, opacity=0.45))
    # white polo collar and placket with buttons
    s.add(rect(196, 352, 28, 110, 8, fill=WHITE, stroke=INK, sw=5))
    for by in (386, 420):
        s.add(circle(210, by, 5, fill=GREY_2, stroke=INK, sw=3))
    s.add(poly([(160, 336), (210, 360), (186, 402), (150, 352)], fill=WHITE, stroke=INK, sw=5))
    s.add(poly([(260, 336), (210, 360), (234, 402), (270, 352)], fill=WHITE, stroke=INK, sw=5))
    # whistle on its cord
    s.add(path("M %s Q %s %s" % (P(176, 350), P(170, 420), P(176, 466)), stroke=INK, sw=7))
    s.add(path("M %s Q %s %s" % (P(176, 350), P(170, 420), P(176, 466)), stroke=YELLOW, sw=3))
    s.add(rect(150, 462, 50, 26, 12, fill=s.linear([(0, WHITE), (0.5, GREY_2), (1, GREY_3)]), stroke=INK, sw=5))
    s.add(circle(161, 475, 6, fill=INK))
    s.add(rect(196, 468, 16, 12, 4, fill=GREY_2, stroke=INK, sw=4))
    # club crest on the chest
    if shirt == "gold":
        s.add(poly([(92, 384), (114, 432), (124, 384)], fill=RED, stroke=INK, sw=4))
        s.add(poly([(142, 384), (130, 432), (152, 384)], fill=RED_DARK, stroke=INK, sw=4))
        s.add(circle(122, 440, 26, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=5))
        s.add(poly(star_points(122, 441, 16, 7, 5), fill=WHITE, stroke=INK, sw=2.5))
    else:
        s.add(path("M %s L %s L %s Q %s %s Q %s %s Z" % (P(96, 396), P(148, 396), P(148, 422), P(148, 450), P(122, 462),
                                                       P(96, 450), P(96, 422)), fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=5))
        s.add(poly(star_points(122, 424, 14, 6, 5), fill=base, stroke=INK, sw=2.5))


def tovik_thumb(s, shirt):
    """A forearm from the picture's lower right and a big thumbs-up in front of the chest."""
    light, base, dark = SHIRTS[shirt]
    s.add(path("M %s Q %s %s" % (P(410, 600), P(388, 520), P(350, 500)), stroke=INK, sw=70))
    s.add(path("M %s Q %s %s" % (P(410, 600), P(388, 520), P(350, 500)), stroke=base, sw=58))
    s.add(path("M %s Q %s %s" % (P(398, 590), P(380, 530), P(356, 512)), stroke=light, sw=12, opacity=0.6))
    # cuff
    s.add(path("M %s L %s" % (P(372, 486), P(352, 532)), stroke=INK, sw=22))
    s.add(path("M %s L %s" % (P(372, 486), P(352, 532)), stroke=WHITE, sw=12))
    # fist with the thumb up
    s.add(rect(292, 452, 70, 66, 24, fill=SKIN, stroke=INK, sw=6))
    for fy in (474, 494):
        s.add(path("M %s Q %s %s" % (P(294, fy), P(312, fy + 4), P(326, fy)), stroke=INK, sw=5))
    s.add(rect(306, 388, 30, 80, 15, fill=s.linear([(0, "#FFD9B8"), (1, SKIN)]), stroke=INK, sw=6))
    s.add(ellipse(318, 402, 6, 8, fill=WHITE, opacity=0.6))


def make_tovik(shirt, mouth_open):
    s = Svg(420, 560)
    s.add(ellipse(210, 548, 190, 22, fill=INK, opacity=0.25))
    tovik_body(s, shirt)
    tovik_head(s, mouth_open)
    tovik_thumb(s, shirt)
    return s.text()


def make_face_small(shirt):
    """The manager's face for the header: Tovik's head popping out of a disc in the shirt colour."""
    w = h = 96
    s = Svg(w, h)
    light, base, dark = SHIRTS[shirt]
    cx, cy, r = 48, 48, 40
    ri = r - 10
    s.add(circle(cx, cy + 4, r, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=4))
    s.add(circle(cx, cy, ri, fill=s.radial([(0, WHITE), (1, SKY)], cx=0.5, cy=0.35, r=0.7), stroke=INK, sw=3))
    # shoulders: the part of the inner disc below the chin, in the shirt colour, with a white collar
    ys = cy + 12
    dx = math.sqrt(ri * ri - (ys - cy) ** 2)
    s.add(path("M %s A %s %s 0 0 0 %s Z" % (P(cx - dx, ys), f(ri), f(ri), P(cx + dx, ys)),
               fill=s.linear([(0, light), (1, base)]), stroke=INK, sw=3))
    s.add(poly([(cx - 9, ys - 1), (cx, ys + 6), (cx - 4, ys + 13), (cx - 12, ys + 4)], fill=WHITE, stroke=INK, sw=2))
    s.add(poly([(cx + 9, ys - 1), (cx, ys + 6), (cx + 4, ys + 13), (cx + 12, ys + 4)], fill=WHITE, stroke=INK, sw=2))
    k = 0.205
    sub = Svg(0, 0)
    sub.ids = 100
    tovik_head(sub, False)
    s.defs += sub.defs
    s.add(group(sub.body, transform="translate(%s %s) scale(%s)" % (f(cx - 210 * k), f(cy - 9 - 190 * k), f(k))))
    s.add(ellipse(cx - 26, cy - 22, 8, 4, fill=WHITE, opacity=0.7, extra='transform="rotate(-45 %s %s)"' % (f(cx - 26), f(cy - 22))))
    if shirt == "gold":
        s.add(poly(star_points(cx + 31, cy - 28, 12, 5.5, 5), fill=YELLOW_LIGHT, stroke=INK, sw=3))
    return s.text()


# ---------------------------------------------------------------- manager header

def make_header_bar():
    """The bar along the top of the screens: navy, glossy, a yellow trim, a socket for the face."""
    w, h = 1334, 110
    s = Svg(w, h)
    x, y, bw, bh, r = 3, 3, w - 6, 94, 30
    s.add(rect(x, y + 10, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, "#4A6FB0"), (0.5, "#2B4C8C"), (1, "#1E3566")]), stroke=INK, sw=6))
    # faint diagonal stripes for texture
    for k in range(-2, 46):
        x0 = 40 + k * 32
        s.add(poly([(x0, y + 8), (x0 + 14, y + 8), (x0 - 40, y + bh - 8), (x0 - 54, y + bh - 8)], fill=WHITE, opacity=0.04))
    s.add(rect(x + 10, y + bh - 16, bw - 20, 6, 3, fill=YELLOW, opacity=0.9))
    s.add(rect(x + 24, y + 7, bw - 48, 30, 15, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0.04)])))
    # the socket the manager's face sits in
    s.add(circle(52, 47, 44, fill=INK, opacity=0.45))
    s.add(circle(52, 47, 44, stroke=YELLOW, sw=4))
    return s.text()


def make_header_panel():
    """The plate behind the manager's name, level and experience bar."""
    w, h = 340, 84
    s = Svg(w, h)
    x, y, pw, ph, r = 3, 3, w - 6, h - 12, 24
    s.add(rect(x, y + 6, pw, ph, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, pw, ph, r, fill=s.linear([(0, "#1E3566"), (1, "#2B4C8C")]), stroke=INK, sw=4))
    s.add(rect(x + 6, y + 5, pw - 12, ph - 10, r - 6, stroke=BLUE_LIGHT, sw=2.5, opacity=0.55))
    s.add(rect(x + 16, y + ph - 12, pw - 32, 4, 2, fill=WHITE, opacity=0.18))
    return s.text()


# ---------------------------------------------------------------- player cards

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
    # grass strip under the face
    s.add(rect(ix + 2, iy + ih - 56, iw - 4, 22, 0, fill=GRASS, opacity=0.85))
    s.add(rect(ix + 2, iy + ih - 56, iw - 4, 5, 0, fill=GRASS_LIGHT, opacity=0.9))
    # name plate
    s.add(rect(ix - 3, iy + ih - 38, iw + 6, 32, 10, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=3))
    s.add(rect(ix + 4, iy + ih - 35, iw - 8, 8, 4, fill=WHITE, opacity=0.16))
    s.add(rect(ix + 6, iy + 4, iw - 12, 40, 14, fill=s.linear([(0, WHITE, 0.5), (1, WHITE, 0.04)])))
    return s.text()


def make_card_shield():
    """The badge at a card's upper left that its rating sits on."""
    w, h = 60, 70
    s = Svg(w, h)
    d = "M %s L %s Q %s %s L %s Q %s %s Q %s %s L %s Q %s %s Z" % (
        P(12, 6), P(48, 6), P(56, 6), P(56, 14), P(56, 34), P(56, 52), P(30, 62), P(4, 52), P(4, 34), P(4, 14),
        P(4, 6), P(12, 6))
    s.add('<path d="%s" transform="translate(0 5)" %s/>' % (d, A.attrs(fill=INK, opacity=0.35)))
    s.add(path(d, fill=s.linear([(0, "#3E5A8C"), (0.5, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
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
    return A.glyph(ch, x, y, h, sw)


def make_letter_icon(ch):
    """A position's letter on a disc of its colour."""
    w = h = 56
    s = Svg(w, h)
    glossy_disc(s, 28, 26, 22, POSITION_FAMILIES[ch], 4, shadow=4)
    lh, lsw = 24, 6.5
    strokes, lw = letter_strokes(ch, 0, 0, lh, lsw)
    strokes, lw = letter_strokes(ch, 28 - lw / 2, 27 - lh / 2, lh, lsw)
    A.stroke_glyph(s, strokes, WHITE, 3, lsw)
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


# ---------------------------------------------------------------- popups

def make_dim():
    W, H = 1750, 1000
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill="#000000", opacity=0.6))
    return s.text()


def make_popup_bg():
    """Golden rays and sparkles behind a popup, fading out towards the edges."""
    w, h = 1100, 800
    s = Svg(w, h)
    cx, cy = w / 2, h / 2
    s.add(circle(cx, cy, 398, fill=s.radial([(0, YELLOW_LIGHT, 0.95), (0.5, YELLOW, 0.6), (1, YELLOW, 0)], cx=cx, cy=cy, r=398, user=True)))
    for k in range(20):
        a0 = math.radians(k * 18)
        a1 = a0 + math.radians(8)
        s.add(poly([(cx, cy), (cx + 540 * math.cos(a0), cy + 398 * math.sin(a0)), (cx + 540 * math.cos(a1), cy + 398 * math.sin(a1))],
                   fill=s.radial([(0, WHITE, 0.6), (0.7, WHITE, 0.25), (1, WHITE, 0)], cx=cx, cy=cy, r=398, user=True)))
    for sx, sy, sr in ((150, 160, 22), (960, 190, 18), (110, 600, 15), (990, 620, 24), (260, 90, 11), (840, 720, 12), (70, 380, 10), (1030, 400, 12)):
        s.add(poly(star_points(sx, sy, sr, sr * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    return s.text()


def jersey(s, cx, cy, k, fam):
    light, base, dark = fam
    pts = [(-22, -34), (-46, -24), (-60, 2), (-42, 12), (-36, 4), (-36, 40), (36, 40), (36, 4), (42, 12), (60, 2), (46, -24), (22, -34)]
    d = "M " + " L ".join(P(cx + x * k, cy + y * k) for x, y in pts) + " Q %s %s Z" % (P(cx, cy - 18 * k), P(cx - 22 * k, cy - 34 * k))
    s.add('<path d="%s" transform="translate(0 %s)" %s/>' % (d, f(5 * k), A.attrs(fill=INK, opacity=0.3)))
    s.add(path(d, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(path("M %s Q %s %s" % (P(cx - 22 * k, cy - 34 * k), P(cx, cy - 18 * k), P(cx + 22 * k, cy - 34 * k)), stroke=WHITE, sw=6 * k))
    s.add(path("M %s L %s M %s L %s" % (P(cx - 55 * k, cy - 4 * k), P(cx - 39 * k, cy + 6 * k), P(cx + 55 * k, cy - 4 * k), P(cx + 39 * k, cy + 6 * k)), stroke=WHITE, sw=5 * k))
    s.add(poly(star_points(cx, cy + 8 * k, 11 * k, 5 * k, 5), fill=WHITE, stroke=INK, sw=2))
    s.add(path("M %s Q %s %s" % (P(cx - 40 * k, cy - 22 * k), P(cx - 20 * k, cy - 26 * k), P(cx - 28 * k, cy + 20 * k)), stroke=WHITE, sw=4 * k, opacity=0.45))


def make_colour_button(family):
    """A shirt-colour choice: the club shirt on a cream field framed in its colour."""
    w, h = 200, 170
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 20, 28, family, 6)
    s.add(rect(20, 18, w - 40, h - 58, 18, fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    jersey(s, w / 2, 70, 0.95, A.FAMILIES[family])
    return s.text()


# ---------------------------------------------------------------- manifest

class ArtBatch:
    """The sprites of one script: their SVG files and manifest entries. Writing merges the entries
    into the manifest by name, after those of the other scripts."""

    def __init__(self):
        self.files = {}
        self.sprites = []

    def add(self, name, svgs, width, height, group="menu", origin=None):
        entry = {"name": name}
        names = [fn for fn, _ in svgs]
        for fn, svg in svgs:
            self.files[fn] = svg
        if len(names) == 1:
            entry["file"] = names[0]
        else:
            entry["files"] = names
        entry["width"], entry["height"] = width, height
        if origin is not None:
            entry["originX"], entry["originY"] = origin
        if len(names) != 1:
            entry["frames"] = len(names)
        entry["group"] = group
        self.sprites.append(entry)

    def write(self):
        for fn, svg in self.files.items():
            with open(os.path.join(OUT, fn), "w") as fh:
                fh.write(svg)
        manifest_path = os.path.join(OUT, "manifest.json")
        with open(manifest_path) as fh:
            existing = json.load(fh)["sprites"]
        mine = {e["name"] for e in self.sprites}
        kept = [e for e in existing if e.get("name") not in mine]
        with open(manifest_path, "w") as fh:
            fh.write('{\n  "sprites": [\n')
            fh.write(",\n".join("    " + json.dumps(e) for e in kept + self.sprites))
            fh.write("\n  ]\n}\n")
        print("%d files, %d sprites added" % (len(self.files), len(self.sprites)))


def main():
    batch = ArtBatch()
    add = batch.add

    for shirt in SHIRT_ORDER:
        name = "spr_tovik" if shirt == "green" else "spr_tovik_" + shirt
        add(name, [("tovik_%s_%d.svg" % (shirt, k), make_tovik(shirt, k == 1)) for k in (0, 1)], 420, 560)
    add("spr_face_small", [("face_small_%s.svg" % c, make_face_small(c)) for c in SHIRT_ORDER], 96, 96)
    add("spr_header_bar", [("header_bar.svg", make_header_bar())], 1334, 110, origin=(0, 0))
    add("spr_header_panel", [("header_panel.svg", make_header_panel())], 340, 84)
    add("spr_card_back", [("card_back.svg", make_card_back())], 150, 200)
    add("spr_card_shield", [("card_shield.svg", make_card_shield())], 60, 70)
    add("spr_letter_icons", [("letter_%s.svg" % c.lower(), make_letter_icon(c)) for c in "GDMA"], 56, 56)
    add("spr_card_red", [("card_red.svg", make_card_mark("red"))], 44, 56)
    add("spr_card_yellow", [("card_yellow.svg", make_card_mark("yellow"))], 44, 56)
    add("spr_place", [("place.svg", make_place())], 120, 140)
    add("spr_dim", [("dim.svg", make_dim())], 1750, 1000, origin=(0, 0))
    add("spr_popup_bg", [("popup_bg.svg", make_popup_bg())], 1100, 800)
    for fam in ("green", "blue", "red"):
        add("spr_colourbtn_" + fam, [("colourbtn_%s.svg" % fam, make_colour_button(fam))], 200, 170)

    batch.write()
    # The booster icons, the stadium and the purple button are built by their own script, which
    # appends to the manifest in the same way.
    import make_art3
    make_art3.main()


if __name__ == "__main__":
    main()
