"""The first run: Tovik, the manager who explains the game, and the shirt-colour choice."""
from .kit import (
    CREAM_SHADE, FAMILIES, GREY_2, GREY_3, INK, P, RED, RED_DARK, SKIN, SKIN_DARK, Svg, WHITE,
    YELLOW, YELLOW_DARK, YELLOW_LIGHT, attrs, circle, ellipse, f, glossy_box, path, poly, rect,
    star_points)


HAIR = "#6B3B1F"
HAIR_DARK = "#4A2812"
HAIR_LIGHT = "#8E5530"
MOUTH = "#7A1F2B"
TONGUE = "#FF8A8A"
BLUSH = "#FF8A80"


# Shirt colours of the club: light, base, dark (gold is the elite look).
SHIRTS = {
    "green": FAMILIES["green"],
    "blue": FAMILIES["blue"],
    "red": FAMILIES["red"],
    "gold": FAMILIES["yellow"],
}
SHIRT_ORDER = ("green", "blue", "red", "gold")


def tovik_head(s, mouth_open):
    """Tovik's head, centred near (210, 195), about 260 wide: quiff, moustache, big grin."""
    tovik_head_back(s)
    tovik_brows(s)
    tovik_eyes(s)
    tovik_cheeks(s)
    tovik_grin(s, mouth_open)
    tovik_moustache(s)


def tovik_head_back(s):
    """The head without its features: hair behind, ears, the face and the quiff."""
    ink = dict(stroke=INK, sw=6)
    # hair behind the head and the sideburns
    s.add(ellipse(210, 150, 124, 98, fill=HAIR, **ink))
    # ears
    for ex, side in ((94, -1), (326, 1)):
        s.add(ellipse(ex, 206, 26, 32, fill=SKIN, **ink))
        s.add(path("M %s Q %s %s" % (P(ex + side * 10, 190), P(ex - side * 8, 204), P(ex + side * 8, 222)), stroke=SKIN_DARK, sw=6))
    # face
    face = s.radial([(0, "#FFD9B8"), (0.6, SKIN), (1, "#E7A97E")], cx=0.45, cy=0.38, r=0.62)
    s.add(path("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(210, 70), P(290, 70), P(330, 130), P(330, 200), P(330, 282), P(280, 330), P(210, 330),
        P(140, 330), P(90, 282), P(90, 200), P(90, 130), P(130, 70), P(210, 70)), fill=face, **ink))
    # the quiff
    s.add(path("M %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s C %s %s %s Z" % (
        P(92, 178),
        P(78, 110), P(120, 58), P(196, 52),
        P(238, 22), P(318, 30), P(324, 96),
        P(344, 120), P(338, 160), P(328, 178),
        P(306, 140), P(280, 124), P(244, 122),
        P(212, 132), P(176, 118), P(150, 120),
        P(118, 124), P(104, 150), P(92, 178)), fill=s.linear([(0, HAIR_LIGHT), (0.6, HAIR), (1, HAIR_DARK)]), **ink))
    s.add(path("M %s C %s %s %s" % (P(140, 80), P(176, 56), P(232, 48), P(276, 58)), stroke=HAIR_LIGHT, sw=9, opacity=0.9))
    s.add(path("M %s C %s %s %s" % (P(200, 96), P(230, 80), P(270, 82), P(300, 100)), stroke=HAIR_DARK, sw=5, opacity=0.7))


def tovik_brows(s, lift=0, tilt=0):
    """The thick brows: `lift` raises both, `tilt` raises their inner ends (worry) or, below 0,
    lowers them (a frown)."""
    s.add(path("M %s Q %s %s" % (P(134, 158 - lift), P(162, 136 - lift - tilt), P(194, 152 - lift - 2 * tilt)),
               stroke=HAIR_DARK, sw=13))
    s.add(path("M %s Q %s %s" % (P(226, 152 - lift - 2 * tilt), P(258, 136 - lift - tilt), P(286, 158 - lift)),
               stroke=HAIR_DARK, sw=13))


def tovik_eyes(s, look=(0, 0), size=1.0, pupil=12):
    """His big round eyes; `look` moves the pupils, `size` the whites."""
    for ex, px in ((166, 171), (254, 249)):
        s.add(ellipse(ex, 190, 22 * size, 26 * size, fill=WHITE, stroke=INK, sw=5))
        s.add(circle(px + look[0], 195 + look[1], pupil, fill=INK))
        s.add(circle(px + look[0] + pupil / 3, 189 + look[1], pupil * 0.375, fill=WHITE))


def tovik_cheeks(s):
    for cx in (132, 288):
        s.add(ellipse(cx, 250, 24, 14, fill=BLUSH, opacity=0.45))


def tovik_grin(s, mouth_open):
    """His grin under the moustache, open while he talks."""
    ink = dict(stroke=INK, sw=6)
    if mouth_open:
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(166, 270), P(210, 280), P(254, 270), P(250, 322), P(210, 324)), fill=MOUTH, **ink))
        s.add(path("M %s Q %s %s L %s Q %s %s Z" % (P(172, 274), P(210, 283), P(248, 274), P(246, 288), P(210, 296), P(174, 288)), fill=WHITE))
        s.add(ellipse(212, 310, 24, 11, fill=TONGUE))
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(166, 270), P(210, 280), P(254, 270), P(250, 322), P(210, 324)), stroke=INK, sw=6))
    else:
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(170, 276), P(210, 284), P(250, 276), P(236, 306), P(210, 306)), fill=MOUTH, **ink))
        s.add(path("M %s Q %s %s L %s Q %s %s Z" % (P(176, 279), P(210, 286), P(244, 279), P(241, 287), P(210, 293), P(179, 287)), fill=WHITE))
        s.add(path("M %s Q %s %s Q %s %s Z" % (P(170, 276), P(210, 284), P(250, 276), P(236, 306), P(210, 306)), stroke=INK, sw=6))
        # laugh creases at the ends of the grin
        s.add(path("M %s Q %s %s" % (P(160, 268), P(164, 280), P(172, 286)), stroke=INK, sw=5))
        s.add(path("M %s Q %s %s" % (P(260, 268), P(256, 280), P(248, 286)), stroke=INK, sw=5))


def tovik_moustache(s):
    """The chunky moustache and the round nose over it."""
    ink = dict(stroke=INK, sw=6)
    s.add(path("M %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Q %s %s Z" % (
        P(146, 262), P(176, 236), P(210, 250), P(244, 236), P(274, 262), P(266, 280), P(238, 274),
        P(222, 272), P(210, 262), P(198, 272), P(182, 274), P(154, 280), P(146, 262)),
        fill=s.linear([(0, HAIR_LIGHT), (1, HAIR_DARK)]), **ink))
    # nose, over the moustache
    s.add(ellipse(210, 232, 26, 21, fill=s.radial([(0, "#F7C9A4"), (1, SKIN_DARK)], cx=0.4, cy=0.35, r=0.7), **ink))
    s.add(ellipse(201, 224, 8, 5, fill=WHITE, opacity=0.7))


def tovik_body(s, shirt):
    light, base, dark = SHIRTS[shirt]
    ink = dict(stroke=INK, sw=6)
    # neck
    s.add(rect(176, 300, 68, 60, 10, fill=SKIN_DARK, **ink))
    # shirt: rounded shoulders, cut off by the bottom of the picture
    s.add(path("M %s L %s C %s %s %s L %s C %s %s %s L %s Z" % (
        P(26, 600), P(34, 430), P(38, 372), P(86, 346), P(150, 338), P(270, 338),
        P(334, 346), P(382, 372), P(386, 430), P(394, 600)),
        fill=s.linear([(0, light), (0.35, base), (1, dark)]), **ink))
    # seams and shading of the sleeves
    s.add(path("M %s Q %s %s" % (P(88, 380), P(80, 470), P(92, 600)), stroke=dark, sw=6, opacity=0.7))
    s.add(path("M %s Q %s %s" % (P(332, 380), P(340, 470), P(328, 600)), stroke=dark, sw=6, opacity=0.7))
    s.add(path("M %s C %s %s %s" % (P(70, 370), P(110, 350), P(150, 348), P(176, 350)), stroke=WHITE, sw=8, opacity=0.45))
    # white polo collar and placket with buttons
    s.add(rect(196, 352, 28, 110, 8, fill=WHITE, stroke=INK, sw=5))
    for by in (386, 420):
        s.add(circle(210, by, 5, fill=GREY_2, stroke=INK, sw=3))
    s.add(poly([(160, 336), (210, 360), (186, 402), (150, 352)], fill=WHITE, stroke=INK, sw=5))
    s.add(poly([(260, 336), (210, 360), (234, 402), (270, 352)], fill=WHITE, stroke=INK, sw=5))
    # whistle on its cord
    s.add(path("M %s Q %s %s" % (P(176, 350), P(170, 420), P(176, 466)), stroke=INK, sw=7))
    s.add(path("M %s Q %s %s" % (P(176, 350), P(170, 420), P(176, 466)), stroke=YELLOW, sw=3))
    s.add(rect(150, 462, 50, 26, 12, fill=s.linear([(0, WHITE), (0.5, GREY_2), (1, GREY_3)]), stroke=INK, sw=5))
    s.add(circle(161, 475, 6, fill=INK))
    s.add(rect(196, 468, 16, 12, 4, fill=GREY_2, stroke=INK, sw=4))
    # club crest on the chest
    if shirt == "gold":
        s.add(poly([(92, 384), (114, 432), (124, 384)], fill=RED, stroke=INK, sw=4))
        s.add(poly([(142, 384), (130, 432), (152, 384)], fill=RED_DARK, stroke=INK, sw=4))
        s.add(circle(122, 440, 26, fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW_DARK)]), stroke=INK, sw=5))
        s.add(poly(star_points(122, 441, 16, 7, 5), fill=WHITE, stroke=INK, sw=2.5))
    else:
        s.add(path("M %s L %s L %s Q %s %s Q %s %s Z" % (P(96, 396), P(148, 396), P(148, 422), P(148, 450), P(122, 462),
                                                       P(96, 450), P(96, 422)), fill=s.linear([(0, YELLOW_LIGHT), (1, YELLOW)]), stroke=INK, sw=5))
        s.add(poly(star_points(122, 424, 14, 6, 5), fill=base, stroke=INK, sw=2.5))


def tovik_thumb(s, shirt):
    """A forearm from the picture's lower right and a big thumbs-up in front of the chest."""
    light, base, dark = SHIRTS[shirt]
    s.add(path("M %s Q %s %s" % (P(410, 600), P(388, 520), P(350, 500)), stroke=INK, sw=70))
    s.add(path("M %s Q %s %s" % (P(410, 600), P(388, 520), P(350, 500)), stroke=base, sw=58))
    s.add(path("M %s Q %s %s" % (P(398, 590), P(380, 530), P(356, 512)), stroke=light, sw=12, opacity=0.6))
    # cuff
    s.add(path("M %s L %s" % (P(372, 486), P(352, 532)), stroke=INK, sw=22))
    s.add(path("M %s L %s" % (P(372, 486), P(352, 532)), stroke=WHITE, sw=12))
    # fist with the thumb up
    s.add(rect(292, 452, 70, 66, 24, fill=SKIN, stroke=INK, sw=6))
    for fy in (474, 494):
        s.add(path("M %s Q %s %s" % (P(294, fy), P(312, fy + 4), P(326, fy)), stroke=INK, sw=5))
    s.add(rect(306, 388, 30, 80, 15, fill=s.linear([(0, "#FFD9B8"), (1, SKIN)]), stroke=INK, sw=6))
    s.add(ellipse(318, 402, 6, 8, fill=WHITE, opacity=0.6))


def make_tovik(shirt, mouth_open):
    s = Svg(420, 560)
    s.add(ellipse(210, 548, 190, 22, fill=INK, opacity=0.25))
    tovik_body(s, shirt)
    tovik_head(s, mouth_open)
    tovik_thumb(s, shirt)
    return s.text()


def jersey(s, cx, cy, k, fam):
    light, base, dark = fam
    pts = [(-22, -34), (-46, -24), (-60, 2), (-42, 12), (-36, 4), (-36, 40), (36, 40), (36, 4), (42, 12), (60, 2), (46, -24), (22, -34)]
    d = "M " + " L ".join(P(cx + x * k, cy + y * k) for x, y in pts) + " Q %s %s Z" % (P(cx, cy - 18 * k), P(cx - 22 * k, cy - 34 * k))
    s.add('<path d="%s" transform="translate(0 %s)" %s/>' % (d, f(5 * k), attrs(fill=INK, opacity=0.3)))
    s.add(path(d, fill=s.linear([(0, light), (0.5, base), (1, dark)]), stroke=INK, sw=5))
    s.add(path("M %s Q %s %s" % (P(cx - 22 * k, cy - 34 * k), P(cx, cy - 18 * k), P(cx + 22 * k, cy - 34 * k)), stroke=WHITE, sw=6 * k))
    s.add(path("M %s L %s M %s L %s" % (P(cx - 55 * k, cy - 4 * k), P(cx - 39 * k, cy + 6 * k), P(cx + 55 * k, cy - 4 * k), P(cx + 39 * k, cy + 6 * k)), stroke=WHITE, sw=5 * k))
    s.add(poly(star_points(cx, cy + 8 * k, 11 * k, 5 * k, 5), fill=WHITE, stroke=INK, sw=2))
    s.add(path("M %s Q %s %s" % (P(cx - 40 * k, cy - 22 * k), P(cx - 20 * k, cy - 26 * k), P(cx - 28 * k, cy + 20 * k)), stroke=WHITE, sw=4 * k, opacity=0.45))


def make_colour_button(family):
    """A shirt-colour choice: the club shirt on a cream field framed in its colour."""
    w, h = 200, 170
    s = Svg(w, h)
    glossy_box(s, 5, 5, w - 10, h - 20, 28, family, 6)
    s.add(rect(20, 18, w - 40, h - 58, 18, fill=s.linear([(0, "#FFFBEF"), (1, CREAM_SHADE)]), stroke=INK, sw=4))
    jersey(s, w / 2, 70, 0.95, FAMILIES[family])
    return s.text()


def add_sprites(batch):
    add = batch.add
    for shirt in SHIRT_ORDER:
        name = "spr_tovik" if shirt == "green" else "spr_tovik_" + shirt
        add(name, [("tovik_%s_%d.svg" % (shirt, k), make_tovik(shirt, k == 1)) for k in (0, 1)], 420, 560)
    for fam in ("green", "blue", "red"):
        add("spr_colourbtn_" + fam, [("colourbtn_%s.svg" % fam, make_colour_button(fam))], 200, 170)
