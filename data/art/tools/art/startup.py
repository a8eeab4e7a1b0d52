"""The start-up screens: loading picture and runner, the consent screen's PLAY button, the title
screen with its logo, and the main menu's background.
"""
import math
import random

from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, GRASS, GRASS_DARK, GRASS_LIGHT, GRASS_LIME, GREY_1, GREY_2,
    GREY_4, INK, INK_SOFT, PURPLE, PURPLE_LIGHT, RED, RED_DARK, RED_LIGHT, SKIN, SKIN_DARK, SKY,
    Svg, WHITE, YELLOW, YELLOW_DARK, YELLOW_LIGHT, circle, ellipse, f, glossy_box, path, poly,
    rect, star_points, stroke_glyph, word)


def football(s, cx, cy, r, outline):
    s.add(circle(cx, cy + r * 0.12, r, fill=INK, opacity=0.3))
    s.add(circle(cx, cy, r, fill=s.radial([(0, WHITE), (0.7, GREY_1), (1, GREY_2)], cx=0.38, cy=0.32, r=0.75), stroke=INK, sw=outline))
    pent = [(cx + r * 0.36 * math.cos(math.radians(-90 + 72 * i)), cy + r * 0.36 * math.sin(math.radians(-90 + 72 * i))) for i in range(5)]
    s.add(poly(pent, fill=INK))
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        inner = (cx + r * 0.36 * math.cos(a), cy + r * 0.36 * math.sin(a))
        mid = (cx + r * 0.66 * math.cos(a), cy + r * 0.66 * math.sin(a))
        s.add(poly([inner, mid], closed=False, stroke=INK, sw=outline * 0.6))
        b = a + math.radians(36)
        patch = [(cx + r * 0.74 * math.cos(b), cy + r * 0.74 * math.sin(b))]
        for k in (-0.3, -0.15, 0, 0.15, 0.3):
            patch.append((cx + r * 0.97 * math.cos(b + k), cy + r * 0.97 * math.sin(b + k)))
        s.add(poly(patch, fill=INK))
    s.add(circle(cx, cy, r, stroke=INK, sw=outline))
    s.add(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, fill=WHITE, opacity=0.8))


def cloud(s, cx, cy, k):
    puffs = [(-60, 10, 38), (-22, -14, 50), (26, -22, 46), (64, 4, 36), (0, 18, 44), (-90, 24, 26), (96, 24, 24)]
    for dx, dy, r in puffs:
        s.add(circle(cx + dx * k, cy + dy * k + 8 * k, r * k, fill="#9FD8F0"))
    for dx, dy, r in puffs:
        s.add(circle(cx + dx * k, cy + dy * k, r * k, fill=WHITE))
    s.add(ellipse(cx - 20 * k, cy - 30 * k, 30 * k, 12 * k, fill=WHITE, opacity=0.9))


def make_play():
    w, h = 460, 180
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 22, 40, "green", 6, shadow=10)
    strokes, ww = word("PLAY", 0, 0, 92, 24, 10)
    x0 = (w - ww) / 2
    strokes, ww = word("PLAY", x0, 36, 92, 24, 10)
    stroke_glyph(s, strokes, WHITE, 6, 24, shadow_dy=5, shadow_col=GRASS_DARK)
    return s.text()


def make_logo():
    w, h = 900, 420
    s = Svg(w, h)
    # a soft sunburst disc behind the letters
    s.add(ellipse(450, 200, 430, 190, fill=s.radial([(0, WHITE, 0.55), (0.7, YELLOW_LIGHT, 0.18), (1, YELLOW_LIGHT, 0)])))
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = a0 + math.radians(8)
        pts = [(450, 190), (450 + 440 * math.cos(a0), 190 + 200 * math.sin(a0)), (450 + 440 * math.cos(a1), 190 + 200 * math.sin(a1))]
        s.add(poly(pts, fill=WHITE, opacity=0.12))
    # TOVIK
    th, tsw = 180, 56
    strokes, tw = word("TOVIK", 0, 0, th, tsw, 22)
    x0 = (w - tw) / 2
    strokes, tw = word("TOVIK", x0, 30, th, tsw, 22)
    s.add('<g transform="rotate(-3 450 130)">')
    stroke_glyph(s, strokes, s.linear([(0, YELLOW_LIGHT), (0.55, YELLOW), (1, YELLOW_DARK)], 0, 40, 0, 220, user=True),
                 11, tsw, highlight=WHITE, shadow_dy=12)
    s.add("</g>")
    # MANAGER ribbon
    ry, rh = 258, 112
    rx0, rx1 = 140, 760
    s.add(poly([(rx0 - 70, ry + 22), (rx0 + 10, ry + 22), (rx0 + 10, ry + rh + 22), (rx0 - 70, ry + rh + 22), (rx0 - 40, ry + rh / 2 + 22)], fill=RED_DARK, stroke=INK, sw=6))
    s.add(poly([(rx1 + 70, ry + 22), (rx1 - 10, ry + 22), (rx1 - 10, ry + rh + 22), (rx1 + 70, ry + rh + 22), (rx1 + 40, ry + rh / 2 + 22)], fill=RED_DARK, stroke=INK, sw=6))
    s.add(poly([(rx0 + 10, ry + rh + 22), (rx0 + 30, ry + rh), (rx0 + 10, ry + rh)], fill=INK))
    s.add(poly([(rx1 - 10, ry + rh + 22), (rx1 - 30, ry + rh), (rx1 - 10, ry + rh)], fill=INK))
    s.add(path("M %s %s Q 450 %s %s %s L %s %s Q 450 %s %s %s Z" % tuple(map(f, (rx0, ry, ry - 16, rx1, ry, rx1, ry + rh, ry + rh - 16, rx0, ry + rh))),
               fill=s.linear([(0, RED_LIGHT), (0.5, RED), (1, RED_DARK)]), stroke=INK, sw=6))
    s.add(path("M %s %s Q 450 %s %s %s" % tuple(map(f, (rx0 + 14, ry + 12, ry - 3, rx1 - 14, ry + 12))), stroke=WHITE, sw=5, opacity=0.4))
    mh, msw = 62, 20
    strokes, mw = word("MANAGER", 0, 0, mh, msw, 12)
    strokes, mw = word("MANAGER", (w - mw) / 2, ry + 20, mh, msw, 12)
    stroke_glyph(s, strokes, WHITE, 5, msw, shadow_dy=5)
    # the ball and a few sparkles
    football(s, 840, 70, 48, 5)
    for sx, sy, sr in ((92, 70, 20), (60, 150, 11), (838, 200, 14), (120, 248, 9)):
        s.add(poly(star_points(sx, sy, sr, sr * 0.42, 4), fill=WHITE, stroke=INK, sw=2.5))
    return s.text()


def make_runner(i, frames=8):
    """One frame of the start-up runner, facing right. Shown as a flat silhouette too, so the
    limbs are thick and spread apart enough to read as a shape."""
    w, h = 220, 260
    s = Svg(w, h)
    p = 2 * math.pi * i / frames
    bob = -8 * abs(math.sin(p))
    lean = 14
    hip = (100, 138 + bob)
    up = (math.sin(math.radians(lean)), -math.cos(math.radians(lean)))
    shoulder = (hip[0] + 62 * up[0], hip[1] + 62 * up[1])
    neck = (hip[0] + 76 * up[0], hip[1] + 76 * up[1])
    head = (neck[0] + 10, neck[1] - 26)

    def seg(start, ang, length):
        # angle in degrees from straight down, positive swings forward (to the right)
        return (start[0] + length * math.sin(math.radians(ang)), start[1] + length * math.cos(math.radians(ang)))

    def line(a, b, col, wdt, op=None):
        s.add(poly([a, b], closed=False, stroke=col, sw=wdt, opacity=op))

    def draw_leg(ph, near):
        thigh = 42 * math.sin(ph)
        # the knee folds most while the leg swings through, and stays nearly straight on the ground
        flex = 18 + 100 * max(0.0, math.cos(ph)) ** 1.4
        shin = thigh - flex
        knee = seg(hip, thigh, 54)
        ankle = seg(knee, shin, 52)
        fx, fy = math.cos(math.radians(shin)), -math.sin(math.radians(shin))
        toe = (ankle[0] + 24 * fx, ankle[1] + 24 * fy)
        skin = SKIN if near else SKIN_DARK
        sock = RED if near else RED_DARK
        boot = INK_SOFT if near else INK
        s.add(poly([hip, knee, ankle], closed=False, stroke=INK, sw=34))
        line(ankle, toe, INK, 26)
        line(hip, knee, skin, 25)
        line(knee, ankle, sock, 23)
        line(ankle, toe, boot, 17)
        line(ankle, (ankle[0] + 6 * fx, ankle[1] + 6 * fy), YELLOW, 9)

    def draw_arm(ph, near):
        upper = 55 * math.sin(ph)
        elbow = seg(shoulder, upper, 38)
        hand = seg(elbow, upper + 95, 32)
        skin = SKIN if near else SKIN_DARK
        s.add(poly([shoulder, elbow, hand], closed=False, stroke=INK, sw=27))
        line(shoulder, elbow, RED if near else RED_DARK, 19)
        line(seg(shoulder, upper, 26), elbow, skin, 17)
        line(elbow, hand, skin, 17)
        s.add(circle(hand[0], hand[1], 11, fill=skin, stroke=INK, sw=4))

    draw_arm(p, False)
    draw_leg(p + math.pi, False)
    # body: shirt as one thick rounded stroke, shorts over the hips
    line(hip, shoulder, INK, 62)
    line(hip, shoulder, RED, 52)
    line((hip[0] + 14 * up[0] + 8, hip[1] + 14 * up[1]), (shoulder[0] + 8, shoulder[1]), WHITE, 9, 0.9)
    s.add(poly([(hip[0] - 27, hip[1] - 8), (hip[0] + 27, hip[1] - 12), (hip[0] + 31, hip[1] + 18), (hip[0] - 27, hip[1] + 20)],
               fill=WHITE, stroke=INK, sw=5))
    s.add(path("M %s %s L %s %s" % (f(hip[0] - 24), f(hip[1] - 6), f(hip[0] + 26), f(hip[1] - 10)), stroke=RED, sw=5))
    # head: hair, eye, grin, ear
    line(neck, head, INK, 22)
    line(neck, head, SKIN, 13)
    s.add(circle(head[0], head[1], 30, fill=SKIN, stroke=INK, sw=5))
    s.add(path("M %s %s Q %s %s %s %s Q %s %s %s %s Q %s %s %s %s Z" % tuple(map(f, (
        head[0] - 30, head[1] + 2, head[0] - 30, head[1] - 38, head[0] + 6, head[1] - 33,
        head[0] + 34, head[1] - 28, head[0] + 26, head[1] - 10, head[0] - 4, head[1] - 18, head[0] - 14, head[1] + 4))),
        fill="#6B3B1F", stroke=INK, sw=4))
    s.add(ellipse(head[0] + 16, head[1] - 1, 4.5, 6, fill=INK))
    s.add(path("M %s %s Q %s %s %s %s" % tuple(map(f, (head[0] + 4, head[1] + 14, head[0] + 16, head[1] + 22, head[0] + 27, head[1] + 11))), stroke=INK, sw=4))
    s.add(circle(head[0] - 10, head[1] + 4, 7, fill=SKIN_DARK, stroke=INK, sw=3))
    draw_leg(p, True)
    draw_arm(p + math.pi, True)
    return s.text()


def make_bg_menu():
    W, H = 1750, 1000
    s = Svg(W, H)
    rnd = random.Random(11)
    s.add(rect(0, 0, W, H, fill=s.linear([(0, "#3FB3F0"), (0.45, SKY), (0.62, "#CFF1FF")])))
    s.add(circle(1190, 150, 260, fill=s.radial([(0, "#FFFBE0", 0.95), (0.35, YELLOW_LIGHT, 0.5), (1, YELLOW_LIGHT, 0)])))
    s.add(circle(1190, 150, 62, fill=YELLOW_LIGHT, stroke=YELLOW, sw=8))
    for cx, cy, k in ((330, 150, 1.1), (780, 90, 0.8), (1150, 200, 0.9), (560, 250, 0.6), (1620, 300, 0.7)):
        cloud(s, cx, cy, k)
    # stands
    top = lambda x: 330 + 60 * ((x - 875) / 875.0) ** 2 * -1 + 40
    s.add(path("M -20 600 L -20 %s Q 875 250 1770 %s L 1770 600 Z" % (f(top(0) - 40), f(top(1750) - 40)), fill=s.linear([(0, "#34558F"), (1, INK)]), stroke=INK, sw=6))
    cols = [RED, YELLOW, WHITE, BLUE_LIGHT, GRASS_LIGHT, "#FF9BC2", SKIN, RED_LIGHT, WHITE]
    for row in range(9):
        t = row / 8.0
        for x in range(-10, 1770, 19):
            xx = x + (9 if row % 2 else 0) + rnd.uniform(-2, 2)
            rnd.uniform(-2, 2)  # a jitter the rows no longer use, still drawn so the crowd keeps its colours
            base = 312 + 42 * (1 - ((xx - 875) / 875.0) ** 2) * -1 + 0
            yy = base + row * 30 + 18
            if yy > 560:
                continue
            s.add(circle(xx, yy, 8.5 - t * 0.5, fill=rnd.choice(cols), opacity=0.92))
    # roof line and pillars
    s.add(path("M -20 %s Q 875 246 1770 %s" % (f(top(0) - 40), f(top(1750) - 40)), stroke=INK, sw=26))
    s.add(path("M -20 %s Q 875 246 1770 %s" % (f(top(0) - 40), f(top(1750) - 40)), stroke=GREY_2, sw=14))
    s.add(path("M -20 %s Q 875 242 1770 %s" % (f(top(0) - 44), f(top(1750) - 44)), stroke=WHITE, sw=4, opacity=0.7))
    # bunting between the floodlights
    bx0, bx1 = 290, 1460
    for i in range(26):
        t0, t1 = i / 26.0, (i + 0.8) / 26.0
        def by(t):
            return 240 + 70 * math.sin(math.pi * t)
        x0, x1 = bx0 + (bx1 - bx0) * t0, bx0 + (bx1 - bx0) * t1
        xm = (x0 + x1) / 2
        s.add(poly([(x0, by(t0)), (x1, by(t1)), (xm, by((t0 + t1) / 2) + 34)], fill=[RED, YELLOW, BLUE, GRASS_LIGHT, WHITE][i % 5], stroke=INK, sw=3))
    s.add(path("M %s 240 Q 875 380 %s 240" % (bx0, bx1), stroke=INK, sw=3))
    # floodlights
    for fx in (290, 1460):
        s.add(circle(fx, 120, 190, fill=s.radial([(0, WHITE, 0.85), (0.4, "#FFF7C2", 0.35), (1, "#FFF7C2", 0)])))
        s.add(poly([(fx - 10, 160), (fx + 10, 160), (fx + 18, 600), (fx - 18, 600)], fill=GREY_2, stroke=INK, sw=6))
        s.add(rect(fx - 72, 60, 144, 104, 14, fill=GREY_4, stroke=INK, sw=6))
        for r in range(3):
            for c in range(4):
                s.add(rect(fx - 62 + c * 32, 70 + r * 30, 26, 24, 6, fill=s.radial([(0, WHITE), (1, YELLOW_LIGHT)])))
    # advertising boards
    s.add(rect(-10, 560, 1770, 58, fill=INK))
    boards = [RED, BLUE, YELLOW, GRASS, PURPLE, RED_LIGHT, BLUE_LIGHT]
    for i, x in enumerate(range(-40, 1760, 180)):
        c = boards[i % len(boards)]
        s.add(rect(x + 6, 566, 168, 46, 8, fill=c, stroke=INK, sw=4))
        s.add(rect(x + 26, 580, 128, 10, 5, fill=WHITE, opacity=0.55))
        s.add(rect(x + 46, 594, 88, 7, 3.5, fill=WHITE, opacity=0.35))
    # the pitch in perspective
    s.add(rect(0, 612, W, 400, fill=s.linear([(0, GRASS), (1, GRASS_DARK)])))
    vx, vy = 875, -900
    n = 18
    for i in range(n):
        if i % 2:
            continue
        xa, xb = -1400 + i * (4550 / n), -1400 + (i + 1) * (4550 / n)
        def at(xbot, y):
            t = (y - vy) / (1000 - vy)
            return vx + (xbot - vx) * t
        s.add(poly([(at(xa, 612), 612), (at(xb, 612), 612), (xb, 1000), (xa, 1000)], fill=GRASS_LIGHT, opacity=0.35))
    s.add(path("M -10 660 L 1760 660", stroke=WHITE, sw=7, opacity=0.95))
    s.add(path("M 875 660 L 875 1010", stroke=WHITE, sw=7, opacity=0.95))
    s.add(ellipse(875, 830, 270, 95, stroke=WHITE, sw=7, opacity=0.95))
    s.add(ellipse(875, 830, 10, 5, fill=WHITE))
    s.add(rect(0, 612, W, 20, fill=INK, opacity=0.18))
    return s.text()


def make_bg_startup():
    W, H = 1750, 1000
    s = Svg(W, H)
    rnd = random.Random(5)
    s.add(rect(0, 0, W, H, fill=s.radial([(0, "#7CC8FF"), (0.5, BLUE), (1, BLUE_DARK)], cx=0.5, cy=0.42, r=0.75)))
    cx, cy = 875, 420
    for i in range(24):
        a0 = math.radians(i * 15)
        a1 = a0 + math.radians(7.5)
        s.add(poly([(cx, cy), (cx + 1500 * math.cos(a0), cy + 1500 * math.sin(a0)), (cx + 1500 * math.cos(a1), cy + 1500 * math.sin(a1))], fill=WHITE, opacity=0.1))
    s.add(circle(cx, cy, 520, fill=s.radial([(0, WHITE, 0.4), (1, WHITE, 0)])))
    # confetti
    cols = [YELLOW, RED, GRASS_LIGHT, WHITE, PURPLE_LIGHT, "#FF9BC2"]
    for _ in range(90):
        x, y = rnd.uniform(20, 1730), rnd.uniform(20, 780)
        if abs(x - cx) < 480 and abs(y - cy) < 230:
            continue
        a = rnd.uniform(0, 180)
        s.add(rect(x - 9, y - 4, 18, 8, 3, fill=rnd.choice(cols), stroke=INK, sw=2,
                   extra='transform="rotate(%s %s %s)"' % (f(a), f(x), f(y))))
    # grass hill
    s.add(path("M -20 1020 L -20 800 Q 875 640 1770 800 L 1770 1020 Z", fill=s.linear([(0, GRASS_LIGHT), (0.4, GRASS), (1, GRASS_DARK)]), stroke=INK, sw=8))
    for i in range(0, 14, 2):
        x0 = -200 + i * 160
        s.add(poly([(x0, 1010), (x0 + 160, 1010), (x0 + 160 + 0.3 * (875 - x0 - 160), 735), (x0 + 0.3 * (875 - x0), 735)], fill=GRASS_LIME, opacity=0.12))
    s.add(path("M -20 800 Q 875 640 1770 800 L 1770 1020 L -20 1020 Z", stroke=INK, sw=8))
    s.add(path("M 40 808 Q 875 664 1710 808", stroke=WHITE, sw=6, opacity=0.35))
    for x in range(20, 1750, 46):
        y = 800 - 80 * (1 - ((x - 875) / 895.0) ** 2) + 12
        s.add(path("M %s %s l -6 -16 M %s %s l 4 -18 M %s %s l 12 -12" % (f(x), f(y), f(x + 8), f(y + 2), f(x + 14), f(y + 2)), stroke=GRASS_DARK, sw=4))
    football(s, 1290, 700, 46, 5)
    # corner flags at the sides of the hill
    for fx, dirn in ((330, 1), (1420, -1)):
        fy = 800 - 80 * (1 - ((fx - 875) / 895.0) ** 2) + 8
        s.add(path("M %s %s L %s %s" % (f(fx), f(fy + 6), f(fx), f(fy - 110)), stroke=INK, sw=9))
        s.add(path("M %s %s L %s %s" % (f(fx), f(fy + 6), f(fx), f(fy - 110)), stroke=WHITE, sw=4))
        s.add(poly([(fx, fy - 110), (fx + dirn * 62, fy - 90), (fx, fy - 66)], fill=YELLOW if dirn > 0 else RED, stroke=INK, sw=4))
    return s.text()


def make_loading():
    W, H = 1750, 1000
    s = Svg(W, H)
    s.add(rect(0, 0, W, H, fill=s.radial([(0, "#2F73D6"), (0.55, "#1D4D9C"), (1, "#101C3C")], cx=0.5, cy=0.5, r=0.65)))
    cx, cy = 875, 500
    for i in range(20):
        a0 = math.radians(i * 18)
        a1 = a0 + math.radians(9)
        s.add(poly([(cx, cy), (cx + 1300 * math.cos(a0), cy + 1300 * math.sin(a0)), (cx + 1300 * math.cos(a1), cy + 1300 * math.sin(a1))], fill=WHITE, opacity=0.05))
    # giant faint pitch markings
    s.add(circle(cx, cy, 330, stroke=WHITE, sw=10, opacity=0.08))
    s.add(path("M 875 -10 L 875 1010", stroke=WHITE, sw=10, opacity=0.08))
    s.add(rect(120, 80, 1510, 840, 0, stroke=WHITE, sw=10, opacity=0.06))
    s.add(circle(cx, cy, 420, fill=s.radial([(0, WHITE, 0.12), (1, WHITE, 0)])))
    # little balls bouncing along the bottom of the visible area
    for i, x in enumerate((330, 520, 1230, 1420)):
        football(s, x, 790 - (40 if i % 2 else 0), 30, 4)
    for x, y, r in ((300, 200, 14), (1450, 210, 18), (1500, 600, 10), (250, 560, 11), (620, 160, 9), (1150, 150, 12)):
        s.add(poly(star_points(x, y, r, r * 0.42, 4), fill=YELLOW_LIGHT, opacity=0.8))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_btn_play", [("btn_play.svg", make_play())], 460, 180)
    add("spr_bg_menu", [("bg_menu.svg", make_bg_menu())], 1750, 1000, origin=(0, 0))
    add("spr_bg_startup", [("bg_startup.svg", make_bg_startup())], 1750, 1000, group="startup", origin=(0, 0))
    add("spr_loading", [("loading.svg", make_loading())], 1750, 1000, group="startup", origin=(0, 0))
    add("spr_logo", [("logo.svg", make_logo())], 900, 420, group="startup")
    add("spr_runner", [("runner_%d.svg" % i, make_runner(i)) for i in range(8)], 220, 260, group="startup")
