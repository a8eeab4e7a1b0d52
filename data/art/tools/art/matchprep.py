"""The match controls of the match-preparation screen: the plate behind the title and the half-time
clock, the upkeep warning's plate, the search bar's frame, the reveal's floodlit night and the
final's label. The PLAY button is the big one of startup.py."""
import math

from .kit import (
    INK, INK_SOFT, P, RED, RED_DARK, RED_LIGHT, Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle,
    ellipse, glossy_box, path, poly, rect, star_points)

W, H = 1750, 1000


def make_plate():
    """A glossy navy plate with a golden inner rim, for white titles."""
    w, h = 340, 110
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 20, 30, "navy", 6, shadow=8)
    s.add(rect(15, 15, w - 30, h - 40, 22, stroke=YELLOW, sw=3, opacity=0.85))
    return s.text()


def make_upkeep_plate():
    """A dark plate under the orange-red warning, hazard stripes along its top edge."""
    w, h = 208, 96
    s = Svg(w, h)
    s.add(rect(4, 12, w - 8, h - 18, 20, fill=INK, opacity=0.35))
    s.add(rect(4, 4, w - 8, h - 18, 20, fill=s.linear([(0, INK_SOFT), (1, INK)]), stroke=INK, sw=5))
    # the stripes: yellow and ink slants in a band across the top
    top, band = 10, 12
    s.add(rect(14, top, w - 28, band, 4, fill=YELLOW))
    for k in range(10):
        x0 = 20 + k * 18
        s.add(poly([(x0, top), (x0 + 9, top), (x0 + 3, top + band), (x0 - 6, top + band)], fill=INK))
    s.add(rect(14, top, w - 28, band, 4, stroke=INK, sw=2))
    return s.text()


def make_search_frame():
    """A golden frame around the search bar: the bar itself shows through its open middle."""
    w, h = 700, 92
    s = Svg(w, h)
    s.add(rect(8, 10, w - 16, h - 16, 26, stroke=INK, sw=22, opacity=0.35))
    s.add(rect(8, 6, w - 16, h - 16, 26, stroke=INK, sw=22))
    s.add(rect(8, 6, w - 16, h - 16, 26, stroke=s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)]), sw=14))
    s.add(rect(14, 2, w - 28, 6, 3, fill=WHITE, opacity=0.45))
    for cx in (30, w - 30):
        s.add(circle(cx, h / 2 - 4, 5, fill=YELLOW_LIGHT, stroke=INK, sw=2))
    return s.text()


def floodlight(s, x, top, aim):
    """A floodlight tower: its mast, a lit head and a beam falling towards `aim`."""
    ax, ay = aim
    hx, hy = x, top
    dx, dy = ax - hx, ay - hy
    n = math.hypot(dx, dy)
    px, py = -dy / n, dx / n
    spread = 210
    s.add(poly([(hx, hy), (ax + px * spread, ay + py * spread), (ax - px * spread, ay - py * spread)],
               fill=s.radial([(0, WHITE, 0.42), (0.55, "#FFF6C8", 0.12), (1, "#FFF6C8", 0)], cx=hx, cy=hy, r=n, user=True)))
    s.add(rect(x - 7, top + 30, 14, 520, 4, fill="#243556", stroke=INK, sw=3))
    for k in range(6):
        yy = top + 70 + k * 80
        s.add(path("M %s L %s" % (P(x - 7, yy), P(x + 7, yy + 40)), stroke=INK, sw=2))
    s.add(rect(x - 46, top - 34, 92, 60, 10, fill=INK_SOFT, stroke=INK, sw=4))
    for r in range(2):
        for c in range(3):
            cx, cy = x - 28 + c * 28, top - 18 + r * 28
            s.add(circle(cx, cy, 13, fill=s.radial([(0, WHITE), (0.6, "#FFF6C8"), (1, YELLOW)]), stroke=INK, sw=2))
    s.add(circle(x, top - 4, 80, fill=s.radial([(0, WHITE, 0.35), (1, WHITE, 0)])))


def make_reveal_bg():
    """The reveal: a night stadium in black, four floodlights crossing their beams over the middle,
    the stands' crowd below and confetti in the air. The middle stays dark for the name."""
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, "#000000"), (0.6, "#060B18"), (1, "#101A33")])))
    # a glow behind the middle of the screen
    s.add(ellipse(875, 470, 560, 230, fill=s.radial([(0, "#2B3F66", 0.55), (1, "#2B3F66", 0)])))
    for x, top, aim in ((300, 215, (760, 620)), (560, 185, (900, 640)), (1190, 185, (850, 640)), (1450, 215, (990, 620))):
        floodlight(s, x, top, aim)
    # the stands: rows of heads in silhouette along the foot of the visible area
    for row, (y0, col) in enumerate(((760, "#18233E"), (805, "#1D2B4C"), (850, "#22325A"))):
        s.add(rect(0, y0 + 12, W, H - y0, fill=col))
        k = 0
        x = 190 + (row % 2) * 17
        while x < 1580:
            r = 15 + (k * 7) % 5
            s.add(circle(x, y0 + 10 - (k * 11) % 7, r, fill=col))
            x += 34
            k += 1
    s.add(rect(0, 880, W, 8, fill="#FFFFFF", opacity=0.12))
    # confetti
    colours = (YELLOW, RED_LIGHT, "#6FB8FF", "#5CD16B", "#B58CF0", WHITE)
    for k in range(46):
        cx = 230 + (k * 367) % 1290
        cy = 140 + (k * 211) % 300 + (0 if k % 3 else 360)
        if 420 < cx < 1330 and 320 < cy < 560:
            continue  # the name's band stays clear
        a = (k * 47) % 180
        s.add(rect(cx - 7, cy - 3, 14, 6, 2, fill=colours[k % len(colours)], opacity=0.9,
                   extra='transform="rotate(%d %d %d)"' % (a, cx, cy)))
    for cx, cy, r in ((260, 300, 16), (1500, 330, 14), (700, 190, 10), (1080, 200, 12)):
        s.add(poly(star_points(cx, cy, r, r * 0.42, 4), fill=WHITE, opacity=0.85))
    return s.text()


def trophy(s, cx, cy, k):
    """A small golden cup with two handles on a dark foot."""
    gold = s.linear([(0, YELLOW_LIGHT), (0.5, YELLOW), (1, YELLOW_DARK)])
    for side in (-1, 1):
        s.add(path("M %s C %s %s %s" % (P(cx + side * 20 * k, cy - 24 * k), P(cx + side * 44 * k, cy - 24 * k),
                                         P(cx + side * 40 * k, cy + 4 * k), P(cx + side * 14 * k, cy + 6 * k)),
                   stroke=INK, sw=11 * k))
        s.add(path("M %s C %s %s %s" % (P(cx + side * 20 * k, cy - 24 * k), P(cx + side * 44 * k, cy - 24 * k),
                                         P(cx + side * 40 * k, cy + 4 * k), P(cx + side * 14 * k, cy + 6 * k)),
                   stroke=YELLOW, sw=5 * k))
    cup = ("M %s L %s C %s %s %s Z" % (P(cx - 26 * k, cy - 32 * k), P(cx + 26 * k, cy - 32 * k),
                                       P(cx + 24 * k, cy + 10 * k), P(cx - 24 * k, cy + 10 * k), P(cx - 26 * k, cy - 32 * k)))
    s.add(path(cup, fill=gold, stroke=INK, sw=4))
    s.add(rect(cx - 6 * k, cy + 8 * k, 12 * k, 16 * k, 2, fill=YELLOW_DARK, stroke=INK, sw=3))
    s.add(rect(cx - 20 * k, cy + 22 * k, 40 * k, 12 * k, 4, fill=INK_SOFT, stroke=INK, sw=3))
    s.add(ellipse(cx - 10 * k, cy - 20 * k, 6 * k, 9 * k, fill=WHITE, opacity=0.7))
    s.add(poly(star_points(cx + 2 * k, cy - 12 * k, 9 * k, 4 * k, 5), fill=YELLOW_LIGHT, stroke=YELLOW_DARK, sw=1.5))


def make_final_label():
    """The final's label: a red ribbon with swallow-tailed ends and the golden cup at its left."""
    w, h = 240, 120
    s = Svg(w, h)
    top, bot = 36, 96
    # the ribbon's tails behind it
    for side in (-1, 1):
        x_in = w / 2 + side * 86
        x_out = w / 2 + side * 116
        tail = [(x_in, top + 14), (x_out, top + 14), (x_out - side * 14, (top + bot) / 2 + 7), (x_out, bot + 0),
                (x_in, bot)]
        s.add(poly([(px, py + 6) for px, py in tail], fill=INK, opacity=0.35))
        s.add(poly(tail, fill=RED_DARK, stroke=INK, sw=4))
    s.add(rect(22, top + 6, w - 44, bot - top - 8, 10, fill=INK, opacity=0.35))
    s.add(rect(22, top, w - 44, bot - top - 8, 10, fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]),
               stroke=INK, sw=5))
    s.add(rect(32, top + 6, w - 64, 14, 6, fill=WHITE, opacity=0.3))
    trophy(s, 52, 44, 1.0)
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_matchprep_plate", [("matchprep_plate.svg", make_plate())], 340, 110)
    add("spr_upkeep_plate", [("upkeep_plate.svg", make_upkeep_plate())], 208, 96)
    add("spr_search_frame", [("search_frame.svg", make_search_frame())], 700, 92)
    add("spr_reveal_bg", [("reveal_bg.svg", make_reveal_bg())], W, H, group="match")
    add("spr_final_label", [("final_label.svg", make_final_label())], 240, 120)
