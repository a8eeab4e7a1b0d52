"""The home screen's own pieces: the frame behind its middle column, the home panel with the first
tasks (rows, ticks, the cash-in button) and with the career statistics, the notice panel's two
backings with Tovik's tip portrait and the pointer; the squad screen's help button and help popup;
the feature vote's buttons.
"""
import math

from .cupselect import football
from .firstrun import SHIRTS, SHIRT_ORDER, tovik_head
from .kit import (
    BLUE_LIGHT, CREAM, CREAM_SHADE, FAMILIES, GRASS, GRASS_DARK, GRASS_LIGHT, GREY_1, GREY_2, INK,
    INK_SOFT, P, PURPLE_DARK, RED, SKIN, SKIN_DARK, SKY, Svg, WHITE, YELLOW, YELLOW_DARK,
    YELLOW_LIGHT, circle, ellipse, f, glossy_box, glossy_disc, group, path, poly, rect, star_points)
from .rewards import coin, coin_stack, gold_stroke, rays, ribbon, sparkle

NAVY_LIGHT = "#3E5A8C"
NAVY_FIELD = ("#2B4C8C", "#1E3566")

# Kept in step with src/shell/home/home_layout.h (the pictures' own coordinates: the panel's top
# left is at play-area (368, 236), the notice panel's at (368, 574)).
FRAME_W, FRAME_H = 760, 640
PANEL_W, PANEL_H = 740, 324
ROW_W, ROW_H = 500, 31
NOTICE_W, NOTICE_H = 296, 292
CASHIN_W, CASHIN_H = 180, 80
# The statistics' places: the columns and rows of the nine numbers.
STAT_X = {"left": 168, "left_inner": 317, "middle": 370, "right_inner": 427, "right": 575}
STAT_Y = (89, 166, 247)
STAT_PLATES = [("middle", 0), ("right", 0), ("left", 1), ("middle", 1), ("right", 1),
               ("left", 2), ("left_inner", 2), ("right_inner", 2), ("right", 2)]


def panel_body(s, w, h, rim, field, r=34, band=None):
    """A glossy rim of one family around a dark field, with the drop shadow; `band` adds a darker
    heading band of that height across the field's top. Returns the field's box."""
    light, base, dark = FAMILIES[rim]
    x, y, bw, bh = 5, 5, w - 10, h - 20
    s.add(rect(x, y + 10, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(x + 18, y + 4, bw - 36, 8, 4, fill=WHITE, opacity=0.4))
    fx, fy, fw, fh = x + 12, y + 12, bw - 24, bh - 24
    s.add(rect(fx, fy, fw, fh, r - 10, fill=s.linear([(0, field[0]), (1, field[1])]), stroke=INK, sw=4))
    if band:
        s.add(path("M %s L %s Q %s %s L %s L %s L %s Q %s %s Z" % (
            P(fx + r - 10, fy), P(fx + fw - r + 10, fy), P(fx + fw, fy), P(fx + fw, fy + r - 10), P(fx + fw, fy + band),
            P(fx, fy + band), P(fx, fy + r - 10), P(fx, fy), P(fx + r - 10, fy)), fill=INK, opacity=0.45))
        s.add(path("M %s L %s" % (P(fx + 16, fy + band), P(fx + fw - 16, fy + band)), stroke=gold_stroke(s), sw=3))
    s.add(rect(fx + 6, fy + 6, fw - 12, fh - 12, max(r - 16, 6), stroke=light, sw=2.5, opacity=0.35))
    return fx, fy, fw, fh


def banknote(s, cx, cy, w, h, angle):
    """A green banknote with a coin mark in its middle, turned by `angle` degrees."""
    items = Svg(0, 0)
    items.ids = s.ids
    items.add(rect(cx - w / 2, cy - h / 2 + 4, w, h, 6, fill=INK, opacity=0.3))
    items.add(rect(cx - w / 2, cy - h / 2, w, h, 6, fill=items.linear([(0, GRASS_LIGHT), (1, GRASS)]), stroke=INK, sw=3.5))
    items.add(rect(cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, 4, stroke=GRASS_DARK, sw=2))
    items.add(circle(cx, cy, h * 0.26, fill=GRASS_DARK, stroke=INK, sw=2))
    items.add(circle(cx, cy, h * 0.14, fill=GRASS_LIGHT))
    s.ids = items.ids
    s.defs += items.defs
    s.add(group(items.body, transform="rotate(%s %s %s)" % (f(angle), f(cx), f(cy))))


# ---------------------------------------------------------------- the frame and the home panel

def make_frame():
    """The frame behind the home screen's middle column: a deep navy glass over the stands with a
    thin light line inside its ink outline, so the panels and the card read as one group."""
    w, h = FRAME_W, FRAME_H
    s = Svg(w, h)
    x, y, bw, bh = 5, 5, w - 10, h - 20
    s.add(rect(x, y + 10, bw, bh, 40, fill=INK, opacity=0.25))
    s.add(rect(x, y, bw, bh, 40, fill=s.linear([(0, "#2B4C8C", 0.72), (1, "#15213B", 0.82)]), stroke=INK, sw=6))
    s.add(rect(x + 9, y + 9, bw - 18, bh - 18, 32, stroke=BLUE_LIGHT, sw=2.5, opacity=0.45))
    s.add(rect(x + 30, y + 5, bw - 60, 10, 5, fill=WHITE, opacity=0.18))
    return s.text()


def make_checklist():
    """The first tasks' panel: a blue rim around a navy field with a heading band; the rows are
    pictures of their own; on the right a pile of money over the place of the cash-in button."""
    w, h = PANEL_W, PANEL_H
    s = Svg(w, h)
    fx, fy, fw, fh = panel_body(s, w, h, "blue", NAVY_FIELD, band=34)
    # the bonus: a glow, rays, coin stacks and banknotes at the right, above the button
    mx, my = 617, 128
    s.add(circle(mx, my, 96, fill=s.radial([(0, YELLOW_LIGHT, 0.5), (1, YELLOW_LIGHT, 0)])))
    rays(s, mx, my, 100, 84, 14, 10, YELLOW_LIGHT, 0.14)
    banknote(s, mx - 30, my - 12, 84, 44, -14)
    banknote(s, mx + 26, my - 22, 84, 44, 12)
    coin_stack(s, mx - 52, my + 50, 26, 5)
    coin_stack(s, mx + 52, my + 52, 26, 4)
    coin_stack(s, mx, my + 62, 30, 3)
    coin(s, mx + 2, my - 44, 22)
    for sx, sy, r in ((mx - 86, my - 52, 11), (mx + 84, my - 60, 13), (mx + 88, my + 8, 8), (mx - 92, my + 10, 8)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    # a thin divider between the rows and the bonus
    s.add(path("M %s L %s" % (P(532, fy + 52), P(532, fy + fh - 20)), stroke=BLUE_LIGHT, sw=2.5, opacity=0.3))
    return s.text()


def make_row(done):
    """A checklist row's strip: dark while the task is to do, green once it is done."""
    w, h = ROW_W, ROW_H
    s = Svg(w, h)
    fill = s.linear([(0, GRASS, 0.85), (1, GRASS_DARK, 0.85)]) if done else s.linear([(0, NAVY_LIGHT, 0.75), (1, INK_SOFT, 0.85)])
    s.add(rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=fill, stroke=INK, sw=3))
    s.add(rect(16, 4, w - 32, 6, 3, fill=WHITE, opacity=0.16))
    return s.text()


def make_tick(done):
    """A row's box: empty cream while the task is to do, green with a white tick once done."""
    w = h = 40
    s = Svg(w, h)
    s.add(rect(4, 7, 32, 30, 8, fill=INK, opacity=0.35))
    if done:
        s.add(rect(4, 4, 32, 30, 8, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=INK, sw=3.5))
        tick = "M %s L %s L %s" % (P(11, 19), P(18, 27), P(30, 11))
        s.add(path(tick, stroke=INK, sw=8))
        s.add(path(tick, stroke=WHITE, sw=4.5))
    else:
        s.add(rect(4, 4, 32, 30, 8, fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=3.5))
    return s.text()


def make_cashin():
    """The cash-in button once all five tasks are done: green, banknotes and coins across it."""
    w, h = CASHIN_W, CASHIN_H
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 16, 24, "green", 5, shadow=7)
    cy = (h - 16) / 2 + 4
    banknote(s, w / 2 - 26, cy, 60, 32, -10)
    banknote(s, w / 2 + 4, cy - 2, 60, 32, 8)
    coin(s, w / 2 + 44, cy + 4, 18)
    coin(s, w / 2 - 58, cy + 6, 14)
    sparkle(s, w / 2 + 64, cy - 16, 8, YELLOW_LIGHT)
    return s.text()


def stat_icon(s, cx, cy):
    """The statistics' emblem in the first row's empty place: a ball before a small bar chart."""
    bars = ((-30, 34, "yellow"), (-12, 50, "green"), (6, 26, "red"), (24, 42, "blue"))
    for dx, bh, fam in bars:
        light, base, dark = FAMILIES[fam]
        s.add(rect(cx + dx, cy + 26 - bh, 16, bh, 4, fill=s.linear([(0, light), (1, dark)]), stroke=INK, sw=3))
    s.add(path("M %s L %s" % (P(cx - 38, cy + 27), P(cx + 46, cy + 27)), stroke=INK, sw=5))
    football(s, cx - 30, cy + 14, 22, s.radial([(0, WHITE), (1, GREY_1)], cx=0.4, cy=0.35, r=0.7))


def make_stats():
    """The career statistics' panel: the checklist's panel with a cream plate at each of the nine
    places where the game writes a number (it writes the labels above them)."""
    w, h = PANEL_W, PANEL_H
    s = Svg(w, h)
    panel_body(s, w, h, "blue", NAVY_FIELD, band=34)
    for col, row in STAT_PLATES:
        cx, cy = STAT_X[col], STAT_Y[row]
        pw = 96 if "inner" in col else 128
        s.add(rect(cx - pw / 2, cy - 20 + 4, pw, 40, 14, fill=INK, opacity=0.35))
        s.add(rect(cx - pw / 2, cy - 20, pw, 40, 14, fill=s.linear([(0, WHITE), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=3.5))
        s.add(rect(cx - pw / 2 + 8, cy - 16, pw - 16, 7, 3.5, fill=WHITE, opacity=0.8))
    stat_icon(s, STAT_X["left"], STAT_Y[0] - 14)
    return s.text()


# ---------------------------------------------------------------- the notice panel

def make_notice_claim():
    """The notice panel with reward players waiting: a golden rim around a purple field, golden
    rays from Tovik's place at the lower left, a red ribbon on top for the title, sparkles."""
    w, h = NOTICE_W, NOTICE_H
    s = Svg(w, h)
    fx, fy, fw, fh = panel_body(s, w, h, "yellow", ("#6E47B8", PURPLE_DARK), r=30)
    rays(s, 82, 196, 150, 120, 16, 9, YELLOW_LIGHT, 0.16)
    s.add(circle(82, 196, 84, fill=s.radial([(0, YELLOW_LIGHT, 0.45), (1, YELLOW_LIGHT, 0)])))
    ribbon(s, w / 2, 34, 190, 44, FAMILIES["red"])
    for sx, sy, r in ((30, 100, 9), (266, 110, 11), (250, 250, 8), (160, 262, 7), (140, 120, 6)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    return s.text()


def make_notice_tips():
    """The notice panel with one of Tovik's tips: a green rim around a navy field, a golden ring
    at the upper left for his portrait and a lighter speech field for the tip with its tail
    pointing up at him."""
    w, h = NOTICE_W, NOTICE_H
    s = Svg(w, h)
    fx, fy, fw, fh = panel_body(s, w, h, "green", NAVY_FIELD, r=30)
    # the speech field and its tail
    top = 88
    s.add(path("M %s L %s L %s Z" % (P(40, top + 2), P(54, top - 18), P(72, top + 2)), fill=NAVY_LIGHT, stroke=INK, sw=3.5))
    s.add(rect(fx + 4, top, fw - 8, fh - top + fy - 6, 18, fill=s.linear([(0, NAVY_LIGHT, 0.9), (1, INK_SOFT, 0.9)]), stroke=INK, sw=3.5))
    s.add(path("M %s L %s" % (P(42, top + 3), P(70, top + 3)), stroke=NAVY_LIGHT, sw=5))
    s.add(rect(fx + 16, top + 5, fw - 32, 6, 3, fill=WHITE, opacity=0.15))
    # the portrait's ring
    s.add(circle(52, 52, 42, fill=INK, opacity=0.35))
    s.add(circle(52, 48, 42, fill=gold_stroke(s), stroke=INK, sw=4))
    s.add(circle(52, 48, 35, fill=SKY, stroke=INK, sw=3))
    return s.text()


def make_notice_tovik(shirt):
    """Tovik's tip portrait: his head and shoulders on a sky disc in his shirt colour, one finger
    raised beside his face (a word of wisdom)."""
    w = h = 96
    s = Svg(w, h)
    light, base, dark = SHIRTS[shirt]
    cx, cy, r = 48, 48, 44
    s.add(circle(cx, cy, r, fill=s.radial([(0, WHITE), (1, SKY)], cx=0.5, cy=0.35, r=0.7)))
    # shoulders in the shirt colour with the white collar
    s.add(path("M %s C %s %s %s L %s C %s %s %s Z" % (
        P(cx - 40, cy + 46), P(cx - 40, cy + 22), P(cx - 26, cy + 16), P(cx - 10, cy + 15), P(cx + 10, cy + 15),
        P(cx + 26, cy + 16), P(cx + 40, cy + 22), P(cx + 40, cy + 46)), fill=s.linear([(0, light), (1, dark)]), stroke=INK, sw=3))
    s.add(poly([(cx - 10, cy + 14), (cx, cy + 22), (cx - 5, cy + 30), (cx - 14, cy + 19)], fill=WHITE, stroke=INK, sw=2))
    s.add(poly([(cx + 10, cy + 14), (cx, cy + 22), (cx + 5, cy + 30), (cx + 14, cy + 19)], fill=WHITE, stroke=INK, sw=2))
    k = 0.22
    sub = Svg(0, 0)
    sub.ids = 100
    tovik_head(sub, True)
    s.defs += sub.defs
    s.add(group(sub.body, transform="translate(%s %s) scale(%s)" % (f(cx - 6 - 210 * k), f(cy - 10 - 190 * k), f(k))))
    # the raised hand at the right, index finger up
    hx, hy = cx + 30, cy + 12
    s.add(rect(hx - 9, hy - 2, 18, 18, 7, fill=SKIN, stroke=INK, sw=2.5))
    s.add(rect(hx - 4, hy - 22, 8, 24, 4, fill=SKIN, stroke=INK, sw=2.5))
    s.add(path("M %s L %s" % (P(hx - 8, hy + 6), P(hx + 2, hy + 6)), stroke=SKIN_DARK, sw=2))
    s.add(circle(hx, hy - 32, 4, fill=YELLOW_LIGHT, stroke=INK, sw=1.5))
    if shirt == "gold":
        s.add(poly(star_points(cx - 30, cy - 30, 9, 4, 5), fill=YELLOW_LIGHT, stroke=INK, sw=2))
    s.add(circle(cx, cy, r, stroke=INK, sw=3))
    return s.text()


def make_notice_point():
    """The pointer of the claim notice: a white glove pointing right with speed lines behind it."""
    w, h = 120, 100
    s = Svg(w, h)
    for k, ly in enumerate((34, 50, 66)):
        s.add(path("M %s L %s" % (P(6 + k * 4, ly), P(30 + k * 2, ly)), stroke=WHITE, sw=5, opacity=0.7))
    hand = ("M %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s Z" % (
        P(38, 38), P(86, 38), P(100, 38), P(100, 47), P(100, 48), P(100, 56), P(86, 56),
        P(74, 56), P(80, 60), P(78, 68), P(76, 70), P(78, 78), P(70, 80), P(52, 80), P(38, 80), P(38, 66), P(38, 46), P(38, 38), P(44, 38)))
    s.add('<path d="%s" transform="translate(0 5)" fill="%s" opacity="0.35"/>' % (hand, INK))
    s.add(path(hand, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=4))
    for ly in (62, 72):
        s.add(path("M %s L %s" % (P(56, ly), P(72, ly)), stroke=INK, sw=2.5))
    # the cuff
    s.add(rect(28, 34, 14, 50, 5, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=3.5))
    s.add(ellipse(60, 43, 12, 3, fill=WHITE, opacity=0.8))
    return s.text()


# ---------------------------------------------------------------- help and vote

def make_help_button():
    """The squad screen's help button: a blue disc with a white ring; the game writes the "?"."""
    w = h = 80
    s = Svg(w, h)
    glossy_disc(s, 40, 37, 32, "blue", 4, shadow=5)
    return s.text()


def make_help_popup():
    """The help popup: a blue rim around a cream sheet (the help is written in blue on it), a
    yellow badge with a question mark drawn as shapes on the top edge, a hand dragging a card at
    the left."""
    w, h = 1040, 380
    s = Svg(w, h)
    panel_body(s, w, h, "blue", ("#FFFBEF", CREAM_SHADE), r=40)
    # the badge on the top edge
    bx, by = w / 2, 20
    s.add(circle(bx, by + 4, 26, fill=INK, opacity=0.35))
    s.add(circle(bx, by, 26, fill=gold_stroke(s), stroke=INK, sw=4))
    q = "M %s Q %s %s Q %s %s Q %s %s" % (P(bx - 8, by - 6), P(bx - 8, by - 15), P(bx, by - 15), P(bx + 9, by - 15), P(bx + 8, by - 6),
                                         P(bx + 7, by), P(bx, by + 4))
    s.add(path(q, stroke=INK, sw=9))
    s.add(path(q, stroke=WHITE, sw=4.5))
    s.add(circle(bx, by + 12, 4.5, fill=WHITE, stroke=INK, sw=2.5))
    # a small card with an arrow at each end of the sheet: drag and drop
    for side in (-1, 1):
        cx = w / 2 + side * 466
        s.add(rect(cx - 24, 130, 48, 64, 8, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=3.5))
        s.add(rect(cx - 16, 138, 32, 30, 5, fill=SKY, stroke=INK, sw=2.5))
        s.add(circle(cx, 150, 7, fill=SKIN, stroke=INK, sw=2))
        s.add(rect(cx - 16, 176, 32, 10, 3, fill=INK_SOFT))
        s.add(path("M %s L %s" % (P(cx - 16, 226), P(cx + 16, 226)), stroke=INK, sw=5))
        s.add(poly([(cx + 16, 216), (cx + 28, 226), (cx + 16, 236)], fill=INK))
        s.add(poly([(cx - 16, 216), (cx - 28, 226), (cx - 16, 236)], fill=INK))
    return s.text()


def vote_icon(s, kind, cx, cy):
    """The vote options' icons on a white disc: a gamepad, a whistle, a trophy with a plus."""
    s.add(circle(cx, cy + 3, 24, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, 24, fill=WHITE, stroke=INK, sw=3.5))
    if kind == 0:
        pad_fill = s.linear([(0, "#B58CF0"), (1, PURPLE_DARK)])
        for gx in (-11, 11):
            s.add(circle(cx + gx, cy + 5, 7, fill=pad_fill, stroke=INK, sw=2.5))
        s.add(rect(cx - 18, cy - 9, 36, 16, 8, fill=pad_fill, stroke=INK, sw=2.5))
        for gx in (-11, 11):
            s.add(circle(cx + gx, cy + 5, 5, fill=PURPLE_DARK))
        s.add(path("M %s L %s M %s L %s" % (P(cx - 12, cy), P(cx - 6, cy), P(cx - 9, cy - 3), P(cx - 9, cy + 3)), stroke=WHITE, sw=2))
        s.add(circle(cx + 8, cy - 1, 2.2, fill=YELLOW))
        s.add(circle(cx + 12, cy + 3, 2.2, fill=RED))
    elif kind == 1:
        s.add(rect(cx - 14, cy - 6, 24, 14, 7, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=2.5))
        s.add(circle(cx - 6, cy + 1, 3.5, fill=INK))
        s.add(rect(cx + 8, cy - 5, 8, 7, 2, fill=GREY_2, stroke=INK, sw=2))
        s.add(path("M %s Q %s %s" % (P(cx - 12, cy - 6), P(cx - 14, cy - 16), P(cx - 4, cy - 16)), stroke=RED, sw=2.5))
    else:
        s.add(path("M %s L %s Q %s %s L %s Z" % (P(cx - 11, cy - 12), P(cx + 11, cy - 12), P(cx + 10, cy + 2), P(cx, cy + 4), P(cx - 10, cy + 2)),
                   fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=2.5))
        s.add(rect(cx - 3, cy + 3, 6, 6, 1, fill=YELLOW_DARK, stroke=INK, sw=2))
        s.add(rect(cx - 9, cy + 9, 18, 5, 2, fill=YELLOW, stroke=INK, sw=2))
        s.add(circle(cx + 13, cy - 12, 7, fill=GRASS, stroke=INK, sw=2))
        s.add(path("M %s L %s M %s L %s" % (P(cx + 9, cy - 12), P(cx + 17, cy - 12), P(cx + 13, cy - 16), P(cx + 13, cy - 8)), stroke=WHITE, sw=2.2))


def make_vote_button(kind):
    """A vote button: a purple body, the option's icon on a white disc at its left; the game
    writes the option's name to the right of it."""
    w, h = 250, 72
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 14, 22, "purple", 4, shadow=6)
    vote_icon(s, kind, 36, (h - 14) / 2 + 4)
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_home_frame", [("home_frame.svg", make_frame())], FRAME_W, FRAME_H)
    add("spr_home_checklist", [("home_checklist.svg", make_checklist())], PANEL_W, PANEL_H)
    add("spr_home_stats", [("home_stats.svg", make_stats())], PANEL_W, PANEL_H)
    add("spr_home_row", [("home_row_%d.svg" % d, make_row(d == 1)) for d in (0, 1)], ROW_W, ROW_H)
    add("spr_home_tick", [("home_tick_%d.svg" % d, make_tick(d == 1)) for d in (0, 1)], 40, 40)
    add("spr_home_cashin", [("home_cashin.svg", make_cashin())], CASHIN_W, CASHIN_H)
    add("spr_notice_claim", [("notice_claim.svg", make_notice_claim())], NOTICE_W, NOTICE_H)
    add("spr_notice_tips", [("notice_tips.svg", make_notice_tips())], NOTICE_W, NOTICE_H)
    add("spr_notice_tovik", [("notice_tovik_%s.svg" % c, make_notice_tovik(c)) for c in SHIRT_ORDER], 96, 96)
    add("spr_notice_point", [("notice_point.svg", make_notice_point())], 120, 100)
    add("spr_help_button", [("help_button.svg", make_help_button())], 80, 80)
    add("spr_help_popup", [("help_popup.svg", make_help_popup())], 1040, 380)
    add("spr_vote_button", [("vote_button_%d.svg" % k, make_vote_button(k)) for k in range(3)], 250, 72)
