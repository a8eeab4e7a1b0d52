"""The match-preparation screen's scouting: the SCOUT button and the report's panel."""
from .kit import (
    BLUE, BLUE_DARK, BLUE_LIGHT, CREAM, CREAM_SHADE, GRASS, GRASS_DARK, GRASS_LIGHT, GREY_1, GREY_2,
    INK, INK_SOFT, P, SKY, Svg, WHITE, YELLOW, YELLOW_LIGHT, circle, ellipse, glossy_box, path, poly,
    rect, star_points)
from .shared import make_button


PW, PH = 860, 600
RIM = 28
# Centres of the verdict band and the three condition strips (the game writes its lines there).
VERDICT_Y = PH / 2 - 196
ROW_Y = (PH / 2 - 66, PH / 2 + 50, PH / 2 + 166)
STRIP_H = 100


def whistle(s, cx, cy):
    """The referee's whistle on its cord."""
    s.add(path("M %s C %s %s %s" % (P(cx - 14, cy - 10), P(cx - 30, cy - 30), P(cx - 4, cy - 34), P(cx + 8, cy - 18)),
               stroke=WHITE, sw=4))
    s.add(rect(cx - 4, cy - 12, 26, 14, 4, fill=s.linear([(0, GREY_1), (1, GREY_2)]), stroke=INK, sw=4))
    s.add(circle(cx - 6, cy + 4, 15, fill=s.linear([(0, GREY_1), (1, GREY_2)]), stroke=INK, sw=4))
    s.add(circle(cx - 6, cy + 4, 5, fill=INK_SOFT))
    s.add(ellipse(cx - 11, cy - 3, 5, 3, fill=WHITE, opacity=0.8))


def pitch_icon(s, cx, cy):
    """A patch of pitch with its halfway line and centre circle."""
    s.add(rect(cx - 24, cy - 18, 48, 36, 6, fill=s.linear([(0, GRASS_LIGHT), (1, GRASS)]), stroke=INK, sw=4))
    s.add(rect(cx - 24 + 12, cy - 16, 12, 32, 0, fill=GRASS_DARK, opacity=0.35))
    s.add(path("M %s L %s" % (P(cx, cy - 16), P(cx, cy + 16)), stroke=WHITE, sw=2.5))
    s.add(circle(cx, cy, 8, stroke=WHITE, sw=2.5))


def weather_icon(s, cx, cy):
    """The sun peeping out behind a cloud."""
    s.add(poly(star_points(cx + 8, cy - 8, 20, 13, 10), fill=YELLOW, stroke=INK, sw=3))
    s.add(circle(cx + 8, cy - 8, 11, fill=YELLOW_LIGHT))
    cloud = ("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z"
             % (P(cx - 22, cy + 16), P(cx - 34, cy + 16), P(cx - 32, cy - 2), P(cx - 19, cy + 1),
                P(cx - 16, cy - 12), P(cx + 2, cy - 12), P(cx + 4, cy + 1),
                P(cx + 16, cy - 2), P(cx + 22, cy + 16), P(cx + 10, cy + 16),
                P(cx + 4, cy + 16), P(cx - 10, cy + 16), P(cx - 22, cy + 16)))
    s.add(path(cloud, fill=s.linear([(0, WHITE), (1, GREY_2)]), stroke=INK, sw=3.5))


def make_scout_panel():
    """The report: a blue-rimmed cream panel, a navy band for the verdict and three navy strips for
    the referee, the pitch and the weather, each with its icon at the left end."""
    s = Svg(PW, PH)
    x, y, w, h = 5, 5, PW - 10, PH - 22
    s.add(rect(x, y + 12, w, h, 40, fill=INK, opacity=0.35))
    s.add(rect(x, y, w, h, 40, fill=s.linear([(0, BLUE_LIGHT), (0.5, BLUE), (1, BLUE_DARK)]), stroke=INK, sw=6))
    s.add(rect(x + 8, y + 6, w - 16, RIM * 0.9, 32, fill=WHITE, opacity=0.22))
    ix, iy, iw, ih = x + RIM, y + RIM, w - 2 * RIM, h - 2 * RIM
    s.add(rect(ix, iy, iw, ih, 24, fill=s.linear([(0, "#FFFBEF"), (0.6, CREAM), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    s.add(rect(ix + 10, iy + 10, iw - 20, ih - 20, 16, stroke=CREAM_SHADE, sw=3))
    for cx, cy in ((x + RIM / 2 + 7, y + RIM / 2 + 7), (x + w - RIM / 2 - 7, y + RIM / 2 + 7),
                   (x + RIM / 2 + 7, y + h - RIM / 2 - 7), (x + w - RIM / 2 - 7, y + h - RIM / 2 - 7)):
        s.add(circle(cx, cy, RIM * 0.16, fill=YELLOW, stroke=INK, sw=2.5))
    # The verdict band: a glossy red plate with a star at either end.
    bw, bh = 700, 86
    glossy_box(s, PW / 2 - bw / 2, VERDICT_Y - bh / 2 - 4, bw, bh, 26, "red", 5, shadow=6)
    for sx in (PW / 2 - bw / 2 + 46, PW / 2 + bw / 2 - 46):
        s.add(poly(star_points(sx, VERDICT_Y - 4, 22, 10, 5), fill=YELLOW, stroke=INK, sw=3))
    # The three condition strips.
    sw_ = 720
    icons = (whistle, pitch_icon, weather_icon)
    for cy, icon in zip(ROW_Y, icons):
        top = cy - STRIP_H / 2
        s.add(rect(PW / 2 - sw_ / 2, top + 6, sw_, STRIP_H, 22, fill=INK, opacity=0.25))
        s.add(rect(PW / 2 - sw_ / 2, top, sw_, STRIP_H, 22, fill=s.linear([(0, "#3E5A8C"), (1, INK_SOFT)]), stroke=INK, sw=4))
        s.add(rect(PW / 2 - sw_ / 2 + 10, top + 6, sw_ - 20, STRIP_H * 0.36, 16, fill=WHITE, opacity=0.1))
        # the icon's disc at the strip's left end
        dx = PW / 2 - sw_ / 2 + 54
        s.add(circle(dx, cy, 36, fill=s.linear([(0, SKY), (1, BLUE)]), stroke=INK, sw=4))
        icon(s, dx, cy)
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_btn_scout", [("btn_scout.svg", make_button(260, 100, "yellow", 24, 5))], 260, 100)
    add("spr_scout_panel", [("scout_panel.svg", make_scout_panel())], PW, PH)
