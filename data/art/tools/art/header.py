"""The manager header along the top of the screens: its bar, the face's socket and the plate, the
manager's face and the booster icons.
"""
import math

from .kit import (
    BLUE_LIGHT, FAMILIES, GREY_1, GREY_2, GREY_3, INK, P, RED, SKY, Svg, WHITE, YELLOW,
    YELLOW_LIGHT, attrs, circle, ellipse, f, group, path, poly, rect, star_points)
from .firstrun import SHIRTS, SHIRT_ORDER, tovik_head


# Baked cheese on the lasagna.
TOAST = "#D9822B"
BASIL = "#3E9E3A"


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


def make_header_bar():
    """The bar along the top of the screens: navy, glossy, a yellow trim. The game stretches it
    across the whole view with its rounded ends just off screen, so it carries nothing that would
    show the stretch: the face's socket is a picture of its own."""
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
    return s.text()


def make_header_socket():
    """The socket the manager's face sits in on the header bar: a dark hollow in a yellow ring."""
    w = h = 96
    s = Svg(w, h)
    s.add(circle(48, 48, 44, fill=INK, opacity=0.45))
    s.add(circle(48, 48, 44, stroke=YELLOW, sw=4))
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


def make_icon_lasagna():
    """A tray of lasagna: pasta and sauce in layers under baked cheese, in a metal baking tray."""
    s = Svg(44, 44)
    tray = "M %s L %s L %s Q %s %s L %s Q %s %s Z" % (
        P(4, 25), P(40, 25), P(38.5, 36), P(38, 39), P(35, 39), P(9, 39), P(6, 39), P(5.5, 36))
    s.add('<path d="%s" transform="translate(0 3)" %s/>' % (tray, attrs(fill=INK, opacity=0.35)))
    # the lasagna: pasta (yellow) and sauce (red) in layers, its top wavy like the sheets' edges
    wave = "M %s Q %s %s Q %s %s Q %s %s" % (
        P(7, 10), P(11.5, 4.5), P(17, 8), P(22, 4), P(27, 7.5), P(32.5, 4.5), P(37, 9))
    block = wave + " L %s L %s Z" % (P(37, 26), P(7, 26))
    s.add(path(block, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)])))
    for y in (13, 19):
        s.add(path("M %s Q %s %s Q %s %s L %s Q %s %s Q %s %s Z" % (
            P(7.5, y), P(14.5, y - 2), P(22, y), P(29.5, y + 2), P(36.5, y), P(36.5, y + 3.6),
            P(29.5, y + 5.4), P(22, y + 3.6), P(14.5, y + 1.6), P(7.5, y + 3.6)), fill=RED))
    # baked cheese running over the top, browned here and there, and a basil leaf
    s.add(path(wave + " L %s Q %s %s Q %s %s Q %s %s Z" % (
        P(37, 11.5), P(31, 14.5), P(26, 11.5), P(19, 14.5), P(14, 11.5), P(10, 14), P(7, 11.5)), fill=YELLOW_LIGHT))
    for x, y, r in ((13, 9.5, 1.7), (24.5, 9, 1.5), (32, 10, 1.4)):
        s.add(circle(x, y, r, fill=TOAST))
    s.add(path(block, stroke=INK, sw=3.5))
    s.add(ellipse(19, 7.5, 4, 2.2, fill=BASIL, stroke=INK, sw=1.5, extra='transform="rotate(-20 19 7.5)"'))
    # the tray in front of its lower part
    s.add(path(tray, fill=s.linear([(0, GREY_1), (0.5, GREY_2), (1, GREY_3)]), stroke=INK, sw=4))
    s.add(rect(2, 22, 40, 5.5, 2.75, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=3.5))
    s.add(rect(9, 30, 26, 3, 1.5, fill=WHITE, opacity=0.6))
    return s.text()


def make_icon_drink():
    """A sports-drink bottle: a squeeze body with a lightning-bolt label under a nozzle cap."""
    s = Svg(44, 44)
    light, base, dark = FAMILIES["green"]
    body = "M %s L %s Q %s %s L %s Q %s %s L %s Q %s %s L %s Q %s %s Z" % (
        P(17.5, 12), P(26.5, 12), P(32, 13), P(32, 19), P(32, 37), P(32, 40), P(29, 40), P(15, 40),
        P(12, 40), P(12, 37), P(12, 19), P(12, 13), P(17.5, 12))
    s.add('<path d="%s" transform="translate(0 3)" %s/>' % (body, attrs(fill=INK, opacity=0.35)))
    # the push-pull nozzle and the cap
    s.add(rect(19.5, 2, 5, 7, 2, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=3))
    s.add(rect(16, 7.5, 12, 6.5, 2.5, fill=s.linear([(0, WHITE), (0.5, GREY_1), (1, GREY_2)]), stroke=INK, sw=3.5))
    s.add(path(body, fill=s.linear([(0, light), (0.45, base), (1, dark)]), stroke=INK, sw=4))
    # the label with a big yellow lightning bolt
    s.add(rect(12.5, 21, 19, 14, 1, fill=WHITE))
    s.add(path("M %s L %s" % (P(12.5, 21), P(31.5, 21)), stroke=INK, sw=2))
    s.add(path("M %s L %s" % (P(12.5, 35), P(31.5, 35)), stroke=INK, sw=2))
    s.add(poly([(26, 21.6), (17, 29.4), (21.8, 29.4), (18.6, 34.9), (27.6, 26.4), (22.8, 26.4), (25, 21.6)],
               fill=YELLOW, stroke=INK, sw=1.4))
    # gloss down the body's left side
    s.add(rect(15, 14.5, 3.2, 5, 1.6, fill=WHITE, opacity=0.75))
    s.add(rect(15, 36.5, 3.2, 1.8, 0.9, fill=WHITE, opacity=0.4))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_face_small", [("face_small_%s.svg" % c, make_face_small(c)) for c in SHIRT_ORDER], 96, 96)
    add("spr_header_bar", [("header_bar.svg", make_header_bar())], 1334, 110, origin=(0, 0))
    add("spr_header_socket", [("header_socket.svg", make_header_socket())], 96, 96)
    add("spr_header_panel", [("header_panel.svg", make_header_panel())], 340, 84)
    add("spr_icon_lasagna", [("icon_lasagna.svg", make_icon_lasagna())], 44, 44)
    add("spr_icon_drink", [("icon_drink.svg", make_icon_drink())], 44, 44)
