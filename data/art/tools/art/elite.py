"""The elite leagues, the summit of the career: the elite room's own background (one frame of the
cup rooms' strip, see cups.py), the board of the division behind the room's information panel, the
season panel with its highlight frame, division badge, play and advance buttons, Tovik's elite
picture and the pictures of a season's end.
"""
import math

from .cups import DOTS, GLYPHS, glyph_width
from .cupselect import trophy_elite
from .firstrun import tovik_body, tovik_head
from .startup import football
from .kit import (
    BLUE_LIGHT, FAMILIES, GRASS, GRASS_DARK, GRASS_LIGHT, GREY_2, GREY_3, INK, INK_SOFT, P,
    PURPLE_LIGHT, RED, RED_LIGHT, SKIN, SKY, Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle,
    ellipse, embed, f, glossy_box, path, poly, rect, star_points)

# The elite leagues' own colour: a royal night of deep violet, lit in gold.
ROYAL_LIGHT, ROYAL, ROYAL_DARK = "#5A2D91", "#3A1A66", "#1C0B36"
GOLD = (YELLOW_LIGHT, YELLOW, YELLOW_DARK)
SILVER = ("#FFFFFF", GREY_2, "#7D8697")

# The divisions' colours, division 1 first: green, yellow, red, purple, and plain silver for the
# entry division.
DIVISIONS = (FAMILIES["green"], FAMILIES["yellow"], FAMILIES["red"], FAMILIES["purple"], SILVER)


# --- chunky capitals: the board's hand-drawn letters (cups.py) drawn thick, for the few pictures
# whose words are part of them

GAP = 2.8     # between letters, in grid steps: room for the thick strokes and their outline
SPACE = 4.0


def chunky_width(text, u):
    w = 0
    for ch in text:
        w += SPACE * u if ch == " " else (glyph_width(ch) + GAP) * u
    return w - GAP * u


def chunky(s, text, cx, top, u, fill=WHITE):
    """A line of chunky capitals centred on cx, 6u tall: drop shadow, ink outline, fill, shine."""
    x = cx - chunky_width(text, u) / 2
    strokes, dots = [], []
    for ch in text:
        if ch == " ":
            x += SPACE * u
            continue
        for line in GLYPHS[ch]:
            strokes.append("M " + " L ".join(P(x + px * u, top + py * u) for px, py in line))
        if ch in DOTS:
            dots.append((x + DOTS[ch][0] * u, top + DOTS[ch][1] * u))
        x += (glyph_width(ch) + GAP) * u
    width, outline = 1.3 * u, 0.55 * u
    for col, w, dy, op in ((INK, width + 2 * outline, 0.6 * u, 0.35), (INK, width + 2 * outline, 0, 1), (fill, width, 0, 1)):
        for d in strokes:
            s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                  'stroke-linejoin="round" opacity="%s" transform="translate(0 %s)"/>' % (d, col, f(w), f(op), f(dy)))
        for dx, dy0 in dots:
            s.add(circle(dx, dy0 + dy, w / 2 + 0.15 * u, fill=col, opacity=op))
    for d in strokes:
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
              'stroke-linejoin="round" opacity="0.5" transform="translate(0 %s)"/>' % (d, WHITE, f(width * 0.25), f(-width * 0.18)))


def sparkle(s, cx, cy, r, fill=WHITE):
    s.add(poly(star_points(cx, cy, r, r * 0.32, 4), fill=fill, stroke=INK, sw=max(2, r * 0.12)))


def clip_to_box(points, x1, y1, x2, y2):
    """A convex polygon cut to a box (the rasteriser has no clip paths)."""
    def cut(pts, inside, cross):
        out = []
        for i, p in enumerate(pts):
            q = pts[(i + 1) % len(pts)]
            if inside(p):
                out.append(p)
            if inside(p) != inside(q):
                out.append(cross(p, q))
        return out

    def at_x(xc):
        return lambda p, q: (xc, p[1] + (q[1] - p[1]) * (xc - p[0]) / (q[0] - p[0]))

    def at_y(yc):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (yc - p[1]) / (q[1] - p[1]), yc)

    pts = list(points)
    for inside, cross in ((lambda p: p[0] >= x1, at_x(x1)), (lambda p: p[0] <= x2, at_x(x2)),
                          (lambda p: p[1] >= y1, at_y(y1)), (lambda p: p[1] <= y2, at_y(y2))):
        pts = cut(pts, inside, cross) if pts else pts
    return pts


def confetti(s, box, n, cols, seed=0, avoid=None):
    """Confetti scattered over box (x1, y1, x2, y2), none inside `avoid`."""
    bx1, by1, bx2, by2 = box
    for k in range(n):
        x = bx1 + (k * 263 + 37 + seed * 71) % (bx2 - bx1)
        y = by1 + (k * 151 + 23 + seed * 53) % (by2 - by1)
        if avoid and avoid[0] < x < avoid[2] and avoid[1] < y < avoid[3]:
            continue
        col = cols[k % len(cols)]
        s.add(rect(x, y, 16, 8, 3, fill=col, stroke=INK, sw=1.5,
                   extra='transform="rotate(%d %s %s)"' % ((k * 47) % 180, f(x), f(y))))


def laurel(s, cx, cy, r, side, leaves=7, size=1.0):
    """A laurel sprig curving up one side (-1 left, 1 right) of a circle round (cx, cy)."""
    for k in range(leaves):
        a = math.radians(110 + k * 22) if side < 0 else math.radians(70 - k * 22)
        lx, ly = cx + r * math.cos(a), cy + r * math.sin(a)
        ang = math.degrees(a) + 90
        s.add(ellipse(lx, ly, 9 * size, 20 * size, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=INK, sw=3,
                      extra='transform="rotate(%s %s %s)"' % (f(ang), f(lx), f(ly))))


def crown(s, cx, base_y, w, tilt=0):
    """A golden crown with three gems, its base centred at (cx, base_y)."""
    h = w * 0.62
    pts = [(-0.5, 0), (-0.56, -0.78), (-0.26, -0.38), (0, -1), (0.26, -0.38), (0.56, -0.78), (0.5, 0)]
    items = [poly([(cx + px * w, base_y + py * h) for px, py in pts], fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]),
                  stroke=INK, sw=max(3, w * 0.05))]
    items.append(rect(cx - w * 0.52, base_y - w * 0.05, w * 1.04, w * 0.16, w * 0.05, fill=YELLOW_DARK, stroke=INK, sw=max(3, w * 0.045)))
    for gx, gy, col in ((-0.56, -0.78, RED), (0, -1, BLUE_LIGHT), (0.56, -0.78, RED)):
        items.append(circle(cx + gx * w, base_y + gy * h, w * 0.075, fill=col, stroke=INK, sw=max(2, w * 0.03)))
    items.append(circle(cx, base_y + w * 0.03, w * 0.05, fill=GRASS_LIGHT, stroke=INK, sw=2))
    s.add('<g transform="rotate(%s %s %s)">%s</g>' % (f(tilt), f(cx), f(base_y), "".join(items)))


# --- the elite room

W, H = 1750, 1000


def make_elite_room():
    """The room of the leagues: a royal violet night lit by golden rays from the right half (where
    the entry button and the season panel stand) and by two spotlights, stars, laurels and golden
    confetti."""
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, ROYAL_DARK), (0.45, ROYAL), (1, ROYAL_DARK)])))
    s.add(circle(1160, 560, 820, fill=s.radial([(0, "#FFD66B", 0.45), (0.45, "#B0489C", 0.18), (1, ROYAL, 0)])))
    for k in range(18):
        a0 = math.radians(k * 20)
        a1 = a0 + math.radians(9)
        s.add(poly([(1160, 620), (1160 + 1500 * math.cos(a0), 620 + 1500 * math.sin(a0)),
                    (1160 + 1500 * math.cos(a1), 620 + 1500 * math.sin(a1))], fill=YELLOW_LIGHT, opacity=0.13))
    # two spotlights from the top corners onto the podium
    for x0 in (380, 1700):
        s.add(poly([(x0 - 40, 0), (x0 + 40, 0), (1250, 1000), (1070, 1000)], fill=WHITE, opacity=0.08))
    for k in range(46):
        x = (k * 397 + 51) % W
        y = 120 + (k * 211) % 700
        r = 6 + (k * 7) % 12
        s.add(poly(star_points(x, y, r, r * 0.42, 5 if k % 2 else 4), fill=YELLOW_LIGHT if k % 3 else WHITE, opacity=0.7))
    for side in (-1, 1):
        laurel(s, 875 + side * 620, 330, 130, side, leaves=6, size=1.5)
    confetti(s, (0, 0, W, H), 40, (YELLOW_LIGHT, YELLOW, WHITE, PURPLE_LIGHT), seed=3)
    # a vignette that keeps the panels readable
    s.add(rect(0, 0, W, H, fill=s.linear([(0, INK, 0.35), (0.25, INK, 0), (0.8, INK, 0), (1, INK, 0.45)])))
    return s.text()


# --- the board of the division behind the information panel

BOARD_W, BOARD_H = 530, 600


def make_division_board(fam):
    light, base, dark = fam
    w, h = BOARD_W, BOARD_H
    s = Svg(w, h)
    s.add(rect(8, 20, w - 16, h - 28, 48, fill=INK, opacity=0.35))
    s.add(rect(8, 8, w - 16, h - 28, 48, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(22, 16, w - 44, 40, 20, fill=WHITE, opacity=0.3))
    s.add(rect(18, 18, w - 36, h - 48, 40, stroke=WHITE, sw=3, opacity=0.35))
    for cx, cy in ((36, 36), (w - 36, 36), (36, h - 56), (w - 36, h - 56)):
        s.add(circle(cx, cy, 9, fill=YELLOW_LIGHT, stroke=INK, sw=3))
    return s.text()


# --- the season panel

PW, PH = 460, 560


def make_season_panel():
    """A golden rim around a royal field: the top for the division badge and Tovik, a ribbon for
    the slogan, an inset for the season's figures and its bar, room below for the verdict; the
    button straddles the bottom edge."""
    s = Svg(PW, PH)
    s.add(rect(6, 18, PW - 12, PH - 24, 40, fill=INK, opacity=0.35))
    s.add(rect(6, 6, PW - 12, PH - 24, 40, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]),
               stroke=INK, sw=6))
    s.add(rect(22, 12, PW - 44, 12, 6, fill=WHITE, opacity=0.4))
    s.add(rect(24, 26, PW - 48, PH - 64, 28, fill=s.linear([(0, ROYAL_LIGHT), (0.45, ROYAL), (1, ROYAL_DARK)]),
               stroke=INK, sw=4))
    # light behind the badge and Tovik
    s.add(circle(125, 134, 110, fill=s.radial([(0, WHITE, 0.28), (1, WHITE, 0)])))
    s.add(circle(364, 104, 100, fill=s.radial([(0, YELLOW_LIGHT, 0.35), (1, YELLOW_LIGHT, 0)])))
    for sx, sy, r in ((48, 70, 9), (222, 52, 8), (414, 192, 7), (230, 180, 6)):
        sparkle(s, sx, sy, r)
    # the slogan's ribbon
    cy = 228
    for side in (-1, 1):
        x = PW / 2 + side * 196
        s.add(poly([(x, cy - 16), (x + side * 26, cy - 18), (x + side * 14, cy), (x + side * 26, cy + 18), (x, cy + 16)],
                   fill=YELLOW_DARK, stroke=INK, sw=4))
    s.add(rect(40, cy - 22, PW - 80, 44, 14, fill=s.linear([(0, "#B0489C"), (1, "#6E1F63")]), stroke=INK, sw=4))
    s.add(rect(50, cy - 18, PW - 100, 10, 5, fill=WHITE, opacity=0.25))
    # the inset for the season's figures
    s.add(rect(40, 256, PW - 80, 186, 22, fill=INK, opacity=0.45))
    s.add(rect(40, 256, PW - 80, 186, 22, stroke=YELLOW_LIGHT, sw=2, opacity=0.45))
    return s.text()


def make_season_frame():
    """The highlight over the panel's rim while the leagues are entered: a glowing line and a
    sparkle at each corner."""
    s = Svg(PW, PH)
    s.add(rect(6, 6, PW - 12, PH - 24, 40, stroke=WHITE, sw=14, opacity=0.3))
    s.add(rect(6, 6, PW - 12, PH - 24, 40, stroke=YELLOW_LIGHT, sw=5))
    s.add(rect(15, 15, PW - 30, PH - 42, 32, stroke=WHITE, sw=3, opacity=0.7))
    for cx, cy in ((22, 22), (PW - 22, 22), (22, PH - 36), (PW - 22, PH - 36)):
        sparkle(s, cx, cy, 18, YELLOW_LIGHT)
        sparkle(s, cx, cy, 9)
    return s.text()


def make_division_badge(fam):
    """The division's rosette: a notched disc of its colour round a navy middle for the figure."""
    light, base, dark = fam
    w = h = 170
    s = Svg(w, h)
    c = w / 2
    s.add(poly(star_points(c, c + 6, 80, 70, 18), fill=INK, opacity=0.35))
    s.add(poly(star_points(c, c, 80, 70, 18), fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(circle(c, c, 58, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
    s.add(circle(c, c, 52, stroke=YELLOW_LIGHT, sw=3, opacity=0.8))
    s.add(ellipse(c, c - 32, 36, 14, fill=WHITE, opacity=0.16))
    return s.text()


def make_play_button():
    w, h = 300, 104
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 18, 30, "green", 6)
    football(s, 58, 45, 27, 4.5)
    chunky(s, "PLAY", 180, 27, 6.4)
    return s.text()


def make_advance_button():
    w, h = 300, 104
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 18, 30, "yellow", 6)
    chunky(s, "NEXT", 124, 27, 6.4)
    # a double arrow onwards
    for k in range(2):
        x = 214 + k * 34
        s.add(poly([(x, 24), (x + 30, 47), (x, 70), (x + 2, 58), (x + 14, 47), (x + 2, 36)], fill=WHITE, stroke=INK, sw=4.5))
    return s.text()


# --- Tovik's elite look

def make_tovik_elite():
    """Tovik in gold with a crown on his quiff, cheering, the elite cup held up in front of him."""
    s = Svg(420, 560)
    s.add(ellipse(210, 548, 190, 22, fill=INK, opacity=0.25))
    tovik_body(s, "gold")
    tovik_head(s, True)
    crown(s, 246, 96, 104, tilt=14)
    # the cup in front of his chest, a fist at each end of its plinth
    embed(s, trophy_elite(), 178, 318, 1.0)
    for hx in (222, 354):
        s.add(rect(hx - 24, 492, 48, 48, 18, fill=SKIN, stroke=INK, sw=6))
        for fx in (hx - 8, hx + 8):
            s.add(path("M %s L %s" % (P(fx, 498), P(fx, 512)), stroke=INK, sw=4))
    for sx, sy, r in ((70, 80, 16), (380, 300, 13), (40, 300, 11)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    return s.text()


# --- the season's end

EW, EH = 860, 620
FIELD = (60, 60, EW - 60, 420)  # where confetti may fall: inside the field, above the ribbon


def end_card(s, rim, field):
    """The popup's card: a rim of one colour family round a field, rivets in the corners."""
    light, base, dark = rim
    s.add(rect(10, 22, EW - 20, EH - 30, 48, fill=INK, opacity=0.35))
    s.add(rect(10, 10, EW - 20, EH - 30, 48, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=7))
    s.add(rect(30, 16, EW - 60, 20, 10, fill=WHITE, opacity=0.35))
    s.add(rect(40, 40, EW - 80, EH - 90, 30, fill=s.linear(field), stroke=INK, sw=5))
    for cx, cy in ((30, 30), (EW - 30, 30), (30, EH - 40), (EW - 30, EH - 40)):
        s.add(circle(cx, cy, 9, fill=YELLOW_LIGHT, stroke=INK, sw=3))


def ribbon(s, text, cy, fam):
    """A ribbon across the card's foot carrying the picture's words."""
    light, base, dark = fam
    for side in (-1, 1):
        x = EW / 2 + side * 330
        s.add(poly([(x, cy - 34), (x + side * 70, cy - 40), (x + side * 44, cy + 2), (x + side * 70, cy + 44), (x, cy + 38)],
                   fill=dark, stroke=INK, sw=6))
    s.add(rect(EW / 2 - 340, cy - 52, 680, 104, 26, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(EW / 2 - 320, cy - 44, 640, 20, 10, fill=WHITE, opacity=0.3))
    u = min(10.0, 600 / chunky_width(text, 1.0))
    chunky(s, text, EW / 2, cy - 3 * u - 2, u)


def arrow(s, cx, top, bottom, fam, up):
    """A fat arrow pointing up (from bottom to top) or down."""
    light, base, dark = fam
    hw, sw_ = 150, 70
    if up:
        head = top + 150
        pts = [(cx, top), (cx + hw, head), (cx + sw_, head), (cx + sw_, bottom), (cx - sw_, bottom), (cx - sw_, head), (cx - hw, head)]
    else:
        head = bottom - 150
        pts = [(cx, bottom), (cx + hw, head), (cx + sw_, head), (cx + sw_, top), (cx - sw_, top), (cx - sw_, head), (cx - hw, head)]
    s.add(poly([(x, y + 10) for x, y in pts], fill=INK, opacity=0.35))
    s.add(poly(pts, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=7))
    s.add(path("M %s L %s" % (P(cx - sw_ + 22, (head if up else top) + 20), P(cx - sw_ + 22, (bottom if up else head) - 20)),
               stroke=WHITE, sw=12, opacity=0.45))


def make_end_own():
    """A season in the entry division that missed promotion: the whistle has gone, the ball waits
    on the centre spot for the next season."""
    s = Svg(EW, EH)
    end_card(s, FAMILIES["blue"], [(0, "#2B4F8C"), (1, INK)])
    s.add(ellipse(EW / 2, 360, 300, 70, fill=GRASS, stroke=INK, sw=6))
    s.add(ellipse(EW / 2, 360, 200, 40, stroke=WHITE, sw=5, opacity=0.8))
    s.add(ellipse(EW / 2, 330, 80, 14, fill=INK, opacity=0.35))
    football(s, EW / 2, 262, 78, 7)
    # the whistle at the left
    wx, wy = 190, 170
    s.add(rect(wx - 60, wy - 30, 110, 60, 28, fill=s.linear([(0, WHITE), (0.5, GREY_2), (1, GREY_3)]), stroke=INK, sw=6))
    s.add(circle(wx - 32, wy, 12, fill=INK))
    s.add(rect(wx + 40, wy - 22, 40, 26, 6, fill=GREY_2, stroke=INK, sw=5))
    for k in range(3):
        a = math.radians(-40 + k * 30)
        s.add(path("M %s L %s" % (P(wx + 100 + 20 * math.cos(a), wy - 10 + 20 * math.sin(a)), P(wx + 100 + 50 * math.cos(a), wy - 10 + 50 * math.sin(a))),
                   stroke=YELLOW_LIGHT, sw=8))
    for sx, sy, r in ((680, 150, 18), (720, 280, 12), (130, 320, 12)):
        sparkle(s, sx, sy, r)
    ribbon(s, "SEASON OVER", 500, FAMILIES["blue"])
    return s.text()


def make_end_promotion():
    """Promotion: a green arrow shooting up out of the stairs of the divisions, confetti."""
    s = Svg(EW, EH)
    end_card(s, FAMILIES["green"], [(0, "#BDEBFF"), (1, SKY)])
    s.add(circle(EW / 2, 250, 240, fill=s.radial([(0, WHITE, 0.8), (1, WHITE, 0)])))
    for k in range(5):
        w = 560 - k * 100
        top = 420 - k * 50
        fam = DIVISIONS[4 - k]
        s.add(rect(EW / 2 - w / 2, top, w, 50, 10, fill=s.linear([(0, fam[0]), (1, fam[2])]), stroke=INK, sw=5))
    arrow(s, EW / 2, 70, 300, FAMILIES["green"], True)
    confetti(s, FIELD, 30, (YELLOW, RED_LIGHT, BLUE_LIGHT, WHITE, PURPLE_LIGHT), seed=1, avoid=(250, 60, 610, 440))
    for sx, sy, r in ((160, 120, 20), (700, 110, 22), (720, 300, 14), (130, 300, 12)):
        sparkle(s, sx + 40, sy + 20, r, YELLOW_LIGHT)
    ribbon(s, "PROMOTED!", 500, GOLD)
    return s.text()


def make_end_relegation():
    """Relegation: a red arrow falling down the stairs under a rain cloud."""
    s = Svg(EW, EH)
    end_card(s, FAMILIES["red"], [(0, "#8A93A3"), (1, "#4A5263")])
    for k in range(5):
        w = 560 - k * 100
        top = 420 - k * 50
        fam = DIVISIONS[4 - k]
        s.add(rect(EW / 2 - w / 2, top, w, 50, 10, fill=s.linear([(0, fam[0]), (1, fam[2])]), stroke=INK, sw=5, opacity=0.85))
    arrow(s, EW / 2 + 150, 150, 400, FAMILIES["red"], False)
    # the rain cloud
    cx, cy = 290, 150
    for dx, dy, r in ((-80, 10, 50), (-20, -20, 70), (60, 0, 58), (110, 20, 40)):
        s.add(circle(cx + dx, cy + dy + 8, r, fill=INK, opacity=0.3))
    for dx, dy, r in ((-80, 10, 50), (-20, -20, 70), (60, 0, 58), (110, 20, 40)):
        s.add(circle(cx + dx, cy + dy, r, fill=s.linear([(0, WHITE), (1, GREY_3)]), stroke=INK, sw=6))
    for dx, dy, r in ((-80, 10, 44), (-20, -20, 64), (60, 0, 52), (110, 20, 34)):
        s.add(circle(cx + dx, cy + dy, r, fill=s.linear([(0, WHITE), (1, GREY_2)])))
    for k in range(6):
        x = cx - 110 + k * 42
        y = 240 + (k % 2) * 40
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(x, y), P(x + 14, y + 26), P(x, y + 32), P(x - 14, y + 26), P(x, y)),
                   fill=BLUE_LIGHT, stroke=INK, sw=3.5))
    ribbon(s, "RELEGATED", 500, FAMILIES["red"])
    return s.text()


def title_card(s):
    end_card(s, GOLD, [(0, ROYAL_LIGHT), (0.6, ROYAL), (1, ROYAL_DARK)])
    cx, cy = EW / 2, 250
    for k in range(20):
        a0 = math.radians(k * 18)
        a1 = a0 + math.radians(8)
        ray = [(cx, cy), (cx + 700 * math.cos(a0), cy + 700 * math.sin(a0)), (cx + 700 * math.cos(a1), cy + 700 * math.sin(a1))]
        s.add(poly(clip_to_box(ray, 46, 46, EW - 46, EH - 56), fill=YELLOW_LIGHT, opacity=0.18))
    s.add(circle(cx, cy, 200, fill=s.radial([(0, YELLOW_LIGHT, 0.55), (1, YELLOW_LIGHT, 0)])))


def make_end_first_title():
    """The first title: the elite cup high on golden rays, laurels, the crown, confetti."""
    s = Svg(EW, EH)
    title_card(s)
    laurel(s, EW / 2, 250, 200, -1, leaves=7, size=1.6)
    laurel(s, EW / 2, 250, 200, 1, leaves=7, size=1.6)
    embed(s, trophy_elite(), EW / 2 - 170, 70, 340 / 220.0)
    confetti(s, FIELD, 34, (YELLOW, YELLOW_LIGHT, RED_LIGHT, WHITE, GRASS_LIGHT), seed=2, avoid=(220, 50, 640, 440))
    for sx, sy, r in ((120, 90, 22), (740, 100, 24), (110, 380, 14), (760, 360, 16)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    ribbon(s, "CHAMPIONS!", 500, FAMILIES["red"])
    return s.text()


def make_end_repeat_title():
    """Another title: two elite cups side by side, a star between them."""
    s = Svg(EW, EH)
    title_card(s)
    for k, x in enumerate((EW / 2 - 290, EW / 2 + 30)):
        embed(s, trophy_elite(), x, 110, 260 / 220.0)
    s.add(poly(star_points(EW / 2, 230, 46, 20, 5), fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=5))
    confetti(s, FIELD, 34, (YELLOW, YELLOW_LIGHT, RED_LIGHT, WHITE, BLUE_LIGHT), seed=4, avoid=(140, 90, 720, 440))
    for sx, sy, r in ((110, 90, 22), (750, 90, 24), (90, 380, 14), (770, 380, 16)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    ribbon(s, "CHAMPIONS AGAIN!", 500, FAMILIES["red"])
    return s.text()


def add_sprites(batch):
    # The leagues' own art group, loaded when the elite room first draws it.
    def add(name, svgs, w, h):
        batch.add(name, svgs, w, h, group="elite")

    add("spr_elite_division", [("elite_division_%d.svg" % (k + 1), make_division_board(fam)) for k, fam in enumerate(DIVISIONS)],
        BOARD_W, BOARD_H)
    add("spr_season_panel", [("season_panel.svg", make_season_panel())], PW, PH)
    add("spr_season_frame", [("season_frame.svg", make_season_frame())], PW, PH)
    add("spr_season_division", [("season_division_%d.svg" % (k + 1), make_division_badge(fam)) for k, fam in enumerate(DIVISIONS)],
        170, 170)
    add("spr_season_play", [("season_play.svg", make_play_button())], 300, 104)
    add("spr_season_advance", [("season_advance.svg", make_advance_button())], 300, 104)
    add("spr_tovik_elite", [("tovik_elite.svg", make_tovik_elite())], 420, 560)
    add("spr_elite_seasonend", [("elite_seasonend_%d.svg" % k, make()) for k, make in enumerate(
        (make_end_own, make_end_promotion, make_end_relegation, make_end_first_title, make_end_repeat_title))], EW, EH)
