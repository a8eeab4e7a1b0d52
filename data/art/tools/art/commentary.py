"""The live match's commentary box: the frame laid over the box's colour, and Tovik's reactions
beside it."""
from .firstrun import (
    MOUTH, TONGUE, tovik_brows, tovik_cheeks, tovik_eyes, tovik_head_back, tovik_moustache)
from .kit import (
    INK, INK_SOFT, P, SKIN, SKIN_DARK, Svg, WHITE, YELLOW, YELLOW_LIGHT, ellipse, f, group, path, poly, rect,
    star_points)

BW, BH = 1000, 150
R = 16      # corner radius of the outline's path
LINE = 10   # the ink outline; the game fills the box 8 units in, under the outline's corners


def make_commentary_box():
    """A clear middle (the game's side colour shows through) in a thick ink outline with a thin
    white inner line, a glossy sheen over the upper part and a darker lip along the bottom."""
    s = Svg(BW, BH)
    h = LINE / 2
    inner_x, inner_y, inner_w, inner_h = LINE, LINE, BW - 2 * LINE, BH - 2 * LINE
    # The sheen: white fading out over the upper 45 % of the field.
    s.add(rect(inner_x + 6, inner_y + 4, inner_w - 12, inner_h * 0.45, 10,
               fill=s.linear([(0, WHITE, 0.32), (1, WHITE, 0.04)])))
    # The lip: the bottom 16 % a shade darker.
    lip = inner_h * 0.16
    top, bottom, left, right = BH - LINE - lip, BH - LINE, inner_x, BW - LINE
    s.add(path("M %s L %s L %s Q %s %s L %s Q %s %s Z"
               % (P(left, top), P(right, top), P(right, bottom - 8), P(right, bottom), P(right - 8, bottom),
                  P(left + 8, bottom), P(left, bottom), P(left, bottom - 8)),
               fill=INK, opacity=0.22))
    s.add(rect(LINE + 3, LINE + 3, BW - 2 * LINE - 6, BH - 2 * LINE - 6, R - 6, stroke=WHITE, sw=3, opacity=0.55))
    s.add(rect(h, h, BW - LINE, BH - LINE, R, stroke=INK, sw=LINE))
    return s.text()


# --- Tovik's reactions beside the box

RW = RH = 260
# The box covers the picture's lowest 40 units: what matters stands above that.
COAT_LIGHT, COAT, COAT_DARK = "#3E5A8C", INK_SOFT, INK
HEAD_K = 0.56  # Tovik's head of the first-run pictures, at this scale


def sleeve(s, pts, w=30):
    """An arm in the match-day coat, from the shoulder along pts."""
    s.add(poly(pts, closed=False, stroke=INK, sw=w + 9))
    s.add(poly(pts, closed=False, stroke=COAT, sw=w))
    s.add(poly(pts, closed=False, stroke=COAT_LIGHT, sw=w * 0.3, opacity=0.6))


def hand(s, cx, cy, rx=17, ry=None, angle=0, fist=False):
    """A hand: a round palm, knuckle creases when clenched."""
    ry = ry or rx
    tr = 'transform="rotate(%s %s %s)"' % (f(angle), f(cx), f(cy))
    s.add(ellipse(cx, cy, rx, ry, fill=SKIN, stroke=INK, sw=4.5, extra=tr))
    if fist:
        for k in (-1, 0, 1):
            s.add(path("M %s Q %s %s" % (P(cx + k * rx * 0.45, cy - ry * 0.85), P(cx + k * rx * 0.5 + 2, cy - ry * 0.35),
                                          P(cx + k * rx * 0.45, cy)), stroke=INK, sw=3, extra=tr))
    s.add(ellipse(cx - rx * 0.3, cy - ry * 0.4, rx * 0.3, ry * 0.2, fill=WHITE, opacity=0.5, extra=tr))


def coat(s):
    """His shoulders in the navy match-day coat over the polo: white collar, whistle cord."""
    s.add(rect(112, 160, 36, 40, 8, fill=SKIN_DARK, stroke=INK, sw=4))
    s.add(path("M %s L %s C %s %s %s L %s C %s %s %s L %s Z" % (
        P(6, 270), P(12, 232), P(16, 204), P(50, 190), P(96, 186), P(164, 186), P(210, 190), P(244, 204), P(248, 232),
        P(254, 270)), fill=s.linear([(0, COAT_LIGHT), (0.4, COAT), (1, COAT_DARK)]), stroke=INK, sw=5))
    s.add(path("M %s C %s %s %s" % (P(36, 204), P(58, 194), P(82, 192), P(100, 192)), stroke=WHITE, sw=5, opacity=0.35))
    # the lapels open on the polo's white collar
    s.add(poly([(104, 186), (130, 232), (156, 186)], fill=WHITE, stroke=INK, sw=3.5))
    s.add(poly([(100, 185), (130, 200), (118, 222), (94, 194)], fill=WHITE, stroke=INK, sw=3.5))
    s.add(poly([(160, 185), (130, 200), (142, 222), (166, 194)], fill=WHITE, stroke=INK, sw=3.5))
    s.add(path("M %s Q %s %s" % (P(116, 200), P(110, 222), P(112, 246)), stroke=INK, sw=5))
    s.add(path("M %s Q %s %s" % (P(116, 200), P(110, 222), P(112, 246)), stroke=YELLOW, sw=2.2))
    # the club crest on the coat
    s.add(path("M %s L %s L %s Q %s %s Q %s %s Z" % (P(178, 204), P(204, 204), P(204, 216), P(204, 230), P(191, 236),
                                                   P(178, 230), P(178, 216)), fill=YELLOW, stroke=INK, sw=3.5))


def head(s, parts):
    """Tovik's head with the given features, scaled into the picture around (130, 100)."""
    sub = Svg(0, 0)
    sub.ids = 200
    parts(sub)
    s.defs += sub.defs
    s.add(group(sub.body, transform="translate(%s %s) scale(%s)" % (f(130 - 210 * HEAD_K), f(101 - 195 * HEAD_K), f(HEAD_K))))


def closed_eyes(s, happy):
    """Eyes shut: happy arcs while he cheers, tight creases while he groans."""
    for ex in (166, 254):
        if happy:
            s.add(path("M %s Q %s %s" % (P(ex - 22, 198), P(ex, 168), P(ex + 22, 198)), stroke=INK, sw=9))
        else:
            side = 1 if ex < 210 else -1
            s.add(path("M %s L %s L %s" % (P(ex - 20 * side, 178), P(ex + 16 * side, 192), P(ex - 20 * side, 204)),
                       stroke=INK, sw=8))


def lids(s, drop):
    """Upper lids over the eyes, lowered by `drop` (0 to 1): a narrow, focused look."""
    for ex in (166, 254):
        top = 190 - 26 + 52 * drop
        s.add(path("M %s L %s Q %s %s Z" % (P(ex - 25, top), P(ex + 25, top), P(ex, 160), P(ex - 25, top)), fill=SKIN))
        s.add(path("M %s Q %s %s" % (P(ex - 23, top), P(ex, top - 3), P(ex + 23, top)), stroke=INK, sw=6))


def mouth_shape(s, d, teeth=None, tongue=None):
    s.add(path(d, fill=MOUTH, stroke=INK, sw=6))
    if teeth:
        s.add(path(teeth, fill=WHITE))
    if tongue:
        s.add(ellipse(*tongue, fill=TONGUE))
    s.add(path(d, stroke=INK, sw=6))


def shout(s):
    mouth_shape(s, "M %s Q %s %s Q %s %s Q %s %s Z" % (P(156, 266), P(210, 280), P(264, 266), P(262, 326), P(210, 328),
                                                       P(158, 326), P(156, 266)),
                "M %s Q %s %s L %s Q %s %s Z" % (P(164, 270), P(210, 283), P(256, 270), P(254, 286), P(210, 296),
                                                 P(166, 286)), (210, 314, 30, 11))


def grimace(s):
    mouth_shape(s, "M %s Q %s %s L %s Q %s %s Z" % (P(160, 282), P(210, 272), P(260, 282), P(256, 310), P(210, 300),
                                                   P(164, 310)))
    s.add(path("M %s Q %s %s L %s Q %s %s Z" % (P(166, 284), P(210, 276), P(254, 284), P(252, 306), P(210, 297),
                                                P(168, 306)), fill=WHITE, stroke=INK, sw=3))
    s.add(path("M %s Q %s %s" % (P(168, 294), P(210, 284), P(252, 294)), stroke=INK, sw=3))
    for x in (188, 210, 232):
        s.add(path("M %s L %s" % (P(x, 279), P(x, 302)), stroke=INK, sw=2.5))


def gasp(s):
    mouth_shape(s, "M %s A %s %s 0 1 0 %s A %s %s 0 1 0 %s Z" % (P(210, 270), f(22), f(29), P(210, 328), f(22), f(29),
                                                                  P(210, 270)), tongue=(210, 316, 13, 7))


def tight(s):
    s.add(path("M %s Q %s %s" % (P(180, 294), P(210, 288), P(240, 294)), stroke=INK, sw=7))


def worried(s):
    s.add(path("M %s Q %s %s Q %s %s Z" % (P(186, 300), P(210, 286), P(234, 300), P(210, 306), P(186, 300)),
               fill=MOUTH, stroke=INK, sw=5))


def make_reaction(frame):
    """Tovik on the bench: 0 cheering, 1 groaning, 2 shocked (an outcome); 3 leaning in, 4 biting
    his nails, 5 hands together (the build-up)."""
    s = Svg(RW, RH)
    s.add(ellipse(130, 250, 120, 14, fill=INK, opacity=0.25))
    if frame == 0:  # cheering: both fists up, a big shout
        sleeve(s, [(44, 214), (22, 140), (34, 66)])
        sleeve(s, [(216, 214), (238, 140), (226, 66)])
    elif frame == 1:  # groaning: hands on his head
        sleeve(s, [(40, 214), (14, 130), (60, 42)])
        sleeve(s, [(220, 214), (246, 130), (200, 42)])
    elif frame == 2:  # shocked: hands on his cheeks
        sleeve(s, [(40, 214), (20, 170), (54, 140)])
        sleeve(s, [(220, 214), (240, 170), (206, 140)])
    coat(s)
    if frame == 0:
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=12), closed_eyes(h, True), tovik_cheeks(h), shout(h),
                           tovik_moustache(h)))
        hand(s, 34, 52, 19, fist=True)
        hand(s, 226, 52, 19, fist=True)
        for cx, cy, r in ((8 + 6, 20, 9), (246, 18, 9), (130, 4 + 6, 7)):
            s.add(poly(star_points(cx, cy, r, r * 0.42, 4), fill=YELLOW_LIGHT, stroke=INK, sw=2.5))
    elif frame == 1:
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=-4, tilt=-10), closed_eyes(h, False), tovik_cheeks(h),
                           grimace(h), tovik_moustache(h)))
        hand(s, 70, 30, 20, 15, -30)
        hand(s, 190, 30, 20, 15, 30)
    elif frame == 2:
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=22, tilt=4), tovik_eyes(h, size=1.15, pupil=7),
                           tovik_cheeks(h), gasp(h), tovik_moustache(h)))
        hand(s, 58, 134, 15, 21, -15)
        hand(s, 202, 134, 15, 21, 15)
    elif frame == 3:  # leaning in: a narrow look, fist under the chin
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=-8, tilt=-6), tovik_eyes(h, look=(0, 2)), lids(h, 0.45),
                           tovik_cheeks(h), tight(h), tovik_moustache(h)))
        sleeve(s, [(214, 218), (190, 206), (152, 194)])
        hand(s, 140, 186, 20, 17, fist=True)
    elif frame == 4:  # biting his nails
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=6, tilt=10), tovik_eyes(h, look=(-7, -5)),
                           tovik_cheeks(h), worried(h), tovik_moustache(h)))
        sleeve(s, [(216, 218), (196, 200), (154, 176)])
        hand(s, 140, 162, 13, 17, -20)
        for k in range(3):
            s.add(path("M %s L %s" % (P(132 + k * 7, 150), P(134 + k * 7, 160)), stroke=INK, sw=2.5))
    elif frame == 5:  # hands together, hoping
        head(s, lambda h: (tovik_head_back(h), tovik_brows(h, lift=8, tilt=12), tovik_eyes(h, look=(0, -9)),
                           tovik_cheeks(h), worried(h), tovik_moustache(h)))
        sleeve(s, [(40, 222), (84, 214), (114, 196)])
        sleeve(s, [(220, 222), (176, 214), (146, 196)])
        s.add(path("M %s C %s %s %s C %s %s %s Z" % (P(130, 148), P(150, 156), P(150, 196), P(140, 210),
                                                     P(130, 214), P(110, 206), P(120, 156)),
                   fill=SKIN, stroke=INK, sw=4.5))
        s.add(path("M %s L %s" % (P(130, 152), P(130, 206)), stroke=INK, sw=3))
        s.add(ellipse(122, 168, 4, 9, fill=WHITE, opacity=0.5))
    return s.text()


def add_sprites(batch):
    batch.add("spr_commentary_box", [("commentary_box.svg", make_commentary_box())], BW, BH, group="match")
    batch.add("spr_tovik_reaction", [("tovik_reaction_%d.svg" % k, make_reaction(k)) for k in range(6)], RW, RH,
              group="match")
