"""The notification banner and the star burst."""
import math
import random

from .kit import (
    BLUE_LIGHT, GRASS_LIME, INK, INK_SOFT, RED, RED_DARK, RED_LIGHT, Svg, WHITE, YELLOW,
    YELLOW_DARK, YELLOW_LIGHT, circle, f, group, path, poly, rect, star_points)


def make_toast(transfer):
    w, h = 420, 180
    s = Svg(w, h)
    x, y, bw, bh = 4, 38, w - 8, 130
    fam = ("#FF8A3D", RED, RED_DARK) if transfer else ("#3E6BB8", INK_SOFT, INK)
    s.add(rect(x, y + 8, bw, bh, 26, fill=INK, opacity=0.35))
    s.add(rect(x, y, bw, bh, 26, fill=s.linear([(0, fam[0]), (0.55, fam[1]), (1, fam[2])]), stroke=INK, sw=5))
    s.add(rect(x + 10, y + 9, bw - 20, bh - 18, 18, stroke=YELLOW, sw=3, opacity=0.9))
    s.add(rect(x + 18, y + 12, bw - 36, 26, 13, fill=WHITE, opacity=0.15))
    # the tab on top: a little pennant so the banner reads as a call-out
    tab = YELLOW if not transfer else YELLOW_LIGHT
    s.add(path("M %s %s L %s %s L %s %s L %s %s Z" % tuple(map(f, (w / 2 - 56, y + 2, w / 2 - 40, 8, w / 2 + 40, 8, w / 2 + 56, y + 2))),
               fill=tab, stroke=INK, sw=4))
    if transfer:
        s.add(poly(star_points(w / 2, 22, 12, 5.5, 5), fill=RED, stroke=INK, sw=2))
        for sx in (26, w - 26):
            s.add(poly(star_points(sx, y + bh / 2, 15, 7, 5), fill=YELLOW, stroke=INK, sw=3))
    else:
        for k in (-22, 0, 22):
            s.add(circle(w / 2 + k, 22, 5, fill=INK))
        for sx in (24, w - 24):
            s.add(circle(sx, y + bh / 2, 7, fill=YELLOW, stroke=INK, sw=3))
    return s.text()


def make_burst_strip(frames, size):
    s = Svg(frames * size, size)
    c = size / 2
    rnd = random.Random(7)
    sparks = [(rnd.uniform(0, 360), rnd.uniform(0.75, 1.1), rnd.choice([YELLOW, WHITE, RED_LIGHT, BLUE_LIGHT, GRASS_LIME])) for _ in range(14)]
    for k in range(frames):
        t = (k + 1) / frames
        items = []
        grow = 1 - (1 - min(t * 1.6, 1)) ** 2
        fade = 1 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.45)
        ro = 30 + 95 * grow
        ri = ro * 0.48
        rot = -90 + 14 * k
        if fade > 0.02:
            items.append(circle(c, c, ro * 0.95, fill=s.radial([(0, WHITE, 0.7), (1, YELLOW, 0)]), opacity=fade))
            items.append(poly(star_points(c, c, ro, ri, 12, rot), fill=YELLOW_DARK, stroke=INK, sw=5, opacity=fade))
            items.append(poly(star_points(c, c, ro * 0.8, ri * 0.8, 12, rot), fill=YELLOW, opacity=fade))
            items.append(poly(star_points(c, c, ro * 0.5, ri * 0.45, 8, rot + 22), fill=YELLOW_LIGHT, opacity=fade))
            items.append(circle(c, c, ro * 0.22, fill=WHITE, opacity=fade))
        # sparks fly out and fade a little later than the star
        sd = 40 + 82 * t
        sf = 1 if t < 0.75 else max(0.15, 1 - (t - 0.75) / 0.3)
        for a, speed, col in sparks:
            rr = sd * speed
            px, py = c + rr * math.cos(math.radians(a)), c + rr * math.sin(math.radians(a))
            if max(abs(px - c), abs(py - c)) > c - 12:
                continue
            items.append(poly(star_points(px, py, 10 * (1.1 - 0.4 * t), 4.2, 4, a), fill=col, stroke=INK, sw=2, opacity=sf))
        s.add(group(items, transform="translate(%d 0)" % (k * size)))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_toast", [("toast_plain.svg", make_toast(False)), ("toast_transfer.svg", make_toast(True))], 420, 180,
        origin=(210, 0))
    add("spr_burst", [("burst_strip.svg", make_burst_strip(8, 260))], 260, 260, group="explosion", strip=8)
