"""The bonus rewards: the shop's free-money button and its locked look, the cup rooms' undo of the
last defeat, and the overlay the game shows while the device is offline.
"""
import math

from .cupselect import football
from .kit import (
    FAMILIES, GREY_1, GREY_2, GREY_3, GREY_4, INK, INK_SOFT, P, RED, RED_DARK, RED_LIGHT, Svg,
    WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f, glossy_box, path, poly, rect)
from .home import banknote, panel_body
from .rewards import coin, coin_stack, rays, sparkle

FREE_W, FREE_H = 460, 240
# The plate for the game's lines, right of the money bag (its centre 78 right of the middle).
PLATE_X, PLATE_W, PLATE_H = FREE_W / 2 + 78, 262, 150


def money_bag(s, cx, cy, size):
    """A fat money bag tied with a cord, a coin mark on its belly."""
    k = size / 100.0
    body = "M %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(cx - 18 * k, cy - 34 * k), P(cx - 60 * k, cy - 10 * k), P(cx - 62 * k, cy + 46 * k), P(cx, cy + 48 * k),
        P(cx + 62 * k, cy + 46 * k), P(cx + 60 * k, cy - 10 * k), P(cx + 18 * k, cy - 34 * k),
        P(cx + 8 * k, cy - 40 * k), P(cx - 8 * k, cy - 40 * k), P(cx - 18 * k, cy - 34 * k))
    s.add('<path d="%s" transform="translate(0 %s)" fill="%s" opacity="0.35"/>' % (body, f(6 * k), INK))
    s.add(path(body, fill=s.linear([(0, "#E3A867"), (0.5, "#B9773D"), (1, "#87522A")]), stroke=INK, sw=5))
    # the neck and its frill
    s.add(poly([(cx - 16 * k, cy - 36 * k), (cx - 30 * k, cy - 58 * k), (cx - 10 * k, cy - 50 * k), (cx, cy - 62 * k),
                (cx + 10 * k, cy - 50 * k), (cx + 30 * k, cy - 58 * k), (cx + 16 * k, cy - 36 * k)], fill="#B9773D", stroke=INK, sw=4))
    s.add(path("M %s Q %s %s" % (P(cx - 20 * k, cy - 36 * k), P(cx, cy - 28 * k), P(cx + 20 * k, cy - 36 * k)), stroke=YELLOW_DARK, sw=7 * k))
    coin(s, cx, cy + 12 * k, 24 * k)
    s.add(ellipse(cx - 28 * k, cy - 6 * k, 9 * k, 16 * k, fill=WHITE, opacity=0.3))


def make_freemoney():
    """The free-money button: a golden rim around a green field, a money bag in rays with coins and
    banknotes at the left, a navy plate at the right for the game's lines."""
    w, h = FREE_W, FREE_H
    s = Svg(w, h)
    fx, fy, fw, fh = panel_body(s, w, h, "yellow", ("#3FBF5F", "#1E7A3A"), r=34)
    bx, by = 104, 112
    s.add(circle(bx, by, 90, fill=s.radial([(0, YELLOW_LIGHT, 0.55), (1, YELLOW_LIGHT, 0)])))
    rays(s, bx, by, 110, 96, 16, 9, YELLOW_LIGHT, 0.2)
    banknote(s, bx - 44, by + 50, 62, 34, -18)
    money_bag(s, bx, by, 120)
    coin_stack(s, bx + 58, by + 66, 20, 4)
    coin(s, bx - 62, by - 40, 16)
    for sx, sy, r in ((bx + 64, by - 58, 10), (bx - 70, by + 6, 8), (bx + 36, by - 84, 7)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    px, py = PLATE_X, 112
    s.add(rect(px - PLATE_W / 2, py - PLATE_H / 2 + 5, PLATE_W, PLATE_H, 22, fill=INK, opacity=0.35))
    s.add(rect(px - PLATE_W / 2, py - PLATE_H / 2, PLATE_W, PLATE_H, 22, fill=s.linear([(0, "#2B4C8C"), (1, "#1E3566")]), stroke=INK, sw=4))
    s.add(rect(px - PLATE_W / 2 + 14, py - PLATE_H / 2 + 6, PLATE_W - 28, 10, 5, fill=WHITE, opacity=0.18))
    return s.text()


def make_freemoney_inactive():
    """Laid over the free-money button while the next bonus is ahead: a grey veil over the whole
    button and a stopwatch over the money bag; the plate stays dark for the countdown."""
    w, h = FREE_W, FREE_H
    s = Svg(w, h)
    s.add(rect(5, 5, w - 10, h - 20, 34, fill=GREY_4, opacity=0.62))
    s.add(rect(5, 5, w - 10, h - 20, 34, stroke=INK, sw=6))
    cx, cy, r = 104, 116, 54
    s.add(circle(cx, cy + 6, r, fill=INK, opacity=0.35))
    s.add(rect(cx - 10, cy - r - 18, 20, 16, 4, fill=GREY_2, stroke=INK, sw=4))
    s.add(rect(cx - 18, cy - r - 26, 36, 12, 5, fill=GREY_1, stroke=INK, sw=4))
    s.add(circle(cx, cy, r, fill=s.linear([(0, GREY_1), (1, GREY_3)]), stroke=INK, sw=6))
    s.add(circle(cx, cy, r - 10, fill=WHITE, stroke=INK, sw=3))
    for k in range(12):
        a = math.radians(k * 30)
        r0 = r - 16 if k % 3 == 0 else r - 13
        s.add(path("M %s L %s" % (P(cx + r0 * math.cos(a), cy + r0 * math.sin(a)), P(cx + (r - 11) * math.cos(a), cy + (r - 11) * math.sin(a))),
                   stroke=INK, sw=3 if k % 3 == 0 else 2))
    s.add(path("M %s L %s L %s" % (P(cx, cy - 30), P(cx, cy), P(cx + 20, cy + 10)), stroke=INK, sw=5))
    s.add(circle(cx, cy, 5, fill=RED, stroke=INK, sw=2))
    return s.text()


def make_retry():
    """The undo of the last defeat: an orange-red button with a big white arrow turning back round
    a football."""
    w, h = 150, 120
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 16, 26, "red", 5, shadow=8)
    cx, cy, r = w / 2, (h - 16) / 2 + 4, 30
    football(s, cx, cy, 20, s.radial([(0, WHITE), (1, GREY_1)], cx=0.4, cy=0.35, r=0.7))
    a0, a1 = math.radians(-40), math.radians(220)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = "M %s A %s %s 0 1 1 %s" % (P(x0, y0), f(r), f(r), P(x1, y1))
    s.add(path(arc, stroke=INK, sw=14))
    s.add(path(arc, stroke=WHITE, sw=7))
    # the arrow head at the arc's end, pointing on round the circle
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * 16, y1 + ty * 16)
    s.add(poly([tip, (x1 + nx * 14, y1 + ny * 14), (x1 - nx * 14, y1 - ny * 14)], fill=WHITE, stroke=INK, sw=4))
    return s.text()


def make_offline_bg():
    """Behind the offline message: the screen darkened (the game stretches it over the view)."""
    W, H = 1334, 750
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill="#0B1222", opacity=0.72))
    return s.text()


def make_offline_panel():
    """The offline message's panel: a red rim around a dark field with a Wi-Fi sign whose waves are
    grey and crossed out in red; the game writes its two lines below the sign."""
    w, h = 760, 330
    s = Svg(w, h)
    panel_body(s, w, h, "red", (INK_SOFT, "#15213B"), r=36)
    cx, cy = w / 2, 130
    for k, r in enumerate((74, 52, 30)):
        d = "M %s A %s %s 0 0 1 %s" % (P(cx - r * math.cos(math.radians(45)), cy - r * math.sin(math.radians(45))), f(r), f(r),
                                       P(cx + r * math.cos(math.radians(45)), cy - r * math.sin(math.radians(45))))
        s.add(path(d, stroke=INK, sw=18))
        s.add(path(d, stroke=GREY_3, sw=10))
    s.add(circle(cx, cy - 4, 9, fill=GREY_3, stroke=INK, sw=4))
    light, base, dark = FAMILIES["red"]
    for a, b in (((cx - 58, cy - 92), (cx + 58, cy + 14)), ((cx + 58, cy - 92), (cx - 58, cy + 14))):
        s.add(path("M %s L %s" % (P(*a), P(*b)), stroke=INK, sw=20))
        s.add(path("M %s L %s" % (P(*a), P(*b)), stroke=base, sw=11))
    s.add(path("M %s L %s" % (P(cx - 54, cy - 90), P(cx - 20, cy - 58)), stroke=RED_LIGHT, sw=4, opacity=0.8))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_freemoney", [("freemoney.svg", make_freemoney())], FREE_W, FREE_H)
    add("Spr_freemoneyinactive", [("freemoney_inactive.svg", make_freemoney_inactive())], FREE_W, FREE_H)
    add("spr_retry", [("retry.svg", make_retry())], 150, 120)
    add("spr_offline_bg", [("offline_bg.svg", make_offline_bg())], 1334, 750, origin=(0, 0))
    add("spr_offline_panel", [("offline_panel.svg", make_offline_panel())], 760, 330)
