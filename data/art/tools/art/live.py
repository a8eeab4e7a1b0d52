"""The live match: the stadium backgrounds in four moods, the header with see-through halves for
the kit colours, the clock and score plates, the commentary box and its microphone, the
possession and condition bar frames, the event card's medallion and its penalty-miss mark, the
live marker, the runners and flyers that cross the screen, the half-time and full-time board and
its statistics toggle.

Runners and flyers face left: the game draws them as they are while they travel left and
mirrored while they travel right.
"""
import math
import random

from .cups import lettering
from .kit import (
    FAMILIES, BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT, GRASS_LIME,
    GREY_1, GREY_2, GREY_3, GREY_4, INK, INK_SOFT, PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK,
    RED_LIGHT, SKIN, SKIN_DARK, SKY, Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f,
    glossy_box, glossy_disc, path, poly, rect, star_points)
from .matchprep import trophy
from .startup import cloud, football

W, H = 1750, 1000
WOOD_LIGHT, WOOD, WOOD_DARK = "#E3A867", "#B9773D", "#87522A"
# Plain greys without the palette greys' blue, for the box the game tints.
NEUTRAL_1, NEUTRAL_2, NEUTRAL_3 = "#F2F2F2", "#D2D2D2", "#9A9A9A"


def title(s, text, cx, top, u, fill=WHITE):
    """A chunky line of capitals: the board letters' strokes, thick, with an ink outline and shadow."""
    sw = u * 1.5
    lettering(s, text, cx, top + u * 0.6, u, INK, sw + 8)
    lettering(s, text, cx, top, u, INK, sw + 8)
    lettering(s, text, cx, top, u, fill, sw)


# --- the match backgrounds

# Each mood: sky stops, the grass (light, base, dark), the stand's shade, the crowd's colours.
MOODS = {
    "day": dict(sky=[(0, "#3FB3F0"), (1, "#CFF1FF")], grass=(GRASS_LIGHT, GRASS, GRASS_DARK),
                stand=("#34558F", INK), crowd=[RED, YELLOW, WHITE, BLUE_LIGHT, GRASS_LIGHT, "#FF9BC2", SKIN]),
    "evening": dict(sky=[(0, "#3B2A6E"), (0.55, "#C0508A"), (1, "#FFB25C")], grass=("#4CC060", "#25924A", "#176634"),
                    stand=("#2B3F66", "#121C33"), crowd=[RED_LIGHT, YELLOW, "#FFD9B0", PURPLE_LIGHT, BLUE_LIGHT, WHITE]),
    "rain": dict(sky=[(0, "#4A5263"), (1, "#A9B3C2")], grass=("#4DAE62", "#27894A", "#186234"),
                 stand=("#3A4A6A", "#1B2A4A"), crowd=[GREY_2, BLUE, RED, YELLOW_DARK, "#6C7890", GRASS]),
    "snow": dict(sky=[(0, "#8FA8C8"), (1, "#E6EEF7")], grass=("#7CCB86", "#4AA664", "#2E7A48"),
                 stand=("#3E5A8C", "#1B2A4A"), crowd=[RED, WHITE, BLUE_LIGHT, YELLOW, "#FF9BC2", GRASS_LIGHT]),
}
ROOF_Y = 190      # the foot of the far stand's roof
BOARDS_Y = 372    # the advertising boards along the far touchline
TOUCH_Y = 428     # the far touchline
VP = (875, -1500)  # where the pitch's stripes meet


def pitch_x(xb, y):
    """x on a line of the pitch that reaches the bottom of the picture at xb."""
    t = (y - VP[1]) / (H - VP[1])
    return VP[0] + (xb - VP[0]) * t


def far_stand(s, rnd, mood):
    m = MOODS[mood]
    s.add(rect(-10, ROOF_Y - 20, W + 20, BOARDS_Y - ROOF_Y + 40, fill=s.linear([(0, m["stand"][0]), (1, m["stand"][1])])))
    # the tiers of seats and the crowd on them
    for row in range(8):
        y = ROOF_Y + 26 + row * 20
        s.add(rect(-10, y + 6, W + 20, 4, fill=INK, opacity=0.25))
        x = -8 + (row % 2) * 8
        while x < W + 10:
            xx = x + rnd.uniform(-2, 2)
            col = rnd.choice(m["crowd"])
            if mood == "rain" and rnd.random() < 0.08:
                # an umbrella over a few heads
                s.add(path("M %s %s A 18 14 0 0 1 %s %s Z" % (f(xx - 18), f(y + 2), f(xx + 18), f(y + 2)),
                           fill=rnd.choice((RED, YELLOW, BLUE, GRASS_LIGHT)), stroke=INK, sw=2))
            else:
                s.add(circle(xx, y, 7, fill=col, opacity=0.92))
            if mood == "evening" and rnd.random() < 0.05:
                s.add(poly(star_points(xx, y - 4, 7, 2.5, 4), fill=WHITE, opacity=0.9))  # phone lights
            x += 17
    # the stand's gangways
    for gx in (230, 640, 1110, 1520):
        s.add(rect(gx - 7, ROOF_Y + 14, 14, BOARDS_Y - ROOF_Y - 12, 3, fill=m["stand"][1], opacity=0.8))
    # the roof: a long beam on slim posts
    s.add(rect(-10, ROOF_Y - 62, W + 20, 52, fill=s.linear([(0, GREY_1), (1, GREY_3)]), stroke=INK, sw=6))
    s.add(rect(-10, ROOF_Y - 56, W + 20, 10, fill=WHITE, opacity=0.6))
    for px in range(100, W, 310):
        s.add(rect(px - 6, ROOF_Y - 12, 12, 40, 3, fill=GREY_2, stroke=INK, sw=3))
    if mood == "snow":
        s.add(path("M -10 %s " % f(ROOF_Y - 62) + " ".join(
            "Q %s %s %s %s" % (f(x + 35), f(ROOF_Y - 84), f(x + 70), f(ROOF_Y - 62)) for x in range(-10, W + 10, 70)) + " Z",
            fill=WHITE, stroke=INK, sw=4))
    # the advertising boards
    s.add(rect(-10, BOARDS_Y, W + 20, TOUCH_Y - BOARDS_Y + 4, fill=INK))
    boards = [RED, BLUE, YELLOW, GRASS, PURPLE, RED_LIGHT, BLUE_LIGHT]
    for i, x in enumerate(range(-60, W + 10, 170)):
        s.add(rect(x + 6, BOARDS_Y + 6, 158, TOUCH_Y - BOARDS_Y - 14, 8, fill=boards[i % len(boards)], stroke=INK, sw=4))
        s.add(rect(x + 26, BOARDS_Y + 16, 118, 9, 4.5, fill=WHITE, opacity=0.55))
        s.add(rect(x + 46, BOARDS_Y + 30, 78, 6, 3, fill=WHITE, opacity=0.35))


def sky(s, mood):
    m = MOODS[mood]
    s.add(rect(0, 0, W, ROOF_Y, fill=s.linear(m["sky"])))
    if mood == "day":
        s.add(circle(1230, 70, 200, fill=s.radial([(0, "#FFFBE0", 0.95), (0.35, YELLOW_LIGHT, 0.5), (1, YELLOW_LIGHT, 0)])))
        s.add(circle(1230, 70, 50, fill=YELLOW_LIGHT, stroke=YELLOW, sw=7))
        for cx, cy, k in ((380, 70, 0.8), (820, 40, 0.6), (1560, 90, 0.7)):
            cloud(s, cx, cy, k)
    elif mood == "evening":
        s.add(ellipse(875, ROOF_Y, 700, 110, fill=s.radial([(0, "#FFE27A", 0.8), (1, "#FFB25C", 0)])))
        for k in range(18):
            x, y = (k * 383 + 60) % W, 20 + (k * 97) % 90
            s.add(poly(star_points(x, y, 6, 2, 4), fill=WHITE, opacity=0.8))
    elif mood == "rain":
        for cx, cy, k in ((300, 60, 1.1), (760, 30, 0.9), (1240, 70, 1.2), (1650, 40, 0.8)):
            for dx, dy, r in ((-60, 10, 40), (-20, -12, 52), (30, -18, 46), (70, 6, 38), (0, 20, 46)):
                s.add(circle(cx + dx * k, cy + dy * k, r * k, fill="#6C7890"))
            for dx, dy, r in ((-40, 0, 30), (10, -10, 34), (50, 4, 26)):
                s.add(circle(cx + dx * k, cy + dy * k - 6, r * k, fill="#8791A6"))
    elif mood == "snow":
        for cx, cy, k in ((420, 60, 0.9), (1100, 40, 1.0), (1600, 80, 0.7)):
            cloud(s, cx, cy, k)


def floodlights(s, mood):
    lit = mood != "day"
    for fx in (190, 1560):
        if lit:
            s.add(circle(fx, 60, 210, fill=s.radial([(0, WHITE, 0.8), (0.4, "#FFF7C2", 0.3), (1, "#FFF7C2", 0)])))
        s.add(poly([(fx - 9, 100), (fx + 9, 100), (fx + 15, ROOF_Y - 60), (fx - 15, ROOF_Y - 60)], fill=GREY_2, stroke=INK, sw=5))
        s.add(rect(fx - 62, 20, 124, 84, 12, fill=GREY_4, stroke=INK, sw=6))
        for r in range(2):
            for c in range(4):
                lamp = s.radial([(0, WHITE), (1, YELLOW_LIGHT)]) if lit else s.radial([(0, WHITE), (1, GREY_2)])
                s.add(rect(fx - 52 + c * 27, 30 + r * 34, 22, 28, 6, fill=lamp))
        if mood == "snow":
            s.add(rect(fx - 66, 14, 132, 14, 7, fill=WHITE, stroke=INK, sw=3))


def pitch(s, mood):
    light, base, dark = MOODS[mood]["grass"]
    s.add(rect(0, TOUCH_Y, W, H - TOUCH_Y, fill=s.linear([(0, dark), (0.18, base), (1, base)])))
    n = 22
    for i in range(0, n, 2):
        xa, xb = -2400 + i * (6550 / n), -2400 + (i + 1) * (6550 / n)
        s.add(poly([(pitch_x(xa, TOUCH_Y), TOUCH_Y), (pitch_x(xb, TOUCH_Y), TOUCH_Y), (xb, H), (xa, H)],
                   fill=light, opacity=0.28))
    # chalk: the far touchline, the halfway line, the centre circle and the two boxes, soft so the
    # texts over the middle stay easy to read
    chalk = dict(stroke=WHITE, opacity=0.6)
    y0 = TOUCH_Y + 22
    s.add(path("M -10 %s L %s %s" % (f(y0), f(W + 10), f(y0)), sw=6, **chalk))
    s.add(path("M 875 %s L 875 %s" % (f(y0), f(H + 10)), sw=6, **chalk))
    s.add(ellipse(875, 640, 250, 78, sw=6, **chalk))
    s.add(ellipse(875, 640, 8, 4, fill=WHITE, opacity=0.6))
    for side in (-1, 1):
        # the goal line and the penalty box, running towards the viewer
        gx = 875 + side * 760
        s.add(path("M %s %s L %s %s" % (f(gx), f(y0), f(875 + side * 1500), f(H + 10)), sw=6, **chalk))
        bx0 = 875 + side * 560
        s.add(path("M %s %s L %s %s L %s %s" % (f(gx - side * 20), f(y0 + 40), f(bx0), f(y0 + 40), f(bx0 + side * 120), f(H + 10)),
                   sw=6, **chalk))
        # the goal on its line, its net in the distance
        gx1 = gx + side * 12
        s.add(rect(gx1 - 8 - side * 4, y0 - 58, 16, 60, 2, fill=WHITE, opacity=0.25))
        s.add(poly([(gx1, y0 + 2), (gx1, y0 - 52), (gx1 + side * 60, y0 - 40), (gx1 + side * 60, y0 + 42)], closed=False,
                   stroke=WHITE, sw=7))
        s.add(poly([(gx1, y0 + 2), (gx1, y0 - 52), (gx1 + side * 60, y0 - 40), (gx1 + side * 60, y0 + 42)], closed=False,
                   stroke=INK, sw=2, opacity=0.5))
        for k in range(1, 4):
            t = k / 4.0
            s.add(path("M %s %s L %s %s" % (f(gx1 + side * 60 * t), f(y0 - 52 + 12 * t), f(gx1 + side * 60 * t),
                                            f(y0 + 2 + 40 * t)), stroke=WHITE, sw=2, opacity=0.5))
    # a shade along the foot of the boards
    s.add(rect(0, TOUCH_Y, W, 18, fill=INK, opacity=0.2))


def weather(s, mood):
    rnd = random.Random(7)
    if mood == "rain":
        s.add(rect(0, 0, W, H, fill=s.linear([(0, "#1B2A4A", 0.18), (1, "#1B2A4A", 0.1)])))
        for k in range(150):
            x, y = rnd.uniform(-40, W), rnd.uniform(0, H)
            s.add(path("M %s %s l -14 38" % (f(x), f(y)), stroke="#DCE8FF", sw=3, opacity=0.45))
        for k in range(9):
            x, y = rnd.uniform(120, 1630), rnd.uniform(500, 980)
            s.add(ellipse(x, y, rnd.uniform(60, 120), rnd.uniform(10, 18), fill="#B9D6F2", opacity=0.3))
    elif mood == "snow":
        s.add(rect(0, TOUCH_Y, W, H - TOUCH_Y, fill=s.linear([(0, WHITE, 0.35), (0.4, WHITE, 0.12), (1, WHITE, 0.3)])))
        for k in range(22):
            x, y = rnd.uniform(0, W), rnd.uniform(470, 990)
            s.add(ellipse(x, y, rnd.uniform(50, 150), rnd.uniform(8, 20), fill=WHITE, opacity=0.55))
        s.add(rect(0, TOUCH_Y, W, 26, fill=WHITE, opacity=0.55))
        for k in range(130):
            x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(3, 8)
            s.add(circle(x, y, r, fill=WHITE, opacity=0.8))
    elif mood == "evening":
        for fx in (190, 1560):
            aim = 875 + (fx - 875) * 0.1
            s.add(poly([(fx, 60), (aim - 260, H), (aim + 260, H)],
                       fill=s.linear([(0, WHITE, 0.18), (1, WHITE, 0)], x1=0, y1=0, x2=0, y2=1)))


def make_bg(mood):
    s = Svg(W, H)
    rnd = random.Random(3)
    sky(s, mood)
    floodlights(s, mood)
    far_stand(s, rnd, mood)
    pitch(s, mood)
    weather(s, mood)
    # a soft darkening along the foot for the commentary box
    s.add(rect(0, 740, W, 260, fill=s.linear([(0, INK, 0), (1, INK, 0.22)])))
    return s.text()


# --- the header, the clock and the score

HEAD_W, HEAD_H = 1334, 130
HALF_W = 520   # each see-through half; the clock plate sits in the middle between them
HALF_Y, HALF_H = 14, 84


def make_header():
    """A navy frame with two open windows, left and right: the game paints the two kit colours
    behind them. The middle between the windows carries the clock plate."""
    s = Svg(HEAD_W, HEAD_H)
    x0, x1 = 20, HEAD_W - 20 - HALF_W
    frame = ("M 0 0 L %s 0 L %s %s Q %s %s %s %s L 24 %s Q 0 %s 0 %s Z" % (
        f(HEAD_W), f(HEAD_W), f(HALF_Y + HALF_H + 8), f(HEAD_W), f(HALF_Y + HALF_H + 20), f(HEAD_W - 24),
        f(HALF_Y + HALF_H + 20), f(HALF_Y + HALF_H + 20), f(HALF_Y + HALF_H + 20), f(HALF_Y + HALF_H + 8)))
    for x in (x0, x1):
        frame += " M %s %s L %s %s L %s %s L %s %s Z" % (f(x), f(HALF_Y), f(x), f(HALF_Y + HALF_H), f(x + HALF_W),
                                                         f(HALF_Y + HALF_H), f(x + HALF_W), f(HALF_Y))
    s.add(path(frame, fill=INK, opacity=0.35, extra='fill-rule="evenodd" transform="translate(0 9)"'))
    s.add(path(frame, fill=s.linear([(0, "#3E5A8C"), (0.5, INK_SOFT), (1, INK)]), stroke=INK, sw=5,
               extra='fill-rule="evenodd"'))
    # gloss over the windows and a shade at their foot, so the kit colours look like glass
    for x in (x0, x1):
        s.add(rect(x + 10, HALF_Y + 6, HALF_W - 20, HALF_H * 0.34, 10, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0.06)])))
        s.add(rect(x, HALF_Y + HALF_H - 12, HALF_W, 12, 0, fill=INK, opacity=0.3))
        s.add(rect(x, HALF_Y, HALF_W, HALF_H, 6, stroke=YELLOW, sw=4))
        s.add(rect(x - 4, HALF_Y - 4, HALF_W + 8, HALF_H + 8, 9, stroke=INK, sw=4))
    # the middle: a badge with a ball between the halves
    mx = HEAD_W / 2
    s.add(path("M %s %s L %s %s" % (f(mx), f(HALF_Y + 4), f(mx), f(HALF_Y + HALF_H - 4)), stroke=YELLOW, sw=3, opacity=0.5))
    for cx in (40, HEAD_W - 40):
        s.add(circle(cx, HALF_Y + HALF_H + 10, 5, fill=YELLOW, stroke=INK, sw=2))
    s.add(rect(24, 4, HEAD_W - 48, 6, 3, fill=WHITE, opacity=0.3))
    return s.text()


def stopwatch(s, cx, cy, r):
    s.add(rect(cx - 7, cy - r - 14, 14, 14, 3, fill=GREY_2, stroke=INK, sw=3))
    s.add(rect(cx - 13, cy - r - 20, 26, 9, 4, fill=RED, stroke=INK, sw=3))
    s.add(circle(cx, cy + 3, r, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.radial([(0, WHITE), (0.8, GREY_1), (1, GREY_2)]), stroke=INK, sw=4))
    for k in range(12):
        a = math.radians(k * 30)
        s.add(path("M %s %s L %s %s" % (f(cx + r * 0.72 * math.cos(a)), f(cy + r * 0.72 * math.sin(a)),
                                        f(cx + r * 0.84 * math.cos(a)), f(cy + r * 0.84 * math.sin(a))), stroke=INK, sw=2.5))
    s.add(path("M %s %s L %s %s" % (f(cx), f(cy), f(cx + r * 0.45), f(cy - r * 0.45)), stroke=RED, sw=4))
    s.add(circle(cx, cy, 3.5, fill=INK))


def make_clock():
    """The clock plate: a stopwatch at the left, a dark field on the right for the minute."""
    w, h = 240, 100
    s = Svg(w, h)
    glossy_box(s, 4, 6, w - 8, h - 18, 26, "navy", 5, shadow=7)
    s.add(rect(84, 16, w - 100, h - 40, 14, fill=INK, stroke=YELLOW, sw=3))
    stopwatch(s, 46, 48, 26)
    return s.text()


def ringed_body(s, w, h, r, family, outline, ring, opacity):
    """A glossy body filling the picture above its shadow, a thin ring just inside its rim."""
    m = outline - 1
    bh = h - 2 * m - 2 * outline
    glossy_box(s, m, m, w - 2 * m, bh, r, family, outline, shadow=outline + 3)
    s.add(rect(m + 8, m + 6, w - 2 * m - 16, bh - 14, r - 6, stroke=ring, sw=3, opacity=opacity))


def make_score():
    """The score plate: two dark windows for the goals, two golden dots between them."""
    w, h = 360, 150
    s = Svg(w, h)
    ringed_body(s, w, h, 34, "navy", 6, YELLOW, 0.85)
    for cx in (w / 2 - 90, w / 2 + 90):
        s.add(rect(cx - 66, 26, 132, h - 62, 18, fill=s.linear([(0, INK), (1, "#0E1730")]), stroke=INK, sw=4))
        s.add(rect(cx - 56, 30, 112, 12, 6, fill=WHITE, opacity=0.12))
    for dy in (-14, 14):
        s.add(circle(w / 2, (h - 14) / 2 + dy, 7, fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def make_marker(lit):
    """The live marker: a white pill with a red dot and LIVE; the dot glows when lit (the game
    pulses it by turns)."""
    w, h = 180, 72
    s = Svg(w, h)
    s.add(rect(4, 12, w - 8, h - 18, (h - 18) / 2, fill=INK, opacity=0.35))
    s.add(rect(4, 4, w - 8, h - 18, (h - 18) / 2, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=5))
    s.add(rect(18, 9, w - 36, 14, 7, fill=WHITE, opacity=0.8))
    if lit:
        s.add(circle(36, 31, 24, fill=s.radial([(0, RED_LIGHT, 0.8), (1, RED_LIGHT, 0)])))
        s.add(circle(36, 31, 13, fill=s.radial([(0, "#FFB3A0"), (0.5, RED_LIGHT), (1, RED)], cx=0.4, cy=0.35), stroke=INK, sw=4))
    else:
        s.add(circle(36, 31, 13, fill=s.radial([(0, RED_DARK), (1, "#5A1410")], cx=0.4, cy=0.35), stroke=INK, sw=4))
    s.add(circle(32, 27, 4, fill=WHITE, opacity=0.8))
    title(s, "LIVE", 110, 17, 5.2, RED)
    return s.text()


# --- the commentary box and its microphone

BOX_W, BOX_H = 1100, 170


def make_comment_box():
    """A light grey box with an ink outline: the game tints it in a club's colour or leaves it
    neutral, so inside its outline it is drawn in plain greys only. A round socket at the left for
    the microphone."""
    s = Svg(BOX_W, BOX_H)
    x, y, w, h, r = 5, 5, BOX_W - 10, BOX_H - 20, 30
    s.add(rect(x, y + 10, w, h, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, w, h, r, fill=s.linear([(0, WHITE), (0.55, NEUTRAL_1), (1, NEUTRAL_2)]), stroke=INK, sw=6))
    s.add(rect(x + 6, y + h - 24, w - 12, 18, 9, fill=NEUTRAL_3, opacity=0.35))
    s.add(rect(x + 20, y + 9, w - 40, 46, 20, fill=s.linear([(0, WHITE, 0.9), (1, WHITE, 0.1)])))
    s.add(rect(x + 14, y + 14, w - 28, h - 28, r - 10, stroke=NEUTRAL_3, sw=2.5, opacity=0.6))
    s.add(circle(90, y + h / 2, 54, fill=s.linear([(0, NEUTRAL_2), (1, WHITE)]), stroke=NEUTRAL_3, sw=4))
    return s.text()


def make_mic():
    """The commentator's microphone on a navy disc, sound waves beside it."""
    w = h = 100
    s = Svg(w, h)
    glossy_disc(s, 50, 46, 42, "navy", 4, shadow=6)
    s.add(rect(40, 62, 20, 8, 3, fill=GREY_3, stroke=INK, sw=3))
    s.add(path("M 34 46 Q 34 62 50 62 Q 66 62 66 46", stroke=INK, sw=8))
    s.add(path("M 34 46 Q 34 62 50 62 Q 66 62 66 46", stroke=GREY_2, sw=3.5))
    s.add(rect(39, 18, 22, 38, 11, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=4))
    for k in range(3):
        s.add(path("M 42 %s L 58 %s" % (f(28 + k * 7), f(28 + k * 7)), stroke=GREY_3, sw=2.5))
    s.add(rect(43, 22, 5, 12, 2.5, fill=WHITE, opacity=0.9))
    for k, rr in enumerate((10, 18)):
        for side in (-1, 1):
            a0, a1 = math.radians(-40), math.radians(40)
            cx = 50 + side * 12
            sx, sy = cx + side * rr * math.cos(a0), 36 + rr * math.sin(a0)
            ex, ey = cx + side * rr * math.cos(a1), 36 + rr * math.sin(a1)
            s.add(path("M %s %s A %s %s 0 0 %d %s %s" % (f(sx), f(sy), f(rr), f(rr), 1 if side > 0 else 0, f(ex), f(ey)),
                       stroke=YELLOW, sw=4))
    return s.text()


# --- the bar frames

def open_frame(s, x, y, w, h, r, family=("gold",)):
    """A golden frame around an open bar: the game draws the bar itself inside it."""
    s.add(rect(x, y + 5, w, h, r, stroke=INK, sw=18, opacity=0.35))
    s.add(rect(x, y, w, h, r, stroke=INK, sw=18))
    s.add(rect(x, y, w, h, r, stroke=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), sw=10))
    s.add(rect(x + r * 0.5, y - 6, w - r, 3, 1.5, fill=WHITE, opacity=0.6))
    s.add(rect(x, y, w, h, r, stroke=INK, sw=2, opacity=0.6))


def make_possession():
    """The possession bar's frame: open in the middle, a notch at the halfway mark."""
    w, h = 900, 64
    s = Svg(w, h)
    open_frame(s, 12, 12, w - 24, h - 30, 16)
    mx = w / 2
    for y0, y1 in ((2, 14), (h - 24, h - 12)):
        s.add(poly([(mx - 9, y0), (mx + 9, y0), (mx, y1)] if y0 < 10 else [(mx, y0), (mx + 9, y1), (mx - 9, y1)],
                   fill=WHITE, stroke=INK, sw=3))
    football(s, 26, 28, 20, 3.5)
    football(s, w - 26, 28, 20, 3.5)
    return s.text()


def bolt(s, cx, cy, k):
    pts = [(4, -22), (-10, 2), (0, 2), (-5, 22), (11, -4), (1, -4), (6, -22)]
    s.add(poly([(cx + x * k, cy + y * k) for x, y in pts], fill=YELLOW, stroke=INK, sw=3.5))


def smiley(s, cx, cy, r):
    s.add(circle(cx, cy, r, fill=s.radial([(0, YELLOW_LIGHT), (1, YELLOW)], cx=0.4, cy=0.35), stroke=INK, sw=3.5))
    s.add(ellipse(cx - r * 0.35, cy - r * 0.2, 2.8, 4, fill=INK))
    s.add(ellipse(cx + r * 0.35, cy - r * 0.2, 2.8, 4, fill=INK))
    s.add(path("M %s %s Q %s %s %s %s" % (f(cx - r * 0.5), f(cy + r * 0.2), f(cx), f(cy + r * 0.8), f(cx + r * 0.5),
                                          f(cy + r * 0.2)), stroke=INK, sw=3))


def make_condition_bar(kind):
    """A condition bar's frame: a badge at the left (a bolt for fitness, a smile for morale), the
    open bar to its right."""
    w, h = 340, 70
    s = Svg(w, h)
    open_frame(s, 56, 20, w - 68, h - 40, 12)
    glossy_disc(s, 34, 32, 28, "green" if kind == "fitness" else "purple", 4, shadow=5)
    if kind == "fitness":
        bolt(s, 34, 32, 0.95)
    else:
        smiley(s, 34, 32, 17)
    return s.text()


# --- the event card: the portrait's medallion and the penalty-miss mark

MEDAL = 200
MEDAL_C, MEDAL_R = MEDAL / 2, 76   # the portrait's round window; the face at 1.2 fills it

# Frame k is event kind k + 1: the colour of the rosette behind the medallion.
EVENT_RAYS = ("green", "yellow", "red", "grey", "green", "purple", "red")


def make_medallion(family, goal):
    """The portrait's medallion on the event card: a sky window in a golden ring on a rosette in the
    event's colour, sparkles for a goal. The game lays the face over the window."""
    s = Svg(MEDAL, MEDAL)
    light, base, dark = FAMILIES[family]
    c = MEDAL_C
    # a prize rosette: a ring of lobes round the medallion
    lobes = [(c + 86 * math.cos(math.radians(a)), c + 86 * math.sin(math.radians(a))) for a in range(0, 360, 24)]
    for x, y in lobes:
        s.add(circle(x, y + 4, 13, fill=INK, opacity=0.3))
    for x, y in lobes:
        s.add(circle(x, y, 13, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=4))
    s.add(circle(c, c, 88, fill=base))
    s.add(circle(c, c + 5, MEDAL_R + 8, fill=INK, opacity=0.35))
    s.add(circle(c, c, MEDAL_R + 8, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=5))
    s.add(circle(c, c, MEDAL_R, fill=s.radial([(0, "#DDF6FF"), (0.7, SKY), (1, BLUE_LIGHT)], cx=0.5, cy=0.35, r=0.65),
                 stroke=INK, sw=4))
    s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (f(c - MEDAL_R * 0.75), f(c - MEDAL_R * 0.5), f(MEDAL_R), f(MEDAL_R),
                                                f(c + MEDAL_R * 0.3), f(c - MEDAL_R * 0.92)), stroke=WHITE, sw=5, opacity=0.6))
    if goal:
        for x, y, r in ((20, 28, 12), (180, 30, 10), (182, 172, 11), (22, 174, 9)):
            s.add(poly(star_points(x, y, r, r * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    return s.text()


def goal_net(s, cx, cy):
    s.add(rect(cx - 56, cy - 28, 112, 58, 4, fill=INK, opacity=0.25))
    for k in range(1, 7):
        x = cx - 56 + k * 16
        s.add(path("M %s %s L %s %s" % (f(x), f(cy - 28), f(x), f(cy + 30)), stroke=WHITE, sw=2, opacity=0.7))
    for k in range(1, 4):
        y = cy - 28 + k * 14.5
        s.add(path("M %s %s L %s %s" % (f(cx - 56), f(y), f(cx + 56), f(y)), stroke=WHITE, sw=2, opacity=0.7))
    s.add(poly([(cx - 58, cy + 32), (cx - 58, cy - 30), (cx + 58, cy - 30), (cx + 58, cy + 32)], closed=False, stroke=INK, sw=10))
    s.add(poly([(cx - 58, cy + 32), (cx - 58, cy - 30), (cx + 58, cy - 30), (cx + 58, cy + 32)], closed=False, stroke=WHITE, sw=5))


def cross(s, cx, cy, r):
    for d in ((-1, -1, 1, 1), (1, -1, -1, 1)):
        s.add(path("M %s %s L %s %s" % (f(cx + d[0] * r), f(cy + d[1] * r), f(cx + d[2] * r), f(cy + d[3] * r)), stroke=INK, sw=14))
        s.add(path("M %s %s L %s %s" % (f(cx + d[0] * r), f(cy + d[1] * r), f(cx + d[2] * r), f(cy + d[3] * r)), stroke=RED, sw=7))


PEN_W, PEN_H = 180, 130


def make_penalty_miss():
    """The penalty-miss mark: the goal and its spot, the ball flying wide past the post, a red
    cross."""
    s = Svg(PEN_W, PEN_H)
    goal_net(s, 76, 58)
    s.add(ellipse(76, 112, 30, 7, fill=WHITE, stroke=INK, sw=3))
    s.add(path("M 80 108 Q 120 80 146 30", stroke=WHITE, sw=4, opacity=0.85, extra='stroke-dasharray="8 8"'))
    football(s, 152, 24, 16, 3.5)
    cross(s, 150, 92, 17)
    return s.text()


# --- the runners: small figures crossing the pitch, facing left

RUN_W, RUN_H = 120, 160

# Each: shirt, shorts, socks, hair, and what they carry.
RUNNERS = (
    (RED, WHITE, RED, "#6B3B1F", "ball"),
    (BLUE, BLUE_DARK, WHITE, "#F2C14E", "none"),
    (INK_SOFT, INK, INK, "#3A2412", "referee"),
    (GRASS, WHITE, GRASS, "#C0502A", "banner"),
    ("#E89B0C", "#E89B0C", "#E89B0C", None, "mascot"),
    (GRASS_LIME, INK_SOFT, GRASS_LIME, "#1B1B1B", "keeper"),
    (PURPLE, PURPLE_DARK, WHITE, "#6B3B1F", "ballboy"),
    (WHITE, BLUE_DARK, WHITE, "#8A5A2B", "physio"),
    (None, None, None, None, "dog"),
    ("#FFE14A", INK_SOFT, INK_SOFT, "#3A2412", "steward"),
    (GREY_4, INK, INK, "#C0502A", "camera"),
)


def limb(s, pts, col, w):
    s.add(poly(pts, closed=False, stroke=INK, sw=w + 7))
    s.add(poly(pts, closed=False, stroke=col, sw=w))


def make_dog():
    s = Svg(RUN_W, RUN_H)
    brown, dark = "#C98A4B", "#87522A"
    s.add(ellipse(62, 150, 44, 6, fill=INK, opacity=0.25))
    limb(s, [(78, 108), (92, 124), (104, 140)], dark, 8)
    limb(s, [(40, 108), (30, 126), (22, 140)], dark, 8)
    s.add(path("M 88 100 Q 108 84 110 66", stroke=INK, sw=13))
    s.add(path("M 88 100 Q 108 84 110 66", stroke=brown, sw=7))
    s.add(ellipse(62, 102, 34, 18, fill=brown, stroke=INK, sw=4))
    s.add(ellipse(60, 96, 20, 6, fill=WHITE, opacity=0.35))
    limb(s, [(74, 112), (82, 128), (94, 140)], brown, 8)
    limb(s, [(46, 112), (40, 128), (30, 140)], brown, 8)
    s.add(circle(32, 82, 20, fill=brown, stroke=INK, sw=4))
    s.add(ellipse(16, 88, 12, 9, fill="#E8C29A", stroke=INK, sw=3))
    s.add(circle(9, 85, 4, fill=INK))
    s.add(circle(28, 76, 3.5, fill=INK))
    s.add(path("M 38 68 Q 54 62 50 92 Q 42 82 38 68 Z", fill=dark, stroke=INK, sw=3))
    s.add(path("M 14 96 Q 18 108 24 98", fill=RED_LIGHT, stroke=INK, sw=2.5))
    s.add(rect(44, 90, 10, 18, 4, fill=RED, stroke=INK, sw=2.5, extra='transform="rotate(-20 49 99)"'))
    return s.text()


def make_runner_figure(shirt, shorts, socks, hair, extra):
    if extra == "dog":
        return make_dog()
    s = Svg(RUN_W, RUN_H)
    skin = SKIN_DARK if extra in ("keeper", "steward") else SKIN
    hip, shoulder, head = (62, 102), (58, 66), (52, 38)
    s.add(ellipse(60, 152, 38, 6, fill=INK, opacity=0.25))
    boot = INK_SOFT
    # the far arm and the far leg, swung back
    limb(s, [(shoulder[0] + 6, shoulder[1] + 4), (82, 84), (94, 74)], skin, 9)
    limb(s, [(hip[0] + 4, hip[1] + 4), (84, 120), (100, 128)], socks, 11)
    limb(s, [(100, 128), (106, 124)], boot, 9)
    if extra == "banner":
        # a flag on a pole over the shoulder: its word reads only from this side
        s.add(path("M 80 104 L 114 6", stroke=INK, sw=8))
        s.add(path("M 80 104 L 114 6", stroke=WOOD, sw=4))
        s.add(path("M 112 10 L 74 6 Q 70 22 76 42 L 104 44 Z", fill=YELLOW, stroke=INK, sw=4))
        lettering(s, "GO!", 91, 16, 2.6, INK, 4)
    # the body and the shorts
    s.add(path("M %s %s L %s %s" % (f(hip[0]), f(hip[1] - 6), f(shoulder[0]), f(shoulder[1])), stroke=INK, sw=38))
    s.add(path("M %s %s L %s %s" % (f(hip[0]), f(hip[1] - 6), f(shoulder[0]), f(shoulder[1])), stroke=shirt, sw=30))
    s.add(poly([(44, 96), (80, 96), (84, 114), (42, 114)], fill=shorts, stroke=INK, sw=4))
    if extra == "steward":
        for y in (74, 88):
            s.add(path("M 46 %s L 74 %s" % (f(y), f(y + 2)), stroke=GREY_1, sw=5))
    if extra == "referee":
        s.add(path("M 50 60 L 66 60", stroke=WHITE, sw=3))
    if extra == "physio":
        s.add(rect(70, 84, 36, 26, 5, fill=RED, stroke=INK, sw=3.5))
        s.add(path("M 88 90 L 88 104 M 81 97 L 95 97", stroke=WHITE, sw=4))
        s.add(path("M 76 84 Q 88 72 100 84", stroke=INK, sw=3.5))
    if extra == "mascot":
        s.add(ellipse(62, 86, 14, 18, fill=YELLOW_LIGHT, opacity=0.9))
    s.add(path("M %s %s L %s %s" % (f(hip[0] + 6), f(hip[1] - 28), f(shoulder[0] + 4), f(shoulder[1] + 2)), stroke=WHITE, sw=5,
               opacity=0.4))
    # the head
    if extra == "mascot":
        mane = star_points(head[0], head[1] - 2, 36, 26, 12)
        s.add(poly(mane, fill="#C0502A", stroke=INK, sw=4))
        s.add(circle(head[0], head[1], 24, fill=YELLOW, stroke=INK, sw=4))
        s.add(ellipse(head[0] - 12, head[1] + 8, 12, 9, fill=YELLOW_LIGHT, stroke=INK, sw=3))
        s.add(ellipse(head[0] - 20, head[1] + 3, 4, 3, fill=INK))
        s.add(ellipse(head[0] - 8, head[1] - 6, 3.5, 4.5, fill=INK))
        s.add(circle(head[0] + 12, head[1] - 20, 7, fill=YELLOW, stroke=INK, sw=3))
    else:
        s.add(circle(head[0], head[1], 22, fill=skin, stroke=INK, sw=4))
        if hair:
            s.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(map(f, (
                head[0] - 20, head[1] - 6, head[0] - 14, head[1] - 28, head[0] + 8, head[1] - 23,
                head[0] + 26, head[1] - 16, head[0] + 20, head[1] + 6, head[0] + 8, head[1] - 8, head[0] - 6, head[1] - 10))),
                fill=hair, stroke=INK, sw=3.5))
        s.add(ellipse(head[0] - 11, head[1] - 1, 3.5, 4.5, fill=INK))
        s.add(path("M %s %s Q %s %s %s %s" % tuple(map(f, (head[0] - 18, head[1] + 9, head[0] - 10, head[1] + 16,
                                                         head[0] - 2, head[1] + 11))), stroke=INK, sw=3))
        s.add(circle(head[0] + 9, head[1] + 4, 5, fill=SKIN_DARK, stroke=INK, sw=2.5))
        if extra == "keeper":
            s.add(path("M %s %s Q %s %s %s %s" % tuple(map(f, (head[0] - 18, head[1] - 12, head[0], head[1] - 32,
                                                             head[0] + 20, head[1] - 10))), stroke=RED, sw=5))
        if extra == "steward":
            s.add(path("M 30 28 Q 52 6 74 28 L 30 28 Z", fill=INK_SOFT, stroke=INK, sw=3.5))
            s.add(path("M 24 30 L 44 28", stroke=INK, sw=6))
    # the near leg, stepping forward, and the near arm
    limb(s, [(hip[0] - 4, hip[1] + 6), (40, 124), (30, 144)], skin if extra not in ("mascot", "camera") else socks, 11)
    s.add(path("M 40 126 L 31 142", stroke=socks, sw=10))
    limb(s, [(30, 144), (18, 144)], boot, 9)
    hand = (30, 62)
    limb(s, [(shoulder[0] - 2, shoulder[1] + 6), (38, 84), hand], skin if extra != "mascot" else shirt, 9)
    if extra == "ball":
        football(s, 16, 140, 13, 3)
    elif extra == "referee":
        s.add(rect(20, 36, 16, 22, 3, fill=YELLOW, stroke=INK, sw=3, extra='transform="rotate(-12 28 47)"'))
        s.add(circle(hand[0], hand[1], 6, fill=skin, stroke=INK, sw=3))
    elif extra == "keeper":
        s.add(circle(hand[0], hand[1], 11, fill=WHITE, stroke=INK, sw=4))
        s.add(circle(94, 74, 10, fill=WHITE, stroke=INK, sw=4))
    elif extra == "ballboy":
        football(s, 30, 76, 14, 3)
    elif extra == "camera":
        s.add(rect(36, 30, 56, 32, 6, fill=INK_SOFT, stroke=INK, sw=4, extra='transform="rotate(-6 64 46)"'))
        s.add(rect(18, 36, 22, 22, 4, fill=GREY_3, stroke=INK, sw=4))
        s.add(circle(18, 47, 8, fill=BLUE_LIGHT, stroke=INK, sw=3))
        s.add(circle(80, 28, 4, fill=RED))
    elif extra == "mascot":
        s.add(circle(hand[0], hand[1], 8, fill=YELLOW_LIGHT, stroke=INK, sw=3))
    else:
        s.add(circle(hand[0], hand[1], 6, fill=skin, stroke=INK, sw=3))
    return s.text()


# --- the flyers over the stands, facing left

FLY_W, FLY_H = 200, 150


def make_flyer(kind):
    s = Svg(FLY_W, FLY_H)
    if kind == "bird":
        s.add(path("M 100 70 Q 70 20 30 30 Q 64 44 86 82 Z", fill=GREY_1, stroke=INK, sw=4))
        s.add(ellipse(104, 84, 40, 18, fill=WHITE, stroke=INK, sw=4))
        s.add(path("M 138 80 L 172 70 L 162 92 Z", fill=GREY_2, stroke=INK, sw=4))
        s.add(circle(70, 76, 14, fill=WHITE, stroke=INK, sw=4))
        s.add(path("M 58 74 L 40 80 L 58 84 Z", fill=YELLOW, stroke=INK, sw=3))
        s.add(circle(68, 72, 3, fill=INK))
        s.add(path("M 104 74 Q 130 16 176 22 Q 144 40 122 84 Z", fill=WHITE, stroke=INK, sw=4))
        s.add(path("M 150 26 Q 164 22 176 22 Q 168 30 160 34 Z", fill=INK_SOFT))
    elif kind == "balloon":
        s.add(path("M 100 102 Q 92 118 104 128 Q 114 138 100 148", stroke=INK, sw=2.5))
        s.add(ellipse(100, 56, 40, 48, fill=s.radial([(0, RED_LIGHT), (0.7, RED), (1, RED_DARK)], cx=0.38, cy=0.32, r=0.7),
                      stroke=INK, sw=5))
        s.add(poly([(92, 108), (108, 108), (100, 100)], fill=RED_DARK, stroke=INK, sw=3))
        s.add(ellipse(86, 38, 9, 15, fill=WHITE, opacity=0.7, extra='transform="rotate(25 86 38)"'))
    elif kind == "blimp":
        s.add(poly([(160, 64), (192, 34), (196, 60), (178, 74)], fill=RED, stroke=INK, sw=4))
        s.add(poly([(160, 86), (192, 116), (196, 90), (178, 76)], fill=RED, stroke=INK, sw=4))
        s.add(ellipse(98, 74, 90, 38, fill=s.linear([(0, WHITE), (0.6, GREY_2), (1, GREY_3)]), stroke=INK, sw=5))
        s.add(path("M 24 70 Q 98 60 180 70 L 180 82 Q 98 72 22 82 Z", fill=RED, opacity=0.9))
        s.add(ellipse(98, 74, 90, 38, stroke=INK, sw=5))
        s.add(ellipse(70, 52, 40, 8, fill=WHITE, opacity=0.7))
        s.add(rect(76, 110, 40, 16, 6, fill=YELLOW, stroke=INK, sw=4))
        for x in (84, 96, 108):
            s.add(rect(x - 3, 114, 6, 6, 1.5, fill=BLUE_LIGHT))
    elif kind == "plane":
        s.add(poly([(20, 70), (180, 30), (110, 90)], fill=WHITE, stroke=INK, sw=4))
        s.add(poly([(20, 70), (180, 30), (130, 116), (100, 94)], fill=GREY_1, stroke=INK, sw=4))
        s.add(poly([(20, 70), (180, 30), (110, 90)], fill=WHITE, stroke=INK, sw=4))
        s.add(path("M 20 70 L 110 90", stroke=GREY_3, sw=2.5))
        for k in range(3):
            s.add(path("M %s %s L %s %s" % (f(150 + k * 6), f(90 + k * 14), f(192), f(84 + k * 16)), stroke=WHITE, sw=4,
                       opacity=0.7))
    elif kind == "kite":
        s.add(path("M 96 108 Q 130 116 140 96 Q 150 78 172 92 Q 190 104 196 130", stroke=INK, sw=2.5))
        for k, (x, y) in enumerate(((130, 111), (156, 84), (186, 110))):
            s.add(poly([(x - 8, y - 6), (x + 8, y + 6), (x + 8, y - 6), (x - 8, y + 6)], fill=(RED, YELLOW, BLUE)[k],
                       stroke=INK, sw=2.5))
        kite = [(70, 10), (112, 52), (96, 110), (40, 62)]
        s.add(poly([(x + 4, y + 6) for x, y in kite], fill=INK, opacity=0.3))
        s.add(poly([kite[0], kite[1], (80, 64)], fill=YELLOW, stroke=INK, sw=3))
        s.add(poly([kite[1], kite[2], (80, 64)], fill=RED, stroke=INK, sw=3))
        s.add(poly([kite[2], kite[3], (80, 64)], fill=YELLOW, stroke=INK, sw=3))
        s.add(poly([kite[3], kite[0], (80, 64)], fill=RED, stroke=INK, sw=3))
        s.add(poly(kite, stroke=INK, sw=5))
    return s.text()


# --- the half-time and full-time board

# The board stands over the lower part of the match-preparation screen (the controller's plate
# keeps the top right corner). The game draws on it: the kit colours and names in the two name
# plates, the title in the middle plate, the score, the values of the statistics rows, the event
# lists in the two side panels and the button's text. Keep these numbers in step with the game's
# board layout.
BOARD_W, BOARD_H = 1320, 625
NAME_PLATES = ((46, 38, 470, 50), (804, 38, 470, 50))
TITLE_PLATE = (540, 36, 240, 54)
SCORE_WIN = (540, 108, 240, 104)        # the big score window: x, y, width, height
ROWS_Y = (246, 300, 354)                # the statistics rows' centres
ROW_X, ROW_W = 430, 460                 # the statistics column
LIST_PANELS = ((46, 108, 364, 470), (910, 108, 364, 470))
BUTTON = (505, 392, 310, 68)            # the plate the button's text stands on


def make_board(final):
    s = Svg(BOARD_W, BOARD_H)
    x, y, w, h = 6, 6, BOARD_W - 12, BOARD_H - 20
    rim = (YELLOW_LIGHT, YELLOW, YELLOW_DARK) if final else (BLUE_LIGHT, BLUE, BLUE_DARK)
    if final:
        s.add(circle(BOARD_W / 2, 110, 420, fill=s.radial([(0, YELLOW_LIGHT, 0.5), (1, YELLOW_LIGHT, 0)])))
    s.add(rect(x, y + 10, w, h, 36, fill=INK, opacity=0.35))
    s.add(rect(x, y, w, h, 36, fill=s.linear([(0, rim[0]), (0.5, rim[1]), (1, rim[2])]), stroke=INK, sw=6))
    s.add(rect(x + 16, y + 6, w - 32, 20, 10, fill=WHITE, opacity=0.3))
    # the field
    fx, fy, fw, fh = x + 22, y + 22, w - 44, h - 44
    s.add(rect(fx, fy, fw, fh, 22, fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    # the header: a navy band; the name plates are left dark for the kit colours
    s.add(rect(fx, fy, fw, 72, 22, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
    s.add(rect(fx, fy + 50, fw, 22, 0, fill=INK))
    for px, py, pw, ph in NAME_PLATES:
        s.add(rect(px - 4, py - 4, pw + 8, ph + 8, 16, fill=rim[1], stroke=INK, sw=3))
        s.add(rect(px, py, pw, ph, 13, fill="#0E1730"))
    tx, ty, tw, th = TITLE_PLATE
    s.add(rect(tx, ty, tw, th, 18, fill=s.linear([(0, rim[0]), (1, rim[2])]), stroke=INK, sw=4))
    s.add(rect(tx + 10, ty + 5, tw - 20, 14, 7, fill=WHITE, opacity=0.35))
    # the score window
    sx, sy, sw_, sh = SCORE_WIN
    s.add(rect(sx - 12, sy - 10, sw_ + 24, sh + 20, 30, fill=s.linear([(0, rim[0]), (1, rim[2])]), stroke=INK, sw=5))
    s.add(rect(sx, sy, sw_, sh, 22, fill=s.linear([(0, INK), (1, "#0E1730")]), stroke=INK, sw=4))
    s.add(rect(sx + 14, sy + 7, sw_ - 28, 20, 10, fill=WHITE, opacity=0.12))
    # stars or laurels at the score's sides
    for side in (-1, 1):
        cx, cy = BOARD_W / 2 + side * 168, sy + sh / 2
        if final:
            for k in range(9):
                a = math.radians(200 + k * 17.5)
                if 250 < 200 + k * 17.5 < 290:
                    continue
                lx, ly = cx + 40 * math.cos(a), cy + 4 - 40 * math.sin(a)
                s.add(ellipse(lx, ly, 12, 6, fill=GRASS, stroke=INK, sw=2.5,
                              extra='transform="rotate(%s %s %s)"' % (f(-math.degrees(a) + 90), f(lx), f(ly))))
        s.add(poly(star_points(cx, cy, 24, 10, 5), fill=rim[1] if final else YELLOW, stroke=INK, sw=4))
    # the statistics rows: a plate for each value and one for the label
    for cy in ROWS_Y:
        s.add(rect(ROW_X, cy - 25, ROW_W, 50, 17, fill=s.linear([(0, "#3E5A8C"), (1, INK_SOFT)]), stroke=INK, sw=4))
        s.add(rect(ROW_X + 12, cy - 21, ROW_W - 24, 8, 4, fill=WHITE, opacity=0.2))
        for vx in (ROW_X + 10, ROW_X + ROW_W - 10 - 104):
            s.add(rect(vx, cy - 17, 104, 34, 12, fill=INK, stroke=rim[1], sw=3))
    # the event lists: two cream panels with ruled rows
    for px, py, pw, ph in LIST_PANELS:
        s.add(rect(px, py + 5, pw, ph, 18, fill=INK, opacity=0.18))
        s.add(rect(px, py, pw, ph, 18, fill="#FFFDF6", stroke=INK, sw=4))
        s.add(rect(px, py, pw, 10, 5, fill=rim[1], opacity=0.8))
        for k in range(1, 16):
            ly = py + 10 + k * 29
            if ly > py + ph - 14:
                break
            s.add(path("M %s %s L %s %s" % (f(px + 14), f(ly), f(px + pw - 14), f(ly)), stroke=CREAM_SHADE, sw=2))
        s.add(path("M %s %s L %s %s" % (f(px + 62), f(py + 16), f(px + 62), f(py + ph - 12)), stroke=CREAM_SHADE, sw=2))
    # the button: a green plate the board's prompt stands on
    glossy_box(s, BUTTON[0], BUTTON[1], BUTTON[2], BUTTON[3], 24, "green", 5, shadow=6)
    if final:
        # gold trim round the field, a trophy on each side of the title plate
        s.add(rect(fx + 6, fy + 78, fw - 12, fh - 84, 16, stroke=YELLOW, sw=4))
        for cx in (TITLE_PLATE[0] - 4, TITLE_PLATE[0] + TITLE_PLATE[2] + 4):
            s.add(circle(cx, 63, 30, fill=s.radial([(0, WHITE, 0.7), (1, YELLOW_LIGHT, 0)])))
            trophy(s, cx, 66, 0.75)
        for cx, cy, r in ((60, 36, 14), (1260, 40, 14), (40, 590, 12), (1280, 590, 12)):
            s.add(poly(star_points(cx, cy, r, r * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    # rivets
    for cx, cy in ((x + 14, y + 14), (x + w - 14, y + 14), (x + 14, y + h - 14), (x + w - 14, y + h - 14)):
        s.add(circle(cx, cy, 6, fill=YELLOW_LIGHT if not final else WHITE, stroke=INK, sw=2.5))
    return s.text()


def make_toggle():
    """The statistics toggle: a blank blue button with a white inner ring."""
    w, h = 300, 90
    s = Svg(w, h)
    ringed_body(s, w, h, 26, "blue", 5, WHITE, 0.5)
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_live_bg", [("live_bg_%s.svg" % m, make_bg(m)) for m in ("day", "evening", "rain", "snow")], W, H,
        group="match", origin=(0, 0))
    add("spr_live_header", [("live_header.svg", make_header())], HEAD_W, HEAD_H, group="match", origin=(0, 0))
    add("spr_live_clock", [("live_clock.svg", make_clock())], 240, 100, group="match")
    add("spr_live_score", [("live_score.svg", make_score())], 360, 150, group="match")
    add("spr_live_comment", [("live_comment.svg", make_comment_box())], BOX_W, BOX_H, group="match")
    add("spr_live_mic", [("live_mic.svg", make_mic())], 100, 100, group="match")
    add("spr_live_possession", [("live_possession.svg", make_possession())], 900, 64, group="match")
    add("spr_live_fitness", [("live_fitness.svg", make_condition_bar("fitness"))], 340, 70, group="match")
    add("spr_live_morale", [("live_morale.svg", make_condition_bar("morale"))], 340, 70, group="match")
    add("spr_live_event", [("live_event_%d.svg" % (k + 1), make_medallion(fam, k in (0, 4)))
                           for k, fam in enumerate(EVENT_RAYS)], MEDAL, MEDAL, group="match")
    add("spr_live_marker", [("live_marker.svg", make_marker(True)), ("live_marker_dim.svg", make_marker(False))], 180, 72,
        group="match")
    add("spr_live_runner", [("live_runner_%d.svg" % (k + 1), make_runner_figure(*r)) for k, r in enumerate(RUNNERS)],
        RUN_W, RUN_H, group="match")
    add("spr_live_flyer", [("live_flyer_%d.svg" % (k + 1), make_flyer(kd))
                           for k, kd in enumerate(("bird", "balloon", "blimp", "plane", "kite"))], FLY_W, FLY_H, group="match")
    add("spr_board_frame", [("board_frame.svg", make_board(False)), ("board_frame_final.svg", make_board(True))],
        BOARD_W, BOARD_H, group="match")
    add("spr_board_toggle", [("board_toggle.svg", make_toggle())], 300, 90, group="match")
    add("spr_live_penalty_miss", [("live_penalty_miss.svg", make_penalty_miss())], PEN_W, PEN_H, group="match")
