"""Pictures that many screens use: the blank buttons, the panels, the coin and the backing of
popups.
"""
import math

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, INK, Svg, WHITE, YELLOW, YELLOW_DARK,
    YELLOW_LIGHT, circle, ellipse, glossy_box, poly, rect, star_points)


def make_button(w, h, family, r, outline):
    s = Svg(w, h)
    glossy_box(s, outline / 2 + 2, outline / 2 + 2, w - outline - 4, h - outline - 14, r, family, outline)
    return s.text()


def make_panel(w, h, rim, r):
    s = Svg(w, h)
    x, y, pw, ph = 5, 5, w - 10, h - 22
    s.add(rect(x, y + 12, pw, ph, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, pw, ph, r, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 8, y + 6, pw - 16, rim * 0.9, r * 0.8, fill=WHITE, opacity=0.22))
    ix, iy = x + rim, y + rim
    s.add(rect(ix, iy, pw - 2 * rim, ph - 2 * rim, max(r - rim * 0.6, 10), fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    s.add(rect(ix + 10, iy + 10, pw - 2 * rim - 20, ph - 2 * rim - 20, max(r - rim * 0.6 - 8, 8), stroke=CREAM_SHADE, sw=3))
    # rivets in the rim corners
    for cx, cy in ((x + rim / 2, y + rim / 2), (x + pw - rim / 2, y + rim / 2), (x + rim / 2, y + ph - rim / 2), (x + pw - rim / 2, y + ph - rim / 2)):
        s.add(circle(cx + r * 0.18 * (1 if cx < w / 2 else -1), cy + r * 0.18 * (1 if cy < h / 2 else -1), rim * 0.16, fill=YELLOW, stroke=INK, sw=2.5))
    return s.text()


def make_coin():
    w = h = 96
    s = Svg(w, h)
    s.add(circle(48, 52, 42, fill=INK, opacity=0.35))
    s.add(circle(48, 48, 42, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=4))
    s.add(circle(48, 48, 31, fill=s.linear([(0, YELLOW_DARK), (1, YELLOW)]), stroke="#B8740A", sw=3))
    s.add(poly(star_points(48, 49, 20, 9, 5), fill=YELLOW_LIGHT, stroke="#B8740A", sw=2.5))
    s.add(ellipse(34, 28, 13, 7, fill=WHITE, opacity=0.75, extra='transform="rotate(-35 34 28)"'))
    return s.text()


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
    s.add(circle(cx, cy, 398, fill=s.radial([(0, YELLOW_LIGHT, 0.6), (0.5, YELLOW, 0.35), (1, YELLOW, 0)], cx=cx, cy=cy, r=398, user=True)))
    for k in range(20):
        a0 = math.radians(k * 18)
        a1 = a0 + math.radians(8)
        s.add(poly([(cx, cy), (cx + 540 * math.cos(a0), cy + 398 * math.sin(a0)), (cx + 540 * math.cos(a1), cy + 398 * math.sin(a1))],
                   fill=s.radial([(0, WHITE, 0.35), (0.7, WHITE, 0.12), (1, WHITE, 0)], cx=cx, cy=cy, r=398, user=True)))
    for sx, sy, sr in ((150, 160, 22), (960, 190, 18), (110, 600, 15), (990, 620, 24), (260, 90, 11), (840, 720, 12), (70, 380, 10), (1030, 400, 12)):
        s.add(poly(star_points(sx, sy, sr, sr * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_button", [("button.svg", make_button(420, 120, "green", 30, 6))], 420, 120)
    add("spr_button_small", [("button_small.svg", make_button(260, 100, "blue", 24, 5))], 260, 100)
    add("spr_panel", [("panel.svg", make_panel(1100, 700, 30, 40))], 1100, 700)
    add("spr_panel_small", [("panel_small.svg", make_panel(700, 440, 24, 32))], 700, 440)
    add("spr_coin", [("coin.svg", make_coin())], 96, 96)
    add("spr_dim", [("dim.svg", make_dim())], 1750, 1000, origin=(0, 0))
    add("spr_popup_bg", [("popup_bg.svg", make_popup_bg())], 1100, 800)
