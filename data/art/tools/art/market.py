"""The transfer market: the stall behind the list, the offer cards with their price tags, the empty
slot, the purchase popup and its buy button, the "DONE DEAL" stamp, the refresh and speed-up
buttons, and the festive special-offer card with its popup panel.
"""
import math

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, FAMILIES, GREY_1, GREY_2, GREY_3, GREY_4, INK,
    INK_SOFT, P, PURPLE, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, SKY, Svg, WHITE, YELLOW, YELLOW_DARK,
    YELLOW_LIGHT, circle, ellipse, glossy_box, path, poly, rect, star_points)

WOOD_LIGHT, WOOD, WOOD_DARK = "#E3A867", "#B9773D", "#87522A"

CARD_W, CARD_H = 220, 310
SPECIAL_W, SPECIAL_H = 200, 236


def coin(s, cx, cy, r):
    s.add(circle(cx, cy + 3, r, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=3))
    s.add(circle(cx, cy, r * 0.7, fill=s.linear([(0, YELLOW_DARK), (1, YELLOW)]), stroke="#B8740A", sw=2))
    s.add(poly(star_points(cx, cy + 1, r * 0.45, r * 0.2, 5), fill=YELLOW_LIGHT, stroke="#B8740A", sw=1.5))


def make_stall():
    """A market stall: a red-and-cream awning with a scalloped edge, wooden posts and a counter,
    a soft navy back wall between them for the five cards."""
    w, h = 1200, 380
    s = Svg(w, h)
    # back wall
    s.add(rect(30, 60, w - 60, h - 100, 20, fill=INK, opacity=0.35))
    s.add(rect(30, 52, w - 60, h - 100, 20, fill=s.linear([(0, "#3E5A8C"), (1, INK_SOFT)]), stroke=INK, sw=6))
    # posts
    for px in (22, w - 52):
        s.add(rect(px, 40, 30, h - 60, 8, fill=s.linear([(0, WOOD_LIGHT), (1, WOOD)], x1=0, y1=0, x2=1, y2=0), stroke=INK, sw=5))
    # counter
    s.add(rect(8, h - 62, w - 16, 44, 12, fill=INK, opacity=0.35, ))
    s.add(rect(8, h - 70, w - 16, 44, 12, fill=s.linear([(0, WOOD_LIGHT), (0.5, WOOD), (1, WOOD_DARK)]), stroke=INK, sw=6))
    s.add(rect(20, h - 64, w - 40, 10, 5, fill=WHITE, opacity=0.25))
    # awning: stripes and a scalloped lower edge
    n = 12
    sw_ = (w - 12) / n
    top, bottom = 6, 54
    for k in range(n):
        x0 = 6 + k * sw_
        col = RED if k % 2 == 0 else CREAM
        d = "M %s L %s L %s A %s 0 0 1 %s Z" % (P(x0, top), P(x0 + sw_, top), P(x0 + sw_, bottom),
                                                 P(sw_ / 2, sw_ / 2.4), P(x0, bottom))
        s.add(path(d, fill=col))
    outline = "M %s L %s L %s" % (P(6, bottom), P(6, top), P(w - 6, top))
    outline += " L %s" % P(w - 6, bottom)
    for k in range(n - 1, -1, -1):
        x0 = 6 + k * sw_
        outline += " A %s 0 0 1 %s" % (P(sw_ / 2, sw_ / 2.4), P(x0, bottom))
    s.add(path(outline + " Z", stroke=INK, sw=6))
    s.add(rect(14, top + 6, w - 28, 14, 7, fill=WHITE, opacity=0.3))
    return s.text()


def make_card():
    """The offer card's frame: a golden rim with the game's position colour showing through inside,
    a sky window for the face and a navy plate for the name and position."""
    s = Svg(CARD_W, CARD_H)
    s.add(rect(8, CARD_H - 34, CARD_W - 16, 30, 20, fill=INK, opacity=0.35))
    # the inside lets the card colour through; only a gloss lies over it
    s.add(rect(16, 14, CARD_W - 32, 120, 16, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0.0)])))
    # face window
    s.add(circle(110, 117, 58, fill=s.radial([(0, "#DDF3FF"), (0.7, SKY), (1, BLUE_LIGHT)]), stroke=INK, sw=4))
    s.add(circle(110, 117, 52, stroke=WHITE, sw=3, opacity=0.6))
    # name plate
    s.add(rect(18, 186, CARD_W - 36, 56, 12, fill=s.linear([(0, "#3E5A8C"), (1, INK)]), stroke=INK, sw=3))
    s.add(rect(24, 189, CARD_W - 48, 14, 7, fill=WHITE, opacity=0.15))
    # rim
    s.add(rect(11, 9, CARD_W - 22, CARD_H - 20, 22, stroke=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), sw=11))
    s.add(rect(6, 4, CARD_W - 12, CARD_H - 10, 26, stroke=INK, sw=4))
    s.add(rect(16.5, 14.5, CARD_W - 33, CARD_H - 31, 17, stroke=INK, sw=3))
    s.add(rect(22, 7, CARD_W - 44, 5, 2.5, fill=WHITE, opacity=0.6))
    return s.text()


def make_empty():
    """An empty slot: a pale card with a dashed rim and the grey shape of a player still to come."""
    s = Svg(CARD_W, CARD_H)
    s.add(rect(10, 8, CARD_W - 20, CARD_H - 18, 24, fill=INK_SOFT, opacity=0.85))
    s.add(rect(10, 8, CARD_W - 20, CARD_H - 18, 24, stroke=GREY_2, sw=5,
               extra='stroke-dasharray="18 12"'))
    cx = CARD_W / 2
    s.add(circle(cx, 112, 38, fill=GREY_3, stroke=GREY_2, sw=4, opacity=0.8))
    s.add(path("M %s C %s %s %s L %s C %s %s %s Z" % (P(cx - 72, 232), P(cx - 70, 178), P(cx - 40, 160), P(cx, 160),
                                                    P(cx, 160), P(cx + 40, 160), P(cx + 70, 178), P(cx + 72, 232)),
               fill=GREY_3, stroke=GREY_2, sw=4, opacity=0.8))
    return s.text()


def make_price(too_dear):
    """The price tag at the card's foot: green when the club can pay, red with a struck-out coin
    when it cannot. The game writes the price on the right."""
    w, h = 188, 54
    s = Svg(w, h)
    family = "red" if too_dear else "green"
    glossy_box(s, 3, 3, w - 6, h - 12, 18, family, 4, shadow=5)
    coin(s, 30, 23, 15)
    if too_dear:
        s.add(path("M %s L %s" % (P(16, 37), P(44, 9)), stroke=INK, sw=8))
        s.add(path("M %s L %s" % (P(16, 37), P(44, 9)), stroke=WHITE, sw=4))
    return s.text()


def make_popup():
    """The purchase popup: a blue rim around a cream field, a red banner on top for the title and a
    navy plate under the card for the funds line."""
    w, h = 820, 720
    s = Svg(w, h)
    x, y, pw, ph = 5, 5, w - 10, h - 22
    s.add(rect(x, y + 12, pw, ph, 40, fill=INK, opacity=0.35))
    s.add(rect(x, y, pw, ph, 40, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 28, y + 28, pw - 56, ph - 56, 24, fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    # sunburst behind the card
    cx, cy = w / 2, 292
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = a0 + math.radians(11)
        s.add(poly([(cx, cy), (cx + 300 * math.cos(a0), cy + 230 * math.sin(a0)), (cx + 300 * math.cos(a1), cy + 230 * math.sin(a1))],
                   fill=YELLOW_LIGHT, opacity=0.55))
    s.add(rect(x + 28, y + 28, pw - 56, ph - 56, 24, stroke=INK, sw=4))
    # title banner with ribbon tails
    for sx in (1, -1):
        bx = w / 2 + sx * 250
        s.add(poly([(bx, 36), (bx + sx * 70, 36), (bx + sx * 50, 66), (bx + sx * 70, 96), (bx, 96)], fill=RED_DARK, stroke=INK, sw=5))
    s.add(rect(w / 2 - 260, 18, 520, 90, 20, fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=6))
    s.add(rect(w / 2 - 244, 26, 488, 26, 13, fill=WHITE, opacity=0.3))
    # funds plate
    s.add(rect(w / 2 - 250, 506, 500, 64, 18, fill=s.linear([(0, "#3E5A8C"), (1, INK)]), stroke=INK, sw=4))
    for sx in (w / 2 - 330, w / 2 + 330):
        coin(s, sx, 538, 22)
    return s.text()


def make_buy():
    """The buy button: green, with a coin at its left."""
    w, h = 300, 100
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 18, 24, "green", 5)
    coin(s, 44, 43, 22)
    return s.text()


def make_stamp():
    """The "DONE DEAL" stamp: a red rubber stamp with a double white border, stars at both ends;
    the game writes the words in its middle."""
    w, h = 560, 250
    s = Svg(w, h)
    s.add(rect(14, 24, w - 28, h - 40, 36, fill=INK, opacity=0.35))
    s.add(rect(14, 12, w - 28, h - 40, 36, fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=7))
    s.add(rect(32, 30, w - 64, h - 76, 24, stroke=WHITE, sw=6))
    s.add(rect(44, 42, w - 88, h - 100, 16, stroke=WHITE, sw=2.5, opacity=0.8))
    s.add(rect(40, 18, w - 80, 30, 15, fill=WHITE, opacity=0.25))
    for sx in (56, w - 56):
        s.add(poly(star_points(sx, (h - 28) / 2 + 8, 18, 8, 5), fill=YELLOW, stroke=INK, sw=3.5))
    return s.text()


def make_refresh():
    """The refresh button: green and wide, a disc with two turning arrows at its left and room for
    the label and countdown on the right."""
    w, h = 500, 110
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 18, 28, "green", 6)
    cx, cy, r = 62, 47, 34
    s.add(circle(cx, cy + 3, r, fill=INK, opacity=0.3))
    s.add(circle(cx, cy, r, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=4))
    for a in (0, 180):
        a0, a1 = math.radians(a - 150), math.radians(a - 10)
        ar = 20
        p0 = (cx + ar * math.cos(a0), cy + ar * math.sin(a0))
        p1 = (cx + ar * math.cos(a1), cy + ar * math.sin(a1))
        d = "M %s A %s 0 0 1 %s" % (P(*p0), P(ar, ar), P(*p1))
        s.add(path(d, stroke=INK, sw=10))
        s.add(path(d, stroke=WHITE, sw=5))
        tip = (cx + (ar) * math.cos(a1 + 0.5), cy + ar * math.sin(a1 + 0.5))
        base = math.atan2(p1[1] - cy, p1[0] - cx) + math.pi / 2
        ux, uy = math.cos(base), math.sin(base)
        nx, ny = -uy, ux
        tri = [(p1[0] + ux * 9, p1[1] + uy * 9), (p1[0] + nx * 8, p1[1] + ny * 8), (p1[0] - nx * 8, p1[1] - ny * 8)]
        del tip
        s.add(poly(tri, fill=WHITE, stroke=INK, sw=3))
    return s.text()


def make_speedup():
    """The speed-up button: purple, a stopwatch with a lightning bolt in the middle."""
    w, h = 250, 74
    s = Svg(w, h)
    glossy_box(s, 3, 3, w - 6, h - 14, 22, "purple", 5, shadow=6)
    cx, cy = w / 2, 30
    s.add(rect(cx - 5, cy - 26, 10, 8, 2, fill=GREY_1, stroke=INK, sw=3))
    s.add(circle(cx, cy, 19, fill=WHITE, stroke=INK, sw=4))
    s.add(poly([(cx + 3, cy - 14), (cx - 8, cy + 3), (cx - 1, cy + 3), (cx - 4, cy + 15), (cx + 8, cy - 3), (cx + 1, cy - 3)],
               fill=YELLOW, stroke=INK, sw=2.5))
    for sx in (-1, 1):
        s.add(path("M %s L %s" % (P(cx + sx * 34, cy - 8), P(cx + sx * 56, cy - 8)), stroke=WHITE, sw=5, opacity=0.8))
        s.add(path("M %s L %s" % (P(cx + sx * 30, cy + 4), P(cx + sx * 66, cy + 4)), stroke=WHITE, sw=5, opacity=0.8))
    return s.text()


def make_special_card():
    """The special offer's frame: a golden rim strewn with confetti, a red bow on top, stars in the
    corners, a navy plate for the white lines and a yellow ribbon for the fee. The game's light
    green shows through the window behind the face."""
    w, h = SPECIAL_W, SPECIAL_H
    s = Svg(w, h)
    s.add(rect(8, h - 30, w - 16, 26, 18, fill=INK, opacity=0.35))
    # confetti in the window
    for k, (cx, cy) in enumerate(((30, 40), (168, 52), (40, 96), (162, 104), (58, 24), (146, 26))):
        col = (RED, BLUE, YELLOW, PURPLE, RED_LIGHT, BLUE_LIGHT)[k]
        s.add(rect(cx - 5, cy - 3, 10, 6, 2, fill=col, extra='transform="rotate(%d %s %s)"' % (k * 37, cx, cy)))
    s.add(rect(16, 12, w - 32, 80, 14, fill=s.linear([(0, WHITE, 0.5), (1, WHITE, 0)])))
    # plate and fee ribbon
    s.add(rect(16, 124, w - 32, 70, 12, fill=s.linear([(0, "#3E5A8C"), (1, INK)]), stroke=INK, sw=3))
    s.add(rect(8, 190, w - 16, 36, 12, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=4))
    # rim
    s.add(rect(10, 8, w - 20, h - 18, 20, stroke=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), sw=10))
    s.add(rect(5, 3, w - 10, h - 8, 24, stroke=INK, sw=4))
    s.add(rect(15, 13, w - 30, h - 28, 15, stroke=INK, sw=3))
    # stars in the corners
    for cx, cy in ((18, 16), (w - 18, 16), (18, h - 20), (w - 18, h - 20)):
        s.add(poly(star_points(cx, cy, 14, 6, 5), fill=YELLOW_LIGHT, stroke=INK, sw=3))
    # the bow on top
    bx, by = w / 2, 10
    for sx in (-1, 1):
        s.add(path("M %s C %s %s %s Z" % (P(bx, by + 2), P(bx + sx * 40, by - 18), P(bx + sx * 44, by + 26), P(bx, by + 6)),
                   fill=s.linear([(0, RED_LIGHT), (1, RED_DARK)]), stroke=INK, sw=3.5))
    s.add(circle(bx, by + 4, 8, fill=RED, stroke=INK, sw=3.5))
    return s.text()


def make_special_panel():
    """The special offer's popup panel: a black field with a golden rim and sparkles, for the three
    white lines."""
    w, h = 760, 190
    s = Svg(w, h)
    s.add(rect(6, 16, w - 12, h - 24, 30, fill=INK, opacity=0.4))
    s.add(rect(6, 6, w - 12, h - 24, 30, fill=s.linear([(0, "#1C1C24"), (1, "#000000")]),
               stroke=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), sw=8))
    s.add(rect(2, 2, w - 4, h - 16, 34, stroke=INK, sw=3))
    for cx, cy, r in ((34, 34, 12), (w - 34, 34, 12), (34, h - 46, 9), (w - 34, h - 46, 9)):
        s.add(poly(star_points(cx, cy, r, r * 0.42, 4), fill=YELLOW_LIGHT))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_market_stall", [("market_stall.svg", make_stall())], 1200, 380)
    add("spr_market_card", [("market_card.svg", make_card())], CARD_W, CARD_H)
    add("Spr_transferempty", [("market_empty.svg", make_empty())], CARD_W, CARD_H)
    add("spr_market_price", [("market_price_ok.svg", make_price(False)), ("market_price_dear.svg", make_price(True))], 188, 54)
    add("spr_market_popup", [("market_popup.svg", make_popup())], 820, 720)
    add("spr_market_buy", [("market_buy.svg", make_buy())], 300, 100)
    add("spr_deal_stamp", [("deal_stamp.svg", make_stamp())], 560, 250)
    add("spr_market_refresh", [("market_refresh.svg", make_refresh())], 500, 110)
    add("spr_market_speedup", [("market_speedup.svg", make_speedup())], 250, 74)
    add("spr_special_card", [("special_card.svg", make_special_card())], SPECIAL_W, SPECIAL_H)
    add("spr_special_panel", [("special_panel.svg", make_special_panel())], 760, 190)
