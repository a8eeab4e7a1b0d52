"""The cup rooms: each competition's room background, the information panel with its difficulty
stars, the stage list and its tiles, the entry button, the back button and the board's letters.
"""
import math

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT, INK, INK_SOFT,
    PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, Svg, WHITE, YELLOW, YELLOW_DARK,
    YELLOW_LIGHT, circle, ellipse, f, glossy_box, path, poly, rect, star_points)
from .navigation import make_nav

GREY_LIGHT, GREY, GREY_DARK = "#C9CED6", "#8A93A3", "#4A5263"
WOOD_LIGHT, WOOD, WOOD_DARK = "#E3A867", "#B9773D", "#87522A"

# Each competition's own colours (light, base, dark) and the scenery of its room.
COMPETITIONS = (
    ("coffee", (WOOD_LIGHT, WOOD, WOOD_DARK)),
    ("sunday", (BLUE_LIGHT, "#4FA3E8", BLUE_DARK)),
    ("village", (GRASS_LIGHT, GRASS, GRASS_DARK)),
    ("farm", (YELLOW_LIGHT, YELLOW, YELLOW_DARK)),
    ("barn", (RED_LIGHT, "#D9822B", RED_DARK)),
    ("premier", (PURPLE_LIGHT, PURPLE, PURPLE_DARK)),
    ("miran", (RED_LIGHT, RED, RED_DARK)),
    ("champions", ("#3E5A8C", INK_SOFT, INK)),
    ("world", ("#7FD3F7", BLUE, BLUE_DARK)),
    ("korvas", ("#7FE0C8", "#1FA58A", "#136B5A")),
    ("elite", (YELLOW_LIGHT, "#E8B23C", "#8A5A0C")),
)

W, H = 1750, 1000


# --- the letters of the board's messages: centre-line strokes on a 4 x 6 grid, y down

GLYPHS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (3, 0), (4, 1), (4, 2), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.5), (2.2, 3.5)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (1, 6)], [(0, 0), (2, 0)], [(0, 6), (2, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.5)], [(1.3, 2.7), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2.25, 3.5), (4.5, 0), (4.5, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]],
    "Q": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(2.6, 4.6), (4.2, 6.2)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1.1, 6), (2.25, 2.5), (3.4, 6), (4.5, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(3.2, 1.2), (0.8, 4.8)]],
    "1": [[(0, 1.2), (1.4, 0), (1.4, 6)], [(0, 6), (2.8, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1.5, 3)], [(3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (0, 6)]],
    "6": [[(3.5, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6),
           (4, 5), (4, 4), (3, 3)]],
    "9": [[(4, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (0.5, 6)]],
    "!": [[(0, 0), (0, 4)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.5), (2, 4.2)]],
    "-": [[(0, 3), (3, 3)]],
    ",": [[(0.6, 5.6), (0, 7)]],
    "'": [[(0, 0), (0, 1.6)]],
    ".": [],
}
# Dots drawn as discs (a stroke of no length would not show).
DOTS = {"!": (0, 6), "?": (2, 6), ".": (0, 6)}
ADVANCE_GAP = 1.5
SPACE = 3


def glyph_width(ch):
    xs = [x for line in GLYPHS[ch] for x, _ in line] + ([DOTS[ch][0]] if ch in DOTS else [])
    return max(xs) if xs else 0


def text_width(text, u):
    w = 0
    for ch in text:
        w += SPACE * u if ch == " " else (glyph_width(ch) + ADVANCE_GAP) * u
    return w - ADVANCE_GAP * u


def lettering(s, text, cx, top, u, colour, sw):
    """A line of hand-drawn capitals centred on cx; u is a grid step (the letters are 6u tall)."""
    x = cx - text_width(text, u) / 2
    for ch in text:
        if ch == " ":
            x += SPACE * u
            continue
        for line in GLYPHS[ch]:
            s.add(poly([(x + px * u, top + py * u) for px, py in line], closed=False, stroke=colour, sw=sw))
        if ch in DOTS:
            dx, dy = DOTS[ch]
            s.add(circle(x + dx * u, top + dy * u, sw * 0.62, fill=colour))
        x += (glyph_width(ch) + ADVANCE_GAP) * u


# --- the rooms

def scenery(s, motif, fam):
    light, base, dark = fam
    if motif == "coffee":
        # steam curling up from a huge cup on the horizon
        s.add(ellipse(1320, 760, 230, 60, fill=dark, opacity=0.5))
        s.add(path("M 1110 560 L 1530 560 Q 1520 760 1320 770 Q 1120 760 1110 560 Z", fill=CREAM, stroke=INK, sw=8))
        s.add(path("M 1525 600 Q 1620 610 1590 680 Q 1560 730 1500 720", stroke=INK, sw=26))
        s.add(path("M 1525 600 Q 1620 610 1590 680 Q 1560 730 1500 720", stroke=CREAM, sw=12))
        s.add(ellipse(1320, 565, 205, 28, fill=WOOD_DARK, stroke=INK, sw=6))
        for k, x in enumerate((1240, 1320, 1400)):
            s.add(path("M %d 520 Q %d 460 %d 420 Q %d 370 %d 320" % (x, x - 40, x, x + 40, x - 10), stroke=WHITE, sw=18,
                       opacity=0.55))
    elif motif == "sunday":
        s.add(circle(1400, 300, 120, fill=YELLOW_LIGHT, stroke=YELLOW, sw=10))
        for k in range(12):
            a = math.radians(k * 30)
            s.add(poly([(1400 + 150 * math.cos(a - 0.12), 300 + 150 * math.sin(a - 0.12)),
                        (1400 + 230 * math.cos(a), 300 + 230 * math.sin(a)),
                        (1400 + 150 * math.cos(a + 0.12), 300 + 150 * math.sin(a + 0.12))], fill=YELLOW_LIGHT,
                       opacity=0.7))
        for cx, cy in ((420, 300), (760, 200)):
            for dx, r in ((-60, 50), (0, 70), (65, 48)):
                s.add(circle(cx + dx, cy, r, fill=WHITE, opacity=0.85))
    elif motif == "village":
        for k, (x, r) in enumerate(((300, 420), (900, 360), (1500, 460))):
            s.add(ellipse(x, 900, r, 260, fill=GRASS_LIGHT if k % 2 else GRASS, stroke=GRASS_DARK, sw=6))
        for x in (620, 1200):
            s.add(rect(x, 600, 120, 100, 6, fill=CREAM, stroke=INK, sw=6))
            s.add(poly([(x - 20, 605), (x + 60, 530), (x + 140, 605)], fill=RED, stroke=INK, sw=6))
    elif motif in ("farm", "barn"):
        for k in range(9):
            y = 640 + k * 45
            s.add(rect(0, y, W, 26, 0, fill=dark if k % 2 else light, opacity=0.45))
        bx = 1280 if motif == "barn" else 420
        s.add(rect(bx, 430, 260, 220, 6, fill=RED, stroke=INK, sw=8))
        s.add(poly([(bx - 30, 440), (bx + 130, 320), (bx + 290, 440)], fill=RED_DARK, stroke=INK, sw=8))
        s.add(rect(bx + 80, 520, 100, 130, 4, fill=CREAM, stroke=INK, sw=6))
        s.add(path("M %d 520 L %d 650 M %d 520 L %d 650" % (bx + 80, bx + 180, bx + 180, bx + 80), stroke=INK, sw=5))
        for x in (bx + 420 if motif == "farm" else bx - 420, bx + 560 if motif == "farm" else bx - 300):
            s.add(circle(x, 640, 55, fill=YELLOW, stroke=YELLOW_DARK, sw=6))
    elif motif in ("premier", "miran", "korvas"):
        # a big stadium bowl with floodlights
        s.add(path("M 120 760 Q 875 420 1630 760 L 1630 1000 L 120 1000 Z", fill=dark, stroke=INK, sw=8))
        for k in range(7):
            s.add(path("M %d %d Q 875 %d %d %d" % (180 + k * 12, 780 + k * 28, 470 + k * 30, 1570 - k * 12, 780 + k * 28),
                       stroke=light if k % 2 else base, sw=10, opacity=0.6))
        for x in (260, 1490):
            s.add(rect(x - 8, 330, 16, 360, 4, fill=GREY_DARK, stroke=INK, sw=4))
            s.add(rect(x - 60, 280, 120, 60, 10, fill=YELLOW_LIGHT, stroke=INK, sw=6))
            s.add(poly([(x - 60, 340), (x + 60, 340), (x + 260 * (1 if x < 875 else -1), 760)], fill=WHITE, opacity=0.12))
    elif motif == "champions":
        for k in range(40):
            x = (k * 397) % W
            y = 140 + (k * 211) % 620
            r = 8 + (k * 7) % 14
            s.add(poly(star_points(x, y, r, r * 0.45, 5), fill=WHITE if k % 3 else YELLOW_LIGHT, opacity=0.75))
        s.add(path("M 120 800 Q 875 560 1630 800 L 1630 1000 L 120 1000 Z", fill=INK, opacity=0.6))
    elif motif == "world":
        s.add(circle(1360, 640, 330, fill=BLUE_LIGHT, stroke=INK, sw=8, opacity=0.9))
        for d in ("M 1150 480 Q 1250 400 1330 470 Q 1380 560 1290 600 Q 1200 640 1150 560 Z",
                  "M 1400 620 Q 1520 560 1600 660 Q 1580 800 1470 820 Q 1380 760 1400 620 Z",
                  "M 1230 760 Q 1290 720 1330 780 Q 1300 860 1240 840 Z"):
            s.add(path(d, fill=GRASS, stroke=INK, sw=5))
        s.add(ellipse(1360, 640, 330, 110, stroke=WHITE, sw=4, opacity=0.4))
        s.add(path("M 1360 310 L 1360 970", stroke=WHITE, sw=4, opacity=0.4))


def make_room(motif, fam):
    if motif == "elite":
        # The summit of the career has a room of its own; elite.py draws it with the rest of the
        # leagues' art (imported here, as elite.py builds on this module's letters).
        from .elite import make_elite_room
        return make_elite_room()
    light, base, dark = fam
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, light), (0.55, base), (1, dark)])))
    s.add(circle(875, 420, 760, fill=s.radial([(0, WHITE, 0.35), (1, WHITE, 0)])))
    scenery(s, motif, fam)
    # confetti in the room's colours
    for k in range(36):
        x = (k * 263 + 90) % W
        y = (k * 137 + 60) % H
        col = (WHITE, YELLOW_LIGHT, light)[k % 3]
        s.add(rect(x, y, 18, 9, 3, fill=col, opacity=0.55, extra='transform="rotate(%d %d %d)"' % ((k * 47) % 180, x, y)))
    # a vignette that keeps the panels readable
    s.add(rect(0, 0, W, H, fill=s.linear([(0, INK, 0.25), (0.25, INK, 0), (0.8, INK, 0), (1, INK, 0.35)])))
    return s.text()


# --- the information panel

INFO_W, INFO_H = 490, 560


def make_info_back():
    w, h = INFO_W + 40, INFO_H + 40
    s = Svg(w, h)
    s.add(rect(8, 20, w - 16, h - 28, 48, fill=INK, opacity=0.35))
    s.add(rect(8, 8, w - 16, h - 28, 48, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]),
               stroke=INK, sw=6))
    s.add(rect(22, 16, w - 44, 40, 20, fill=WHITE, opacity=0.3))
    for cx, cy in ((36, 36), (w - 36, 36), (36, h - 56), (w - 36, h - 56)):
        s.add(circle(cx, cy, 8, fill=YELLOW_LIGHT, stroke=INK, sw=3))
    return s.text()


def make_info(fam):
    """The panel's field: navy for the white texts, a band of the competition's colour at the top
    where the trophy stands."""
    light, base, dark = fam
    s = Svg(INFO_W, INFO_H)
    s.add(rect(6, 6, INFO_W - 12, INFO_H - 12, 36, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=6))
    s.add(path("M 12 150 L 12 48 Q 12 12 48 12 L %s 12 Q %s 12 %s 48 L %s 150 Q %s 210 12 150 Z" % (
        f(INFO_W - 48), f(INFO_W - 12), f(INFO_W - 12), f(INFO_W - 12), f(INFO_W / 2)),
        fill=s.linear([(0, light), (0.6, base), (1, dark)]), stroke=INK, sw=4))
    s.add(circle(INFO_W / 2, 150, 110, fill=s.radial([(0, WHITE, 0.55), (1, WHITE, 0)])))
    s.add(rect(30, 20, INFO_W - 60, 40, 20, fill=WHITE, opacity=0.25))
    # a ribbon under the name
    s.add(rect(40, INFO_H / 2 - 32, INFO_W - 80, 64, 18, fill=dark, stroke=INK, sw=4, opacity=0.9))
    for side in (1, -1):
        x = INFO_W / 2 + side * (INFO_W / 2 - 40)
        m = INFO_H / 2
        s.add(poly([(x, m - 22), (x + side * 30, m - 10), (x + side * 18, m + 6), (x + side * 30, m + 22), (x, m + 32)],
                   fill=dark, stroke=INK, sw=4))
    s.add(path("M 50 %s L %s %s" % (f(INFO_H - 58), f(INFO_W - 50), f(INFO_H - 58)), stroke=WHITE, sw=3, opacity=0.25))
    return s.text()


def make_stars(lit):
    w, h = 300, 64
    s = Svg(w, h)
    for k in range(5):
        cx = 32 + k * 59
        on = k <= lit
        s.add(poly(star_points(cx, 36, 27, 12, 5), fill=INK, opacity=0.35))
        s.add(poly(star_points(cx, 32, 27, 12, 5),
                   fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]) if on else GREY_DARK, stroke=INK, sw=4))
        if on:
            s.add(poly(star_points(cx - 3, 26, 9, 4, 5), fill=WHITE, opacity=0.6))
    return s.text()


# --- the stage list and its tiles

LIST_W, LIST_H = 420, 560
TILE_W, TILE_H = 380, 78


def make_stage_list():
    s = Svg(LIST_W, LIST_H)
    s.add(rect(6, 18, LIST_W - 12, LIST_H - 24, 40, fill=INK, opacity=0.35))
    s.add(rect(6, 6, LIST_W - 12, LIST_H - 24, 40, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]),
               stroke=INK, sw=6))
    s.add(rect(26, 26, LIST_W - 52, LIST_H - 64, 26, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=4))
    s.add(rect(18, 12, LIST_W - 36, 12, 6, fill=WHITE, opacity=0.3))
    # a dotted path joining the stages, up to the final
    for k in range(14):
        s.add(circle(LIST_W - 40, 60 + k * 36, 4, fill=WHITE, opacity=0.3))
    return s.text()


def make_tile(state):
    s = Svg(TILE_W, TILE_H)
    body = {"unplayed": "grey", "current": "yellow", "played": "green"}[state]
    glossy_box(s, 4, 4, TILE_W - 8, TILE_H - 14, 20, body, 4, shadow=6)
    if state == "current":
        s.add(rect(2, 2, TILE_W - 4, TILE_H - 10, 22, stroke=WHITE, sw=3, opacity=0.9))
    if state != "unplayed":
        # the plate on the right for the result
        s.add(rect(TILE_W - 194, 14, 178, TILE_H - 34, 14, fill=CREAM, stroke=INK, sw=3))
        s.add(rect(TILE_W - 188, 18, 166, 9, 4, fill=WHITE, opacity=0.6))
    return s.text()


# --- the entry and the back button

def make_enter():
    w, h = 400, 150
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 18, 34, "green", 6, shadow=8)
    # a ball kicked off with speed lines: "let's go"
    s.add(circle(232, 68, 40, fill=WHITE, stroke=INK, sw=5))
    s.add(poly([(232, 50), (248, 62), (242, 80), (222, 80), (216, 62)], fill=INK))
    for d in ((-32, 20), (-22, -18), (18, -34), (34, 14), (0, 38)):
        s.add(path("M %s %s L %s %s" % (f(232 + d[0] * 0.45), f(68 + d[1] * 0.45), f(232 + d[0] * 0.95),
                                         f(68 + d[1] * 0.95)), stroke=INK, sw=3))
    for k, y in enumerate((48, 68, 88)):
        s.add(path("M %d %d L %d %d" % (110 + k * 10, y, 170, y), stroke=WHITE, sw=9))
        s.add(path("M %d %d L %d %d" % (110 + k * 10, y, 170, y), stroke=INK, sw=3, opacity=0.4))
    s.add(poly([(298, 40), (340, 68), (298, 96)], fill=YELLOW, stroke=INK, sw=5))
    return s.text()


# --- the board's letters

LETTER_W, LETTER_H = 900, 640

# Frame order as the popup picks them: its own letter, then messages 1, 3, 4 with money, 4 without,
# 5 and 6. Each: (lines, money on the letter).
LETTERS = (
    (("WELCOME TO THE CUP!", "THE WHOLE BOARD IS", "BEHIND YOU.", "GOOD LUCK!"), False),
    (("THE BOARD BELIEVES", "IN YOU! HERE IS", "10 MILLION FOR", "NEW PLAYERS."), True),
    (("YOUR STADIUM IS A", "WOODEN SHED! TAKE", "25 MILLION AND", "BUILD A BETTER ONE."), True),
    (("THIS LEAGUE IS TOUGH", "AND YOUR SQUAD IS TOO", "WEAK. HERE IS 100", "MILLION. BUY STARS!"), True),
    (("THIS LEAGUE IS TOUGH,", "BUT YOUR SQUAD LOOKS", "STRONG. NO EXTRA CASH", "NEEDED. GO GET THEM!"), False),
    (("STILL THAT OLD STADIUM?", "HERE IS 25 MILLION.", "THE FANS DESERVE", "A REAL HOME!"), True),
    (("THE PREMIER CUP NEEDS", "STARS. HERE IS", "100 MILLION FOR", "NEW TRANSFERS!"), True),
)


def banknotes(s, x, y):
    for k in range(3):
        yy = y - k * 14
        s.add(rect(x, yy, 150, 70, 8, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS)]), stroke=INK, sw=4))
        s.add(circle(x + 75, yy + 35, 18, stroke=GRASS_DARK, sw=4))
    s.add(rect(x + 60, y - 30, 30, 102, 4, fill=YELLOW, stroke=INK, sw=3))
    for k, (cx, cy) in enumerate(((x + 190, y + 60), (x + 230, y + 62), (x + 210, y + 40))):
        s.add(ellipse(cx, cy, 30, 12, fill=YELLOW_DARK, stroke=INK, sw=3))
        s.add(ellipse(cx, cy - 5, 30, 12, fill=YELLOW, stroke=INK, sw=3))


def make_letter(lines, money):
    s = Svg(LETTER_W, LETTER_H)
    px, py, pw, ph = 50, 24, 800, 590
    s.add(rect(px + 4, py + 14, pw, ph, 24, fill=INK, opacity=0.35))
    # the sheet
    s.add(rect(px, py, pw, ph, 24, fill=s.linear([(0, "#FFFBEF"), (0.7, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=6))
    # the letterhead
    s.add(rect(px, py, pw, 110, 24, fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=6))
    s.add(rect(px + 16, py + 8, pw - 32, 28, 14, fill=WHITE, opacity=0.3))
    lettering(s, "FROM THE BOARD", LETTER_W / 2, py + 32, 8, INK, 14)
    lettering(s, "FROM THE BOARD", LETTER_W / 2, py + 28, 8, WHITE, 7)
    # the message, written by hand in ink on faint ruled lines
    for k, text in enumerate(lines):
        top = py + 150 + k * 74
        s.add(path("M %s %s L %s %s" % (f(px + 40), f(top + 44), f(px + pw - 40), f(top + 44)), stroke=BLUE_LIGHT,
                   sw=2, opacity=0.6))
        lettering(s, text, LETTER_W / 2, top, 6, INK, 5.5)
    # the signature and the club's seal
    s.add(path("M %s %s q 30 -40 50 0 t 50 0 q 20 -30 40 -6 l 60 -4" % (f(px + 70), f(py + ph - 70)), stroke=BLUE_DARK,
               sw=5))
    s.add(circle(px + 400, py + ph - 80, 46, fill=RED, stroke=INK, sw=5))
    s.add(circle(px + 400, py + ph - 80, 32, stroke=RED_DARK, sw=4))
    s.add(poly(star_points(px + 400, py + ph - 80, 22, 10, 5), fill=RED_LIGHT, stroke=RED_DARK, sw=3))
    if money:
        banknotes(s, px + pw - 330, py + ph - 120)
    else:
        # a thumbs-up stamp
        s.add(circle(px + pw - 170, py + ph - 90, 60, stroke=GRASS, sw=8, opacity=0.85))
        s.add(poly([(px + pw - 200, py + ph - 100), (px + pw - 175, py + ph - 70), (px + pw - 135, py + ph - 125)],
                   closed=False, stroke=GRASS, sw=14, opacity=0.85))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_cup_bg", [("cup_bg_%d.svg" % (k + 1), make_room(m, fam)) for k, (m, fam) in enumerate(COMPETITIONS)],
        W, H, origin=(0, 0))
    add("spr_cup_info_back", [("cup_info_back.svg", make_info_back())], INFO_W + 40, INFO_H + 40)
    add("spr_cup_info", [("cup_info_%d.svg" % (k + 1), make_info(fam)) for k, (_, fam) in enumerate(COMPETITIONS)],
        INFO_W, INFO_H)
    add("spr_stars", [("stars_%d.svg" % k, make_stars(k)) for k in range(5)], 300, 64)
    add("spr_stage_list", [("stage_list.svg", make_stage_list())], LIST_W, LIST_H)
    for state in ("unplayed", "current", "played"):
        add("spr_stage_" + state, [("stage_%s.svg" % state, make_tile(state))], TILE_W, TILE_H)
    add("spr_cup_enter", [("cup_enter.svg", make_enter())], 400, 150)
    add("spr_cup_close", [("cup_close.svg", make_nav("back", "yellow"))], 140, 140)
    add("spr_board_letter", [("board_letter_%d.svg" % k, make_letter(lines, money))
                             for k, (lines, money) in enumerate(LETTERS)], LETTER_W, LETTER_H)
