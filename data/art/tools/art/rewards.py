"""The rewards of a won match and the claim screen: the rewards popup for a won match and for a
completed cup, the reward player's window, the confetti, and the claim screen's card, popup, claim
button and the board that points at the cards.
"""
import math

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT, GREY_2, GREY_3,
    GREY_4, INK, INK_SOFT, P, PURPLE, PURPLE_DARK, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, SKY, Svg,
    WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f, glossy_box, path, poly, rect,
    star_points)

NAVY_LIGHT = "#3E5A8C"
GOLD = (YELLOW_LIGHT, YELLOW, YELLOW_DARK)

CLAIM_W, CLAIM_H = 440, 124
CLAIM_POPUP_W, CLAIM_POPUP_H = 640, 480
POINT_W, POINT_H = 440, 480
STAGE_W, STAGE_H = 760, 520
CUP_W, CUP_H = 1040, 700
CONFETTI = 48


def gold_stroke(s):
    return s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)])


def coin(s, cx, cy, r):
    s.add(circle(cx, cy + r * 0.12, r, fill=INK, opacity=0.35))
    s.add(circle(cx, cy, r, fill=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=max(3, r * 0.1)))
    s.add(circle(cx, cy, r * 0.72, fill=s.linear([(0, YELLOW_DARK), (1, YELLOW)]), stroke="#B8740A", sw=max(2, r * 0.06)))
    s.add(poly(star_points(cx, cy + r * 0.03, r * 0.46, r * 0.2, 5), fill=YELLOW_LIGHT, stroke="#B8740A", sw=max(1.5, r * 0.05)))
    s.add(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.3, r * 0.16, fill=WHITE, opacity=0.7,
                  extra='transform="rotate(-35 %s %s)"' % (f(cx - r * 0.35), f(cy - r * 0.45))))


def coin_stack(s, cx, bottom, r, n):
    """Coins lying one on another, seen from the side: a column of rims with a face on top."""
    for k in range(n):
        y = bottom - k * r * 0.34
        s.add(ellipse(cx, y, r, r * 0.36, fill=s.linear([(0, YELLOW), (1, YELLOW_DARK)]), stroke=INK, sw=3.5))
    top = bottom - (n - 1) * r * 0.34
    s.add(ellipse(cx, top - 3, r, r * 0.36, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=3.5))
    s.add(ellipse(cx, top - 3, r * 0.6, r * 0.2, stroke="#B8740A", sw=2.5))


def sparkle(s, cx, cy, r, fill=WHITE):
    s.add(poly(star_points(cx, cy, r, r * 0.32, 4), fill=fill, stroke=INK, sw=2.5))


def rays(s, cx, cy, rx, ry, n, width_deg, colour, opacity):
    for k in range(n):
        a0 = math.radians(k * 360.0 / n)
        a1 = a0 + math.radians(width_deg)
        s.add(poly([(cx, cy), (cx + rx * math.cos(a0), cy + ry * math.sin(a0)), (cx + rx * math.cos(a1), cy + ry * math.sin(a1))],
                   fill=colour, opacity=opacity))


def framed_field(s, w, h, rim, field, r=40):
    """A popup's body: a glossy rim of one family around a dark field, with its drop shadow.
    Returns the field's box."""
    light, base, dark = rim
    x, y, bw, bh = 6, 6, w - 12, h - 24
    s.add(rect(x, y + 12, bw, bh, r, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, r, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=6))
    s.add(rect(x + 16, y + 6, bw - 32, 22, 11, fill=WHITE, opacity=0.32))
    fx, fy, fw, fh = x + 26, y + 26, bw - 52, bh - 52
    s.add(rect(fx, fy, fw, fh, r - 14, fill=s.linear([(0, field[0]), (1, field[1])]), stroke=INK, sw=4))
    s.add(rect(fx + 8, fy + 8, fw - 16, fh - 16, r - 20, stroke=rim[1], sw=3, opacity=0.6))
    for cx, cy in ((x + 14, y + 14), (x + bw - 14, y + 14), (x + 14, y + bh - 14), (x + bw - 14, y + bh - 14)):
        s.add(circle(cx, cy, 6, fill=WHITE, stroke=INK, sw=2.5))
    return fx, fy, fw, fh


def ribbon(s, cx, cy, w, h, family):
    """A banner with swallow tails at both ends, for a line the game writes on it."""
    light, base, dark = family
    for side in (-1, 1):
        bx = cx + side * (w / 2 - 10)
        s.add(poly([(bx, cy - h * 0.3), (bx + side * h * 0.9, cy - h * 0.3), (bx + side * h * 0.6, cy + h * 0.1),
                    (bx + side * h * 0.9, cy + h * 0.5), (bx, cy + h * 0.5)], fill=dark, stroke=INK, sw=4))
    s.add(rect(cx - w / 2, cy - h / 2, w, h, h * 0.28, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(rect(cx - w / 2 + 12, cy - h / 2 + 6, w - 24, h * 0.28, h * 0.14, fill=WHITE, opacity=0.3))


def leaf(s, bx, by, dx, dy, length, width):
    """A pointed leaf from its base along the direction (dx, dy)."""
    tx, ty = bx + dx * length, by + dy * length
    nx, ny = -dy * width, dx * width
    mx, my = bx + dx * length * 0.5, by + dy * length * 0.5
    d = "M %s Q %s %s Q %s %s Z" % (P(bx, by), P(mx + nx, my + ny), P(tx, ty), P(mx - nx, my - ny), P(bx, by))
    s.add(path(d, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS_DARK)]), stroke=INK, sw=3))
    s.add(path("M %s L %s" % (P(bx + dx * 4, by + dy * 4), P(bx + dx * length * 0.75, by + dy * length * 0.75)),
               stroke=GRASS_DARK, sw=2, opacity=0.8))


def laurel(s, cx, cy, r, side, leaves=9):
    """One branch of a laurel wreath: a stem curving up one side of a circle from below, with
    leaves in pairs along it, pointing up the stem."""
    start, end = (255, 115) if side < 0 else (-75, 65)

    def at(deg):
        a = math.radians(deg)
        return cx + r * math.cos(a), cy - r * math.sin(a)

    step = (end - start) / float(leaves)
    pts = [at(start + step * k * 0.25) for k in range(4 * leaves + 1)]
    d = "M %s" % P(*pts[0]) + "".join(" L %s" % P(*q) for q in pts[1:])
    s.add(path(d, stroke=INK, sw=9))
    s.add(path(d, stroke=GRASS_DARK, sw=4))
    for k in range(leaves):
        deg = start + step * (k + 0.5)
        bx, by = at(deg)
        nx_, ny_ = at(deg + step * 0.1)
        tx, ty = nx_ - bx, ny_ - by
        n = math.hypot(tx, ty) or 1
        tx, ty = tx / n, ty / n
        size = 1.0 - 0.35 * k / leaves
        for turn in (-38, 38):
            a = math.radians(turn)
            dx, dy = tx * math.cos(a) - ty * math.sin(a), tx * math.sin(a) + ty * math.cos(a)
            leaf(s, bx, by, dx, dy, 34 * size, 11 * size)
    bx, by = at(end)
    nx_, ny_ = at(end + step * 0.1)
    n = math.hypot(nx_ - bx, ny_ - by) or 1
    leaf(s, bx, by, (nx_ - bx) / n, (ny_ - by) / n, 28, 9)


def gift(s, cx, bottom, size, family, lid_open=False):
    """A present: a box with a ribbon and a bow."""
    light, base, dark = family
    w, h = size, size * 0.72
    top = bottom - h
    s.add(rect(cx - w / 2, top + 10, w, h, 10, fill=INK, opacity=0.35))
    s.add(rect(cx - w / 2, top, w, h, 10, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(rect(cx - w * 0.09, top, w * 0.18, h, 0, fill=YELLOW, stroke=INK, sw=3))
    lid_y = top - size * 0.18 - (size * 0.1 if lid_open else 0)
    s.add(rect(cx - w * 0.56, lid_y, w * 1.12, size * 0.2, 8, fill=s.linear([(0, light), (1, base)]), stroke=INK, sw=5))
    s.add(rect(cx - w * 0.09, lid_y, w * 0.18, size * 0.2, 0, fill=YELLOW, stroke=INK, sw=3))
    for side in (-1, 1):
        s.add(path("M %s C %s %s %s Z" % (P(cx, lid_y + 2), P(cx + side * size * 0.42, lid_y - size * 0.34),
                                          P(cx + side * size * 0.46, lid_y + size * 0.04), P(cx, lid_y + 6)),
                   fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=4))
    s.add(circle(cx, lid_y + 2, size * 0.07, fill=YELLOW, stroke=INK, sw=3.5))


# ---------------------------------------------------------------- the claim screen

def make_claim_card():
    """A claim card's frame, lying on its side: a golden rim with the game's position colour
    showing through, a sky window for the face, a navy plate for the name and position word and
    a green tag at the right edge for "CLAIMABLE"."""
    w, h = CLAIM_W, CLAIM_H
    s = Svg(w, h)
    s.add(rect(8, 14, w - 16, h - 16, 20, fill=INK, opacity=0.35))
    # a gloss over the card colour
    s.add(rect(14, 10, w - 28, 44, 14, fill=s.linear([(0, WHITE, 0.45), (1, WHITE, 0)])))
    # face window
    s.add(circle(116, 60, 48, fill=s.radial([(0, "#DDF3FF"), (0.7, SKY), (1, BLUE_LIGHT)]), stroke=INK, sw=4))
    s.add(circle(116, 60, 42, stroke=WHITE, sw=3, opacity=0.6))
    # name plate
    s.add(rect(172, 22, 140, 76, 14, fill=s.linear([(0, NAVY_LIGHT), (1, INK)]), stroke=INK, sw=3))
    s.add(rect(178, 26, 128, 12, 6, fill=WHITE, opacity=0.15))
    # the tag: green, a star on its upper right corner
    glossy_box(s, 320, 34, 106, 44, 14, "green", 4, shadow=5)
    s.add(poly(star_points(420, 36, 10, 4.5, 5), fill=YELLOW_LIGHT, stroke=INK, sw=2.5))
    # rim
    s.add(rect(9, 7, w - 18, h - 18, 20, stroke=gold_stroke(s), sw=10))
    s.add(rect(4, 2, w - 8, h - 8, 24, stroke=INK, sw=4))
    s.add(rect(14.5, 12.5, w - 29, h - 29, 15, stroke=INK, sw=3))
    s.add(rect(26, 4, w - 52, 4, 2, fill=WHITE, opacity=0.6))
    return s.text()


def make_claim_popup():
    """The claim popup: a blue rim around a cream field, yellow rays behind the card, a green
    banner on top for "CLAIM PLAYER" and a present at each side of the card."""
    w, h = CLAIM_POPUP_W, CLAIM_POPUP_H
    s = Svg(w, h)
    x, y, pw, ph = 5, 5, w - 10, h - 22
    s.add(rect(x, y + 12, pw, ph, 40, fill=INK, opacity=0.35))
    s.add(rect(x, y, pw, ph, 40, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 28, y + 28, pw - 56, ph - 56, 24, fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    rays(s, w / 2, 198, 300, 170, 16, 11, YELLOW_LIGHT, 0.6)
    s.add(rect(x + 28, y + 28, pw - 56, ph - 56, 24, stroke=INK, sw=4))
    for gx in (70, w - 70):
        gift(s, gx, 258, 54, (RED_LIGHT, RED, RED_DARK) if gx < w / 2 else (PURPLE_LIGHT, PURPLE, PURPLE_DARK))
    ribbon(s, w / 2, 70, 440, 78, (GRASS_LIGHT, GRASS, GRASS_DARK))
    for sx, sy in ((120, 130), (w - 120, 130), (90, 320), (w - 90, 320)):
        sparkle(s, sx, sy, 12, YELLOW_LIGHT)
    return s.text()


def make_claim_button():
    """The claim button: green, a present at its left, blank for the game's label."""
    w, h = 300, 100
    s = Svg(w, h)
    glossy_box(s, 4, 4, w - 8, h - 18, 24, "green", 5)
    gift(s, 46, 66, 40, (RED_LIGHT, RED, RED_DARK))
    return s.text()


def make_claim_point(arrow):
    """The board beside the claim cards: a navy board with a golden rim, a red banner on top for
    the heading and room for the game's lines; frame 0 has a big arrow pointing left at the cards
    and an open present, frame 1 (no card to point at) a closed grey present."""
    w, h = POINT_W, POINT_H
    s = Svg(w, h)
    x, y, bw, bh = 34, 18, w - 40, h - 40
    s.add(rect(x, y + 12, bw, bh, 32, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, 32, fill=s.linear([(0, NAVY_LIGHT), (1, INK)]), stroke=INK, sw=6))
    s.add(rect(x + 9, y + 9, bw - 18, bh - 18, 24, stroke=gold_stroke(s), sw=7))
    s.add(rect(x + 22, y + 14, bw - 44, 40, 16, fill=WHITE, opacity=0.12))
    ribbon(s, x + bw / 2, 54, 330, 66, (RED_LIGHT, RED, RED_DARK))
    if arrow:
        ay = 180
        s.add(poly([(4, ay), (58, ay - 52), (58, ay - 24), (96, ay - 24), (96, ay + 24), (58, ay + 24), (58, ay + 52)],
                   fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=6))
        s.add(poly([(22, ay - 6), (56, ay - 36), (56, ay - 18)], fill=WHITE, opacity=0.5))
        gift(s, x + bw / 2, h - 56, 110, (GRASS_LIGHT, GRASS, GRASS_DARK), lid_open=True)
        for sx, sy, r in ((x + bw / 2 - 90, h - 190, 14), (x + bw / 2 + 86, h - 176, 12), (x + bw / 2 + 4, h - 214, 10)):
            sparkle(s, sx, sy, r, YELLOW_LIGHT)
    else:
        gift(s, x + bw / 2, h - 56, 110, ("#B7BECA", GREY_3, GREY_4))
    return s.text()


# ---------------------------------------------------------------- the rewards popup

def make_rewards():
    """The rewards of a won stage or friendly: a golden rim around a navy field, a big coin in a
    burst of rays on top, coin stacks in the lower corners and sparkles; the game writes the bonus
    in the middle and the tap line at the foot."""
    w, h = STAGE_W, STAGE_H
    s = Svg(w, h)
    s.add(circle(w / 2, 96, 150, fill=s.radial([(0, YELLOW_LIGHT, 0.55), (1, YELLOW_LIGHT, 0)])))
    fx, fy, fw, fh = framed_field(s, w, h, GOLD, (INK_SOFT, "#15213B"))
    rays(s, w / 2, 110, 360, 150, 18, 9, BLUE_LIGHT, 0.12)
    # the plate the bonus stands on
    s.add(rect(fx + 60, 168, fw - 120, 150, 26, fill=s.linear([(0, NAVY_LIGHT), (1, INK_SOFT)]), stroke=INK, sw=4))
    s.add(rect(fx + 74, 174, fw - 148, 18, 9, fill=WHITE, opacity=0.15))
    coin(s, w / 2, 86, 62)
    for side in (-1, 1):
        coin_stack(s, w / 2 + side * 290, fy + fh - 50, 36, 5)
        coin(s, w / 2 + side * 230, fy + fh - 44, 24)
    for sx, sy, r in ((150, 70, 16), (w - 150, 70, 16), (230, 40, 10), (w - 230, 40, 10), (90, 150, 10), (w - 90, 150, 10)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    return s.text()


def make_rewards_cup():
    """The rewards of a completed cup: a golden rim with laurels around a purple night field, a
    burst of golden rays on the left where the game puts the cup's trophy, a red ribbon under it
    for the cup's name, and on the right two plates for the prize and the bonus; stars all over."""
    w, h = CUP_W, CUP_H
    s = Svg(w, h)
    s.add(circle(257, 265, 330, fill=s.radial([(0, YELLOW_LIGHT, 0.55), (1, YELLOW_LIGHT, 0)])))
    fx, fy, fw, fh = framed_field(s, w, h, GOLD, (PURPLE_DARK, "#221640"))
    # the trophy's rays and its glow
    rays(s, 257, 265, 250, 250, 20, 9, YELLOW_LIGHT, 0.22)
    s.add(circle(257, 265, 150, fill=s.radial([(0, WHITE, 0.55), (0.6, YELLOW_LIGHT, 0.25), (1, YELLOW_LIGHT, 0)])))
    for side in (-1, 1):
        laurel(s, 257, 262, 158, side)
    ribbon(s, 257, 457, 370, 64, (RED_LIGHT, RED, RED_DARK))
    # plates for the prize and the bonus
    for top, ph in ((74, 118), (206, 100)):
        s.add(rect(500, top, 470, ph, 24, fill=s.linear([(0, "#4A3A8C"), (1, "#2A1F58")]), stroke=INK, sw=4))
        s.add(rect(514, top + 6, 442, 16, 8, fill=WHITE, opacity=0.14))
    for cx in (522, 948):
        coin(s, cx, 133, 24)
    for sx, sy, r in ((70, 70, 18), (470, 60, 12), (990, 250, 14), (60, 560, 14), (470, 600, 12), (990, 600, 16),
                      (520, 330, 9), (960, 350, 9), (140, 380, 10), (380, 160, 10)):
        sparkle(s, sx, sy, r, YELLOW_LIGHT)
    return s.text()


def make_rewards_window():
    """The reward player's window: a golden ring round a sky disc for his face."""
    w = h = 150
    s = Svg(w, h)
    s.add(circle(75, 80, 66, fill=INK, opacity=0.35))
    s.add(circle(75, 75, 66, fill=s.radial([(0, "#DDF3FF"), (0.7, SKY), (1, BLUE_LIGHT)]), stroke=gold_stroke(s), sw=10))
    s.add(circle(75, 75, 71, stroke=INK, sw=4))
    s.add(circle(75, 75, 60, stroke=INK, sw=3))
    for a in range(0, 360, 45):
        r = math.radians(a)
        sparkle(s, 75 + 71 * math.cos(r), 75 + 71 * math.sin(r), 7, YELLOW_LIGHT)
    return s.text()


def make_confetti():
    """Eight pieces of confetti side by side, one a frame: strips, dots, a star, a curl and a
    triangle in the palette's bright colours, each with an ink rim."""
    n, c = 8, CONFETTI
    s = Svg(n * c, c)
    pieces = (("strip", RED), ("strip", YELLOW), ("strip", BLUE_LIGHT), ("strip", GRASS_LIGHT),
              ("dot", PURPLE_LIGHT), ("star", YELLOW_LIGHT), ("curl", RED_LIGHT), ("tri", SKY))
    for k, (shape, col) in enumerate(pieces):
        cx, cy = k * c + c / 2, c / 2
        if shape == "strip":
            s.add(rect(cx - 9, cy - 15, 18, 30, 4, fill=col, stroke=INK, sw=3))
            s.add(rect(cx - 5, cy - 12, 5, 24, 2.5, fill=WHITE, opacity=0.45))
        elif shape == "dot":
            s.add(circle(cx, cy, 12, fill=col, stroke=INK, sw=3))
            s.add(circle(cx - 4, cy - 4, 4, fill=WHITE, opacity=0.55))
        elif shape == "star":
            s.add(poly(star_points(cx, cy + 1, 17, 7.5, 5), fill=col, stroke=INK, sw=3))
        elif shape == "curl":
            d = "M %s C %s %s %s S %s %s" % (P(cx - 14, cy + 10), P(cx - 14, cy - 14), P(cx, cy - 14), P(cx, cy),
                                             P(cx + 14, cy + 14), P(cx + 14, cy - 10))
            s.add(path(d, stroke=INK, sw=11))
            s.add(path(d, stroke=col, sw=6))
        else:
            s.add(poly([(cx, cy - 15), (cx + 15, cy + 12), (cx - 15, cy + 12)], fill=col, stroke=INK, sw=3))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_claim_card", [("claim_card.svg", make_claim_card())], CLAIM_W, CLAIM_H)
    add("spr_claim_popup", [("claim_popup.svg", make_claim_popup())], CLAIM_POPUP_W, CLAIM_POPUP_H)
    add("spr_claim_button", [("claim_button.svg", make_claim_button())], 300, 100)
    add("spr_claim_point", [("claim_point.svg", make_claim_point(True)), ("claim_point_empty.svg", make_claim_point(False))],
        POINT_W, POINT_H)
    add("spr_rewards", [("rewards.svg", make_rewards())], STAGE_W, STAGE_H)
    add("Spr_rewards2", [("rewards_cup.svg", make_rewards_cup())], CUP_W, CUP_H)
    add("spr_rewards_window", [("rewards_window.svg", make_rewards_window())], 150, 150)
    add("spr_confetti", [("confetti_strip.svg", make_confetti())], CONFETTI, CONFETTI, strip=8)
