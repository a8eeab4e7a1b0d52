"""The manager's tools for each half: the tactic slider (its plate, track, knob and arrow), the
park-the-bus and kamikaze pictures and their toggles, the coach with the megaphone and the
talk-given pictures, the team-talk panel with its four emphases, its spinning ball and close
button, the doctor with the lasagna and the water bottle, the coach boost button of the live
screen, the water-bottle gift, the nutrition screen's packs and their flying feedback, and the
five-frame stars of the star ratings with the rating bar's plate.
"""
import math
import re

from .header import make_icon_drink, make_icon_lasagna
from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT, GREY_1, GREY_2, GREY_3, GREY_4,
    INK, INK_SOFT, P, RED, RED_DARK, RED_LIGHT, SKY, Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle,
    ellipse, f, glossy_box, glossy_disc, path, poly, rect, star_points)
from .match import whistle
from .market import coin
from .shared import make_panel
from .startup import football

ORANGE_LIGHT, ORANGE, ORANGE_DARK = "#FFB24A", "#FF8A1F", "#D9600B"
WATER_LIGHT, WATER, WATER_DARK = "#D8F3FF", "#8FD8F7", "#3FA9E0"


def embed(s, svg_text, x, y, scale, prefix):
    """Draws another picture's SVG into s with its top left at (x, y), scaled; its gradients keep
    their own names under a prefix."""
    defs = re.search(r"<defs>(.*)</defs>", svg_text, re.S)
    body = re.sub(r"<svg[^>]*>|</svg>|<defs>.*</defs>", "", svg_text, flags=re.S)

    def rename(t):
        return re.sub(r'id="([^"]+)"', r'id="%s\1"' % prefix, t).replace("url(#", "url(#" + prefix)

    if defs:
        s.defs.append(rename(defs.group(1)))
    s.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (f(x), f(y), f(scale), rename(body).strip()))


def navy_plate(w, h, r, outline, shadow, inset):
    """A glossy navy plate with a golden inner rim, for white texts and the tools on it."""
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 10 - shadow, r, "navy", outline, shadow=shadow)
    s.add(rect(4 + inset, 4 + inset, w - 8 - 2 * inset, h - 10 - shadow - 2 * inset, max(r - inset, 6), stroke=YELLOW,
               sw=3, opacity=0.85))
    return s.text()


# --- the tactic slider

def make_tactic_panel():
    """The navy plate behind the slider, its toggles and its arrow."""
    return navy_plate(600, 100, 28, 6, 8, 9)


TRACK_W, TRACK_H = 352, 52


def make_tactic_track():
    """The track in three thirds, blue (defensive), green (balanced), red (attacking), the stops at
    its ends and in its middle, 150 units apart."""
    s = Svg(TRACK_W, TRACK_H)
    mid, cy, th = TRACK_W / 2, TRACK_H / 2, 20
    left, right = mid - 150, mid + 150
    s.add(rect(left - 12, cy - th / 2 + 4, right - left + 24, th, th / 2, fill=INK, opacity=0.35))
    thirds = ((left - 12, mid - 50, BLUE_LIGHT, BLUE, BLUE_DARK), (mid - 50, mid + 50, GRASS_LIGHT, GRASS, GRASS_DARK),
              (mid + 50, right + 12, RED_LIGHT, RED, RED_DARK))
    for k, (x0, x1, light, base, dark) in enumerate(thirds):
        r = th / 2 if k != 1 else 0
        s.add(rect(x0, cy - th / 2, x1 - x0, th, r, fill=s.linear([(0, light), (0.5, base), (1, dark)])))
        if k == 0:
            s.add(rect(x0 + th / 2, cy - th / 2, x1 - x0 - th / 2, th, 0, fill=s.linear([(0, light), (0.5, base), (1, dark)])))
        if k == 2:
            s.add(rect(x0, cy - th / 2, x1 - x0 - th / 2, th, 0, fill=s.linear([(0, light), (0.5, base), (1, dark)])))
    s.add(rect(left - 12, cy - th / 2, right - left + 24, th, th / 2, stroke=INK, sw=4))
    s.add(rect(left - 4, cy - th / 2 + 3, right - left + 8, 5, 2.5, fill=WHITE, opacity=0.45))
    for x in (mid - 50, mid + 50):
        s.add(path("M %s L %s" % (P(x, cy - th / 2 + 2), P(x, cy + th / 2 - 2)), stroke=INK, sw=2.5, opacity=0.6))
    for x in (left, mid, right):
        s.add(circle(x, cy, 4.5, fill=WHITE, stroke=INK, sw=2))
    return s.text()


def make_tactic_knob():
    """A golden knob with three grip lines."""
    w = h = 52
    s = Svg(w, h)
    glossy_disc(s, 26, 24, 21, "yellow", 4, shadow=4)
    for dx in (-6, 0, 6):
        s.add(path("M %s L %s" % (P(26 + dx, 16), P(26 + dx, 32)), stroke="#B8740A", sw=2.5))
    return s.text()


def make_tactic_arrow():
    """An arrow pointing up the pitch, white so that the game can tint it for the extreme tactics."""
    w, h = 44, 72
    s = Svg(w, h)
    pts = [(22, 3), (41, 28), (30, 28), (30, 66), (14, 66), (14, 28), (3, 28)]
    s.add(poly([(x, y + 3) for x, y in pts], fill=INK, opacity=0.3))
    s.add(poly(pts, fill=s.linear([(0, WHITE), (1, "#E9EEF5")]), stroke=INK, sw=4))
    s.add(poly([(22, 10), (33, 25), (22, 21)], fill=WHITE, opacity=0.9))
    return s.text()


def make_parkbus():
    """A team coach from the side: a yellow body, a band of windows, two wheels and a headlight."""
    w, h = 120, 72
    s = Svg(w, h)
    s.add(rect(6, 14, 108, 46, 12, fill=INK, opacity=0.3))
    s.add(rect(6, 8, 108, 46, 12, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=4))
    # the windows and the door
    s.add(rect(14, 15, 74, 16, 4, fill=s.linear([(0, SKY), (1, BLUE)]), stroke=INK, sw=2.5))
    for x in (32, 50, 68):
        s.add(path("M %s L %s" % (P(x, 15), P(x, 31)), stroke=INK, sw=2.5))
    s.add(rect(94, 15, 14, 30, 3, fill=s.linear([(0, SKY), (1, BLUE)]), stroke=INK, sw=2.5))
    s.add(rect(12, 35, 78, 6, 3, fill=BLUE_DARK))
    s.add(circle(109, 48, 3.5, fill=WHITE, stroke=INK, sw=1.5))
    for cx in (30, 88):
        s.add(circle(cx, 55, 10, fill=INK_SOFT, stroke=INK, sw=3))
        s.add(circle(cx, 55, 4, fill=GREY_2))
    s.add(rect(16, 11, 60, 3, 1.5, fill=WHITE, opacity=0.6))
    return s.text()


def make_kamikaze():
    """A football ablaze, flying up and right with its flames trailing behind."""
    w = h = 80
    s = Svg(w, h)
    for col, k in ((RED, 1.0), (ORANGE, 0.75), (YELLOW_LIGHT, 0.5)):
        s.add(path("M %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % (
            P(52 - 14 * k, 22 + 4 * k), P(28, 30 + 4 * k), P(6 + 16 * (1 - k), 74 - 18 * (1 - k)),
            P(30, 56 - 2 * k), P(38, 70 - 14 * (1 - k)), P(42, 52), P(58 + 2 * k, 58 - 6 * k),
            P(56, 40), P(52 - 14 * k, 22 + 4 * k)), fill=col, stroke=INK if k == 1.0 else None, sw=3))
    football(s, 52, 28, 20, 3.5)
    return s.text()


def make_tactic_toggle(family):
    """A round toggle under the extreme tactic's picture."""
    w = h = 64
    s = Svg(w, h)
    glossy_disc(s, 32, 29, 26, family, 4, shadow=5)
    return s.text()


# --- the coach, the doctor and their plate

def make_tool_plate():
    """The plate under the coach and the doctor, with room for a bar below the picture."""
    return navy_plate(104, 98, 22, 5, 7, 7)


def megaphone(s, cx, cy, k, body=(RED_LIGHT, RED, RED_DARK), waves=True):
    """A megaphone pointing right: a handle, a white mouthpiece and a coloured horn."""
    light, base, dark = body
    s.add(rect(cx - 12 * k, cy + 4 * k, 9 * k, 16 * k, 3 * k, fill=INK_SOFT, stroke=INK, sw=3))
    s.add(rect(cx - 26 * k, cy - 7 * k, 14 * k, 14 * k, 4 * k, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=3.5))
    horn = [(cx - 13 * k, cy - 9 * k), (cx + 18 * k, cy - 22 * k), (cx + 18 * k, cy + 22 * k), (cx - 13 * k, cy + 9 * k)]
    s.add(poly(horn, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=4))
    s.add(ellipse(cx + 18 * k, cy, 6 * k, 22 * k, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=3.5))
    s.add(poly([(cx - 8 * k, cy - 8 * k), (cx + 12 * k, cy - 17 * k), (cx + 12 * k, cy - 12 * k), (cx - 8 * k, cy - 4 * k)],
               fill=WHITE, opacity=0.55))
    if waves:
        for r in (30, 40):
            a0, a1 = math.radians(-35), math.radians(35)
            s.add(path("M %s A %s %s 0 0 1 %s" % (
                P(cx + 6 * k + r * k * math.cos(a0), cy + r * k * math.sin(a0)), f(r * k), f(r * k),
                P(cx + 6 * k + r * k * math.cos(a1), cy + r * k * math.sin(a1))), stroke=YELLOW, sw=4))


def tick(s, cx, cy, r):
    s.add(circle(cx, cy + 2, r, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=INK, sw=3))
    s.add(poly([(cx - r * 0.5, cy), (cx - r * 0.1, cy + r * 0.4), (cx + r * 0.55, cy - r * 0.35)], closed=False,
               stroke=WHITE, sw=4))


def make_coach(given):
    """The coach's picture: the megaphone of a talk to give, or, once given, a quiet grey megaphone
    with a green tick."""
    w = h = 96
    s = Svg(w, h)
    if given:
        megaphone(s, 44, 50, 1.2, body=("#B7BECA", GREY_3, GREY_4), waves=False)
        tick(s, 70, 70, 16)
    else:
        megaphone(s, 40, 48, 1.2)
    return s.text()


def make_doctor():
    """The doctor's case, lid up, with a tray of lasagna in it: the booster before the kick-off."""
    w = h = 96
    s = Svg(w, h)
    embed(s, make_icon_lasagna(), 16, 4, 1.45, "l")
    s.add(rect(12, 52, 72, 40, 8, fill=INK, opacity=0.35))
    s.add(rect(12, 46, 72, 40, 8, fill=s.linear([(0, WHITE), (0.6, GREY_1), (1, GREY_2)]), stroke=INK, sw=4))
    cross = [(43, 53), (53, 53), (53, 61), (61, 61), (61, 71), (53, 71), (53, 79), (43, 79), (43, 71), (35, 71),
             (35, 61), (43, 61)]
    s.add(poly(cross, fill=RED, stroke=INK, sw=2.5))
    s.add(rect(18, 49, 60, 5, 2.5, fill=WHITE, opacity=0.8))
    return s.text()


def make_water_bottle():
    """A bottle of water: a blue cap, a clear body half full, a label with a drop."""
    w, h = 60, 96
    s = Svg(w, h)
    body = "M %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s Z" % (
        P(22, 16), P(38, 16), P(48, 22), P(48, 34), P(48, 84), P(48, 92), P(40, 92), P(20, 92), P(12, 92),
        P(12, 84), P(12, 34), P(12, 22), P(22, 16))
    s.add('<path d="%s" transform="translate(0 3)" fill="%s" opacity="0.35"/>' % (body, INK))
    s.add(path(body, fill=s.linear([(0, "#F4FCFF"), (1, WATER_LIGHT)])))
    s.add(path("M %s L %s L %s Q %s %s L %s Q %s %s Z" % (
        P(12, 46), P(48, 42), P(48, 84), P(48, 92), P(40, 92), P(20, 92), P(12, 92), P(12, 84)),
        fill=s.linear([(0, WATER), (1, WATER_DARK)])))
    s.add(path(body, stroke=INK, sw=4))
    s.add(rect(19, 4, 22, 13, 4, fill=s.linear([(0, BLUE_LIGHT), (1, BLUE_DARK)]), stroke=INK, sw=3.5))
    s.add(rect(12.5, 56, 35, 20, 1, fill=WHITE, opacity=0.9))
    s.add(path("M %s Q %s %s Q %s %s Q %s %s Z" % (P(30, 58), P(36, 66), P(34, 70), P(30, 75), P(26, 70), P(24, 66), P(30, 58)),
               fill=BLUE, stroke=INK, sw=1.5))
    s.add(rect(17, 24, 4, 18, 2, fill=WHITE, opacity=0.85))
    return s.text()


# --- the team talk

def heart(s, cx, cy, k, fill):
    d = "M %s C %s %s %s C %s %s %s Z" % (
        P(cx, cy + 22 * k), P(cx - 30 * k, cy + 2 * k), P(cx - 22 * k, cy - 24 * k), P(cx, cy - 10 * k),
        P(cx + 22 * k, cy - 24 * k), P(cx + 30 * k, cy + 2 * k), P(cx, cy + 22 * k))
    s.add(path(d, fill=fill, stroke=INK, sw=4))
    s.add(ellipse(cx - 11 * k, cy - 9 * k, 6 * k, 4 * k, fill=WHITE, opacity=0.7, extra='transform="rotate(-30 %s %s)"' % (f(cx - 11 * k), f(cy - 9 * k))))


def glove(s, cx, cy):
    """A boxing glove punching right."""
    s.add(rect(cx - 30, cy - 6, 16, 24, 4, fill=WHITE, stroke=INK, sw=3.5))
    s.add(path("M %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % (
        P(cx - 16, cy - 14), P(cx - 2, cy - 26), P(cx + 18, cy - 18), P(cx + 34, cy - 10), P(cx + 28, cy + 8),
        P(cx + 22, cy + 26), P(cx - 2, cy + 22), P(cx - 18, cy + 20), P(cx - 16, cy - 14)),
        fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=4))
    s.add(path("M %s Q %s %s" % (P(cx - 6, cy - 2), P(cx + 4, cy + 10), P(cx + 18, cy + 6)), stroke=INK, sw=3))
    s.add(ellipse(cx + 6, cy - 14, 9, 4, fill=WHITE, opacity=0.6))
    for dy in (-14, 0, 14):
        s.add(path("M %s L %s" % (P(cx + 40, cy + dy), P(cx + 50, cy + dy)), stroke=WHITE, sw=4))


def clipboard(s, cx, cy):
    """A tactics board: a clipboard with a little pitch, crosses, rings and an arrow."""
    s.add(rect(cx - 26, cy - 30, 52, 62, 6, fill=s.linear([(0, "#E3A867"), (1, "#B9773D")]), stroke=INK, sw=4))
    s.add(rect(cx - 20, cy - 22, 40, 48, 3, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS)]), stroke=INK, sw=2.5))
    s.add(path("M %s L %s" % (P(cx - 20, cy + 2), P(cx + 20, cy + 2)), stroke=WHITE, sw=2))
    s.add(rect(cx - 10, cy - 36, 20, 10, 3, fill=GREY_2, stroke=INK, sw=3))
    for x, y in ((cx - 10, cy - 12), (cx + 8, cy + 14)):
        s.add(path("M %s L %s M %s L %s" % (P(x - 4, y - 4), P(x + 4, y + 4), P(x + 4, y - 4), P(x - 4, y + 4)),
                   stroke=WHITE, sw=2.5))
    s.add(circle(cx + 9, cy - 11, 4.5, stroke=YELLOW, sw=2.5))
    s.add(path("M %s Q %s %s" % (P(cx - 10, cy + 14), P(cx - 14, cy - 2), P(cx + 2, cy - 6)), stroke=YELLOW, sw=2.5))
    s.add(poly([(cx + 2, cy - 10), (cx + 7, cy - 6), (cx + 1, cy - 2)], fill=YELLOW))


EMPHASES = (("yellow", "megaphone"), ("purple", "heart"), ("red", "glove"), ("green", "board"))


def make_emphasis(family, kind):
    """One emphasis of the talk on a glossy disc: encouragement (the megaphone), fatherly love (a
    heart), batter them (a boxing glove), tactical tips (a tactics board)."""
    w = h = 120
    s = Svg(w, h)
    glossy_disc(s, 60, 56, 50, family, 5, shadow=6)
    if kind == "megaphone":
        megaphone(s, 52, 58, 1.05)
    elif kind == "heart":
        heart(s, 60, 60, 1.15, s.linear([(0, "#FF9BC2"), (1, RED)]))
    elif kind == "glove":
        glove(s, 52, 58)
    else:
        clipboard(s, 60, 60)
    return s.text()


TALK_W, TALK_H = 900, 600


def make_talk_panel():
    """The team talk's panel: the game's blue-rimmed cream panel with a navy band across its top
    for the title."""
    s = Svg(TALK_W, TALK_H)
    rim = 28
    embed(s, make_panel(TALK_W, TALK_H, rim, 40), 0, 0, 1, "p")
    ix, iy, iw = 5 + rim, 5 + rim, TALK_W - 10 - 2 * rim
    s.add(path("M %s L %s Q %s %s L %s L %s L %s Q %s %s Z" % (
        P(ix + 24, iy), P(ix + iw - 24, iy), P(ix + iw, iy), P(ix + iw, iy + 24), P(ix + iw, iy + 76),
        P(ix, iy + 76), P(ix, iy + 24), P(ix, iy), P(ix + 24, iy)),
        fill=s.linear([(0, "#3E5A8C"), (1, INK)]), stroke=INK, sw=4))
    s.add(rect(ix + 20, iy + 8, iw - 40, 14, 7, fill=WHITE, opacity=0.18))
    s.add(path("M %s L %s" % (P(ix + 16, iy + 70), P(ix + iw - 16, iy + 70)), stroke=YELLOW, sw=3, opacity=0.85))
    return s.text()


def make_talk_spin():
    """The ball that spins while the team is talked to, in a soft glow with two motion arcs."""
    w = h = 200
    s = Svg(w, h)
    s.add(circle(100, 100, 96, fill=s.radial([(0, YELLOW_LIGHT, 0.55), (1, YELLOW, 0)])))
    for a in (0, 180):
        a0, a1 = math.radians(a + 20), math.radians(a + 110)
        s.add(path("M %s A 80 80 0 0 1 %s" % (P(100 + 80 * math.cos(a0), 100 + 80 * math.sin(a0)),
                                              P(100 + 80 * math.cos(a1), 100 + 80 * math.sin(a1))), stroke=WHITE, sw=8))
    football(s, 100, 100, 56, 6)
    return s.text()


def make_exittalk():
    """The close button: a red disc with a white cross."""
    w = h = 84
    s = Svg(w, h)
    glossy_disc(s, 42, 39, 34, "red", 5, shadow=6)
    for d in ("M 28 25 L 56 53", "M 56 25 L 28 53"):
        s.add(path(d, stroke=INK, sw=14))
        s.add(path(d, stroke=WHITE, sw=8))
    return s.text()


# --- the live screen: the coach boost and the gift

BOOST_W, BOOST_H = 220, 92
SLOT = (84, 34, 120, 22)  # the charge bar's slot: x, y, width, height


def make_matchboost_back():
    """The coach boost's body: an orange button with a dark slot for the charge bar."""
    s = Svg(BOOST_W, BOOST_H)
    s.add(rect(4, 12, BOOST_W - 8, BOOST_H - 18, 30, fill=INK, opacity=0.35))
    s.add(rect(4, 4, BOOST_W - 8, BOOST_H - 18, 30, fill=s.linear([(0, ORANGE_LIGHT), (0.5, ORANGE), (1, ORANGE_DARK)]),
               stroke=INK, sw=5))
    s.add(rect(9, BOOST_H - 32, BOOST_W - 18, 10, 5, fill=ORANGE_DARK, opacity=0.55))
    s.add(rect(22, 10, BOOST_W - 44, 24, 12, fill=s.linear([(0, WHITE, 0.7), (1, WHITE, 0.08)])))
    x, y, w, h = SLOT
    s.add(rect(x, y, w, h, h / 2, fill=INK))
    return s.text()


def make_matchboost_front():
    """The coach boost's face: the whistle with a lightning bolt at the left and the glossy rim of
    the charge bar's slot."""
    s = Svg(BOOST_W, BOOST_H)
    x, y, w, h = SLOT
    s.add(rect(x, y, w, h, h / 2, stroke=INK, sw=4))
    s.add(rect(x + 6, y + 3, w - 12, 4, 2, fill=WHITE, opacity=0.5))
    whistle(s, 44, 46)
    pts = [(4, -22), (-10, 2), (0, 2), (-5, 22), (11, -4), (1, -4), (6, -22)]
    s.add(poly([(66 + px * 0.8, 26 + py * 0.8) for px, py in pts], fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def make_gift():
    """A wrapped present: a blue box, a yellow ribbon and bow, sparkles round it."""
    w = h = 110
    s = Svg(w, h)
    s.add(rect(16, 48, 78, 56, 8, fill=INK, opacity=0.35))
    s.add(rect(16, 42, 78, 56, 8, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=4))
    s.add(rect(10, 30, 90, 20, 6, fill=s.linear([(0, BLUE_LIGHT), (1, BLUE)]), stroke=INK, sw=4))
    s.add(rect(47, 30, 16, 68, 0, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=3))
    for side in (-1, 1):
        s.add(path("M %s C %s %s %s Z" % (P(55, 30), P(55 + side * 30, 2), P(55 + side * 40, 30), P(55, 30)),
                   fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=3.5))
    s.add(circle(55, 29, 6, fill=YELLOW, stroke=INK, sw=3))
    s.add(rect(20, 34, 22, 5, 2.5, fill=WHITE, opacity=0.6))
    for sx, sy, r in ((10, 14, 7), (98, 12, 6), (102, 60, 5)):
        s.add(poly(star_points(sx, sy, r, r * 0.4, 4), fill=WHITE, stroke=INK, sw=2))
    return s.text()


# --- the nutrition screen

PACK_W, PACK_H = 300, 400


def make_pack(lasagna):
    """A booster pack: a cream card in a green (drinks) or orange (lasagna) rim, the goods piled in
    its window, a red badge for the count (x + 80, y + 62 from the centre) and a price tag with a
    coin at its foot (the price at x + 22, 138 below the centre)."""
    s = Svg(PACK_W, PACK_H)
    fam = (ORANGE_LIGHT, ORANGE, ORANGE_DARK) if lasagna else (GRASS_LIGHT, GRASS, GRASS_DARK)
    light, base, dark = fam
    x, y, w, h = 6, 6, PACK_W - 12, PACK_H - 22
    s.add(rect(x, y + 12, w, h, 30, fill=INK, opacity=0.35))
    s.add(rect(x, y, w, h, 30, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(x + 10, y + 6, w - 20, 18, 9, fill=WHITE, opacity=0.3))
    s.add(rect(26, 30, PACK_W - 52, 250, 20, fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    # rays behind the goods
    cx, cy = PACK_W / 2, 150
    for k in range(12):
        a0 = math.radians(k * 30)
        a1 = a0 + math.radians(12)
        s.add(poly([(cx, cy), (cx + 118 * math.cos(a0), cy + 110 * math.sin(a0)), (cx + 118 * math.cos(a1), cy + 110 * math.sin(a1))],
                   fill=YELLOW_LIGHT, opacity=0.55))
    if lasagna:
        for k, (px, py) in enumerate(((78, 150), (150, 150), (114, 96), (186, 96))):
            embed(s, make_icon_lasagna(), px - 40, py - 40 + 30, 1.8, "p%d" % k)
    else:
        for k, (px, py) in enumerate(((80, 118), (124, 118), (168, 118), (212, 118), (102, 168), (146, 168), (190, 168))):
            embed(s, make_icon_drink(), px - 30, py - 40 + 10, 1.4, "d%d" % k)
    # the count badge and the price tag
    bx, by = PACK_W / 2 + 80, PACK_H / 2 + 62
    s.add(circle(bx, by + 4, 42, fill=INK, opacity=0.35))
    s.add(circle(bx, by, 42, fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=5))
    s.add(ellipse(bx, by - 20, 26, 12, fill=WHITE, opacity=0.35))
    tx, ty = PACK_W / 2 + 22, PACK_H / 2 + 138
    s.add(rect(46, ty - 26, PACK_W - 92, 52, 26, fill=INK, opacity=0.35, extra='transform="translate(0 4)"'))
    s.add(rect(46, ty - 26, PACK_W - 92, 52, 26, fill=s.linear([(0, "#3E5A8C"), (1, INK)]), stroke=INK, sw=4))
    coin(s, 76, ty, 19)
    return s.text()


def make_boosters():
    """What a bought pack sends to the header: a tray of lasagna and a drink, with a sparkle."""
    w, h = 150, 84
    s = Svg(w, h)
    embed(s, make_icon_lasagna(), 6, 8, 1.6, "l")
    embed(s, make_icon_drink(), 76, 2, 1.6, "d")
    for sx, sy, r in ((72, 12, 8), (140, 70, 6)):
        s.add(poly(star_points(sx, sy, r, r * 0.4, 4), fill=WHITE, stroke=INK, sw=2))
    return s.text()


# --- the star ratings

STARS_W, STARS_H = 400, 84


def make_rating_stars(k):
    """Frame 0: five star sockets with the first star lit; frame k: the (k + 1)-th star alone, so
    that the frames drawn over each other light as many stars as the rating earns."""
    s = Svg(STARS_W, STARS_H)
    for i in range(5):
        cx, cy = 44 + i * 78, 40
        if k == 0:
            s.add(poly(star_points(cx, cy + 4, 34, 15, 5), fill=INK, opacity=0.35))
            s.add(poly(star_points(cx, cy, 34, 15, 5), fill=s.linear([(0, GREY_3), (1, GREY_4)]), stroke=INK, sw=4))
        if i == k:
            s.add(poly(star_points(cx, cy, 34, 15, 5), fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]),
                       stroke=INK, sw=4))
            s.add(poly(star_points(cx - 4, cy - 8, 11, 5, 5), fill=WHITE, opacity=0.6))
    return s.text()


def make_rating_plate():
    """The squad rating's plate: the white label with the bar beside it."""
    return navy_plate(290, 46, 16, 4, 5, 6)


def add_sprites(batch):
    add = batch.add
    add("spr_tactic_panel", [("tactic_panel.svg", make_tactic_panel())], 600, 100)
    add("spr_tactic_track", [("tactic_track.svg", make_tactic_track())], TRACK_W, TRACK_H)
    add("spr_tactic_knob", [("tactic_knob.svg", make_tactic_knob())], 52, 52)
    add("spr_tactic_arrow", [("tactic_arrow.svg", make_tactic_arrow())], 44, 72)
    add("spr_parkbus", [("parkbus.svg", make_parkbus())], 120, 72)
    add("spr_kamikaze", [("kamikaze.svg", make_kamikaze())], 80, 80)
    add("spr_tactic_toggle", [("tactic_toggle_bus.svg", make_tactic_toggle("blue")),
                              ("tactic_toggle_kamikaze.svg", make_tactic_toggle("red"))], 64, 64)
    add("spr_tool_plate", [("tool_plate.svg", make_tool_plate())], 104, 98)
    add("spr_coach", [("coach_megaphone.svg", make_coach(False)), ("coach_given.svg", make_coach(True))], 96, 96)
    add("spr_doctor", [("doctor.svg", make_doctor())], 96, 96)
    add("spr_water_bottle", [("water_bottle.svg", make_water_bottle())], 60, 96)
    add("spr_talk_emphasis", [("talk_emphasis_%d.svg" % (k + 1), make_emphasis(*e)) for k, e in enumerate(EMPHASES)],
        120, 120)
    add("spr_talk_panel", [("talk_panel.svg", make_talk_panel())], TALK_W, TALK_H)
    add("spr_talk_spin", [("talk_spin.svg", make_talk_spin())], 200, 200)
    add("spr_exittalk", [("exittalk.svg", make_exittalk())], 84, 84)
    add("spr_matchboost_back", [("matchboost_back.svg", make_matchboost_back())], BOOST_W, BOOST_H, group="match")
    add("spr_matchboost_front", [("matchboost_front.svg", make_matchboost_front())], BOOST_W, BOOST_H, group="match")
    add("spr_gift", [("gift.svg", make_gift())], 110, 110, group="match")
    add("spr_pack", [("pack_drinks.svg", make_pack(False)), ("pack_lasagna.svg", make_pack(True))], PACK_W, PACK_H)
    add("spr_boosters", [("boosters.svg", make_boosters())], 150, 84)
    add("spr_rating_stars", [("rating_stars_%d.svg" % k, make_rating_stars(k)) for k in range(5)], STARS_W, STARS_H)
    add("spr_rating_plate", [("rating_plate.svg", make_rating_plate())], 290, 46)
