"""The club's stadium at its four levels, the card it stands on, and the button that upgrades it."""
import math
import random

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM_SHADE, FAMILIES, GRASS, GRASS_DARK, GRASS_LIGHT, GRASS_LIME,
    GREY_1, GREY_2, GREY_3, GREY_4, INK, INK_SOFT, P, RED, RED_DARK, RED_LIGHT, SKIN, SKY, Svg,
    WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f, path, poly, rect, star_points)
from .shared import make_button


# Wood of the first stand: light, base, dark.
WOOD = ("#E3A867", "#B9773D", "#87522A")


SW, SH = 360, 170
CX = SW / 2


def ground(s, rx):
    """The patch of grass the stadium stands on, in perspective."""
    cy, ry = 146, 14
    s.add(ellipse(CX, cy + 6, rx, ry, fill=INK, opacity=0.35))
    s.add(ellipse(CX, cy, rx, ry, fill=s.linear([(0, GRASS_LIGHT), (0.5, GRASS), (1, GRASS_DARK)]), stroke=INK, sw=5))
    s.add(ellipse(CX - rx * 0.35, cy - ry * 0.45, rx * 0.35, ry * 0.22, fill=WHITE, opacity=0.18))


def crowd(s, rnd, spots, r):
    cols = [RED, YELLOW, WHITE, BLUE_LIGHT, GRASS_LIGHT, "#FF9BC2", SKIN, RED_LIGHT]
    for x, y in spots:
        s.add(circle(x, y, r, fill=rnd.choice(cols), stroke=INK, sw=1.2))


def pennant(s, x, y, h, colour, left=False):
    """A flag on a pole standing at (x, y)."""
    s.add(path("M %s L %s" % (P(x, y), P(x, y - h)), stroke=INK, sw=3))
    d = -1 if left else 1
    s.add(poly([(x, y - h), (x + d * h * 0.7, y - h + h * 0.2), (x, y - h + h * 0.42)], fill=colour, stroke=INK, sw=2))


def floodlight(s, x, top, foot, head_w=36, family=GREY_4):
    """A floodlight mast from the ground up to a bank of lamps, with its glow."""
    s.add(circle(x, top + 10, 44, fill=s.radial([(0, WHITE, 0.9), (0.45, "#FFF7C2", 0.45), (1, "#FFF7C2", 0)])))
    s.add(poly([(x - 3, top + 18), (x + 3, top + 18), (x + 6, foot), (x - 6, foot)], fill=GREY_2, stroke=INK, sw=3.5))
    hw, hh = head_w, 24
    s.add(rect(x - hw / 2, top, hw, hh, 5, fill=family, stroke=INK, sw=3.5))
    cw = (hw - 8) / 3.0
    for r in range(2):
        for c in range(3):
            s.add(rect(x - hw / 2 + 4 + c * cw + 0.8, top + 4 + r * 8.5, cw - 1.6, 7, 2, fill=s.radial([(0, WHITE), (1, YELLOW_LIGHT)])))


def make_stadium_0():
    """Level 0: a small wooden stand with a few supporters, a picket fence either side."""
    s = Svg(SW, SH)
    rnd = random.Random(20)
    ground(s, 160)
    # picket fences
    for x0, x1 in ((44, 108), (252, 316)):
        s.add(rect(x0, 128, x1 - x0, 5, 2, fill=WOOD[1], stroke=INK, sw=2.5))
        for x in range(x0 + 4, x1, 11):
            s.add(path("M %s L %s L %s L %s L %s Z" % (P(x - 3.5, 146), P(x - 3.5, 122), P(x, 117), P(x + 3.5, 122), P(x + 3.5, 146)),
                       fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=2.5))
    # the little sign board above the stand, on two posts
    for x in (146, 214):
        s.add(rect(x - 3, 66, 6, 36, 2, fill=WOOD[2], stroke=INK, sw=3))
    s.add(rect(132, 56, 96, 22, 5, fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    for k in range(3):
        s.add(rect(144 + k * 26, 64, 18, 6, 3, fill=RED if k == 1 else BLUE, opacity=0.8))
    # posts under the benches and the stepped benches themselves
    for x in (118, 162, 198, 242):
        s.add(rect(x - 3.5, 98, 7, 48, 2, fill=WOOD[2], stroke=INK, sw=3))
    rows = 3
    for k in range(rows):
        y = 126 - k * 14
        x0, x1 = 110 + k * 10, 250 - k * 10
        s.add(rect(x0, y, x1 - x0, 14, 3, fill=s.linear([(0, WOOD[1]), (1, WOOD[2])]), stroke=INK, sw=3.5))
        s.add(rect(x0 + 3, y + 1.5, x1 - x0 - 6, 4, 2, fill=WOOD[0]))
        # plank joints
        for x in range(int(x0) + 22, int(x1) - 8, 26):
            s.add(path("M %s L %s" % (P(x, y + 6), P(x, y + 13)), stroke=WOOD[2], sw=2))
    # a few supporters on the benches
    spots = [(138, 120), (160, 106), (178, 121), (206, 107), (224, 121), (190, 93)]
    for x, y in spots:
        s.add(rect(x - 6, y - 2, 12, 9, 4, fill=rnd.choice([RED, BLUE, YELLOW, GRASS]), stroke=INK, sw=2))
    crowd(s, rnd, [(x, y - 6) for x, y in spots], 4.2)
    return s.text()


def make_stadium_1():
    """Level 1: a proper grandstand: blue seats on a concrete frame under a red roof."""
    s = Svg(SW, SH)
    rnd = random.Random(21)
    ground(s, 168)
    x0, x1, top, foot = 62, 298, 66, 146
    # roof posts, then the roof
    for x in (74, 180, 286):
        s.add(rect(x - 4, 40, 8, 40, 2, fill=GREY_3, stroke=INK, sw=3))
    s.add(path("M %s L %s L %s L %s Z" % (P(48, 48), P(312, 48), P(302, 30), P(58, 30)),
               fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=4.5))
    s.add(path("M %s L %s" % (P(62, 35), P(298, 35)), stroke=WHITE, sw=3, opacity=0.45))
    for x in range(76, 300, 24):
        s.add(path("M %s L %s" % (P(x, 33), P(x - 2, 46)), stroke=RED_DARK, sw=2, opacity=0.7))
    # the stand: concrete body, rows of seats stepping up to the back
    s.add(path("M %s L %s L %s L %s Z" % (P(x0, foot), P(x1, foot), P(x1 - 12, top), P(x0 + 12, top)),
               fill=s.linear([(0, GREY_1), (0.5, GREY_2), (1, GREY_3)]), stroke=INK, sw=5))
    rows = 5
    for k in range(rows):
        y = top + 8 + k * 12
        inset = 12 * (1 - (y - top) / float(foot - top)) + 6
        s.add(rect(x0 + inset, y, x1 - x0 - 2 * inset, 8, 3, fill=s.linear([(0, BLUE_LIGHT), (1, BLUE_DARK)]), stroke=INK, sw=2))
    # the aisle and the players' tunnel
    s.add(rect(172, top + 4, 16, foot - top - 30, 2, fill=GREY_2, stroke=INK, sw=2))
    for k in range(6):
        s.add(path("M %s L %s" % (P(172, top + 10 + k * 8), P(188, top + 10 + k * 8)), stroke=GREY_3, sw=1.5))
    s.add(path("M %s L %s A %s %s 0 0 1 %s L %s Z" % (P(164, foot), P(164, 128), f(16), f(14), P(196, 128), P(196, foot)),
               fill=INK_SOFT, stroke=INK, sw=3.5))
    # supporters in the seats
    spots = []
    for k in range(rows):
        y = top + 8 + k * 12
        for x in range(int(x0) + 24, int(x1) - 18, 13):
            if 166 < x < 194 or rnd.random() < 0.35:
                continue
            spots.append((x + rnd.uniform(-2, 2), y + 1))
    crowd(s, rnd, spots, 3.6)
    # a flag at each end of the roof
    pennant(s, 52, 31, 24, YELLOW, left=True)
    pennant(s, 308, 31, 24, YELLOW)
    # glossy top edge of the stand
    s.add(path("M %s L %s" % (P(x0 + 18, top + 3), P(x1 - 18, top + 3)), stroke=WHITE, sw=3, opacity=0.6))
    return s.text()


def front_arc_y(cx, cy, rx, ry, x):
    t = max(0.0, 1 - ((x - cx) / rx) ** 2)
    return cy + ry * math.sqrt(t)


def bowl(s, rnd, rim, base, wall, seats, pitch_scale=0.56, crowd_ring=(0.74, 0.95)):
    """An oval stadium from outside and a little above: the stands and pitch seen over the rim,
    the outer wall below it. rim and base are (cy, rx, ry) of the top edge and the foot."""
    rcy, rrx, rry = rim
    bcy, brx, bry = base
    light, mid, dark = wall
    # inside: rings of seats going down to the pitch
    s.add(ellipse(CX, rcy, rrx, rry, fill=seats[0], stroke=INK, sw=5))
    s.add(ellipse(CX, rcy + rry * 0.12, rrx * 0.82, rry * 0.74, fill=seats[1], stroke=INK, sw=2, opacity=1))
    spots = []
    for k in range(150):
        a = rnd.uniform(0, 2 * math.pi)
        t = rnd.uniform(*crowd_ring)
        x, y = CX + rrx * t * math.cos(a), rcy + rry * 0.06 + rry * t * math.sin(a)
        if y < rcy + rry * 0.6:
            spots.append((x, y))
    for x, y in spots:
        s.add(circle(x, y, 2.2, fill=rnd.choice([RED, YELLOW, WHITE, BLUE_LIGHT, "#FF9BC2", GRASS_LIME])))
    px, py, pry = rrx * pitch_scale, rcy + rry * 0.22, rry * 0.46
    s.add(ellipse(CX, py, px, pry, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS)]), stroke=INK, sw=2.5))
    s.add(rect(CX - px * 0.72, py - pry * 0.62, px * 1.44, pry * 1.24, 2, stroke=WHITE, sw=1.6, opacity=0.9))
    s.add(path("M %s L %s" % (P(CX, py - pry * 0.62), P(CX, py + pry * 0.62)), stroke=WHITE, sw=1.6, opacity=0.9))
    s.add(ellipse(CX, py, px * 0.16, pry * 0.32, stroke=WHITE, sw=1.6, opacity=0.9))
    # the outer wall, from the rim's front edge down to the foot
    d = "M %s A %s %s 0 0 0 %s L %s A %s %s 0 0 1 %s Z" % (
        P(CX - rrx, rcy), f(rrx), f(rry), P(CX + rrx, rcy), P(CX + brx, bcy), f(brx), f(bry), P(CX - brx, bcy))
    s.add(path(d, fill=s.linear([(0, light), (0.5, mid), (1, dark)]), stroke=INK, sw=5))
    return d


def wall_ribs(s, rim, base, xs, colour, sw):
    rcy, rrx, rry = rim
    bcy, brx, bry = base
    for x in xs:
        y0 = front_arc_y(CX, rcy, rrx, rry, x) + 3
        xb = CX + (x - CX) * brx / rrx
        y1 = front_arc_y(CX, bcy, brx, bry, xb) - 3
        s.add(path("M %s L %s" % (P(x, y0), P(xb, y1)), stroke=colour, sw=sw))


def gates(s, base, xs, h, w, fill):
    bcy, brx, bry = base
    for x in xs:
        y1 = front_arc_y(CX, bcy, brx, bry, x) - 2.5
        s.add(path("M %s L %s A %s %s 0 0 1 %s L %s Z" % (P(x - w / 2, y1), P(x - w / 2, y1 - h + w / 2), f(w / 2), f(w / 2),
                                                        P(x + w / 2, y1 - h + w / 2), P(x + w / 2, y1)),
                   fill=fill, stroke=INK, sw=2.5))


def rim_shine(s, rim, inset=7):
    rcy, rrx, rry = rim
    a0, a1 = math.radians(150), math.radians(30)
    s.add(path("M %s A %s %s 0 0 0 %s" % (P(CX + rrx * math.cos(a0), rcy + rry * math.sin(a0) + inset),
                                         f(rrx), f(rry), P(CX + rrx * math.cos(a1), rcy + rry * math.sin(a1) + inset)),
               stroke=WHITE, sw=3, opacity=0.5))


def make_stadium_2():
    """Level 2: an oval bowl of concrete with two floodlight masts."""
    s = Svg(SW, SH)
    rnd = random.Random(22)
    ground(s, 174)
    rim, base = (76, 136, 26), (130, 128, 20)
    floodlight(s, 36, 12, 134)
    floodlight(s, 324, 12, 134)
    bowl(s, rnd, rim, base, ("#D9DEE6", GREY_2, GREY_3), (BLUE, BLUE_DARK))
    xs = [CX + k * 24 for k in range(-5, 6)]
    wall_ribs(s, rim, base, xs, GREY_3, 2.5)
    gates(s, base, [CX - 84, CX, CX + 84], 24, 18, INK_SOFT)
    s.add(path("M %s A %s %s 0 0 0 %s" % (P(CX - rim[1] + 4, rim[0] + 12), f(rim[1] - 4), f(rim[2]), P(CX + rim[1] - 4, rim[0] + 12)),
               stroke=BLUE, sw=5))
    rim_shine(s, rim, 4)
    return s.text()


def make_stadium_3():
    """Level 3: a grand arena: glass walls, a white roof ring all round, floodlights and flags."""
    s = Svg(SW, SH)
    rnd = random.Random(23)
    ground(s, 178)
    rim, base = (70, 152, 30), (132, 146, 22)
    # flags behind, along the far side of the roof
    rcy, rrx, rry = rim
    back = []
    for k in range(7):
        a = math.radians(200 + k * 23.3)
        back.append((CX + (rrx + 6) * math.cos(a), rcy - 6 + (rry + 6) * math.sin(a)))
    cols = [RED, YELLOW, BLUE, GRASS_LIGHT, RED, YELLOW, BLUE]
    for (x, y), c in zip(back, cols):
        pennant(s, x, y, 22, c, left=x < CX)
    # the roof hides the upper seats, so the crowd shows on the lower ring
    bowl(s, rnd, rim, base, (BLUE_LIGHT, BLUE, BLUE_DARK), (RED, RED_DARK), pitch_scale=0.5, crowd_ring=(0.58, 0.78))
    # glass panels: white ribs and a band of lights
    xs = [CX + k * 19 for k in range(-7, 8)]
    wall_ribs(s, rim, base, xs, WHITE, 2.5)
    s.add(path("M %s A %s %s 0 0 0 %s" % (P(CX - rrx + 6, rcy + 26), f(rrx - 6), f(rry), P(CX + rrx - 6, rcy + 26)),
               stroke=INK, sw=9))
    s.add(path("M %s A %s %s 0 0 0 %s" % (P(CX - rrx + 6, rcy + 26), f(rrx - 6), f(rry), P(CX + rrx - 6, rcy + 26)),
               stroke=YELLOW_LIGHT, sw=4.5))
    # the grand entrance
    bcy, brx, bry = base
    yb = front_arc_y(CX, bcy, brx, bry, CX) - 2.5
    s.add(path("M %s L %s A %s %s 0 0 1 %s L %s Z" % (P(CX - 24, yb), P(CX - 24, yb - 20), f(24), f(18), P(CX + 24, yb - 20), P(CX + 24, yb)),
               fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=3.5))
    s.add(path("M %s L %s M %s L %s" % (P(CX - 8, yb), P(CX - 8, yb - 30), P(CX + 8, yb), P(CX + 8, yb - 30)), stroke=YELLOW_DARK, sw=2))
    gates(s, base, [CX - 96, CX + 96], 18, 14, YELLOW_LIGHT)
    # the roof: a white ring over the stands with its trusses
    ring = (rcy - 1, rrx - 10, rry - 3)
    s.add(ellipse(CX, ring[0], ring[1], ring[2], stroke=INK, sw=24))
    s.add(ellipse(CX, ring[0], ring[1], ring[2], stroke=s.linear([(0, WHITE), (1, GREY_2)]), sw=17))
    for k in range(24):
        a = math.radians(k * 15 + 7.5)
        c, sn = math.cos(a), math.sin(a)
        s.add(path("M %s L %s" % (P(CX + (ring[1] - 6) * c, ring[0] + (ring[2] - 5) * sn),
                                  P(CX + (ring[1] + 6) * c, ring[0] + (ring[2] + 5) * sn)), stroke=GREY_3, sw=2))
    rim_shine(s, (ring[0], ring[1] + 4, ring[2] + 4), -2)
    # two floodlight banks on masts over the roof's ends
    floodlight(s, 26, 20, 60, head_w=30, family=INK_SOFT)
    floodlight(s, 334, 20, 60, head_w=30, family=INK_SOFT)
    # sparkles: the showpiece
    for x, y, r in ((72, 18, 7), (290, 14, 6)):
        s.add(poly(star_points(x, y, r, r * 0.42, 4), fill=WHITE, stroke=INK, sw=1.5))
    return s.text()


STADIUM_LEVELS = (make_stadium_0, make_stadium_1, make_stadium_2, make_stadium_3)


# The stadium card on the home screen: its body's size, the room above it for the level tab, and
# where its sky window (the stadium stands in it) and its field (the figures and buttons) lie.
CARD_W, CARD_H, CARD_TAB = 400, 480, 26
CARD_WINDOW = (14, 14, 372, 176)
CARD_FIELD = (14, 198, 372, 266)


def make_stadium_card():
    """The card the stadium stands on: a glossy purple rim around a sky window for the stadium
    and a deep navy field for the white figures and the two buttons, with a navy tab on its top
    edge for the level."""
    w, h, t = CARD_W, CARD_H + CARD_TAB + 14, CARD_TAB
    s = Svg(w, h)
    light, base, dark = FAMILIES["purple"]
    x, y, bw, bh, r = 3, t, w - 6, CARD_H - 3, 24
    s.add(rect(x, y + 10, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, light), (0.35, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(x + 12, y + 5, bw - 24, 10, 5, fill=WHITE, opacity=0.3))
    wx, wy, ww, wh = CARD_WINDOW
    s.add(rect(wx, t + wy, ww, wh, 16, fill=s.linear([(0, WHITE), (0.55, SKY), (1, BLUE_LIGHT)]), stroke=INK, sw=4))
    s.add(rect(wx + 10, t + wy + 8, ww - 20, wh * 0.3, 10, fill=s.linear([(0, WHITE, 0.55), (1, WHITE, 0)])))
    fx, fy, fw, fh = CARD_FIELD
    s.add(rect(fx, t + fy, fw, fh, 16, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
    s.add(rect(fx + 6, t + fy + 6, fw - 12, fh - 12, 11, stroke=light, sw=2, opacity=0.6))
    # the level tab astride the top edge
    tw, th = 190, 46
    tx = (w - tw) / 2
    nl, nb, nd = "#4A6FB0", "#2B4C8C", "#1E3566"
    s.add(rect(tx, 3 + 6, tw, th, 20, fill=INK, opacity=0.35))
    s.add(rect(tx, 3, tw, th, 20, fill=s.linear([(0, nl), (0.5, nb), (1, nd)]), stroke=INK, sw=5))
    s.add(rect(tx + 8, 3 + th - 11, tw - 16, 4, 2, fill=YELLOW, opacity=0.9))
    s.add(rect(tx + 14, 3 + 5, tw - 28, 14, 7, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0.04)])))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_stadium", [("stadium_%d.svg" % k, make()) for k, make in enumerate(STADIUM_LEVELS)], SW, SH)
    # The same body as the small blue button, so the two can stand in for each other.
    add("spr_button_purple", [("button_purple.svg", make_button(260, 100, "purple", 24, 5))], 260, 100)
    # Its origin is the top centre of the card's body, under the tab.
    add("spr_stadium_card", [("stadium_card.svg", make_stadium_card())], CARD_W, CARD_H + CARD_TAB + 14,
        origin=(CARD_W // 2, CARD_TAB))
