"""The penalty shoot-out: the bars behind the two rows of kick marks and the sudden-death pair,
the empty slot of a kick not yet taken (and its golden sudden-death form), the hit and miss marks,
the plate of the round label between the rows.

The shoot-out's screen is otherwise the live match's: its background, header, clock and score
plates and commentary box come from live.py and commentary.py.
"""
from .kit import INK, Svg, WHITE, YELLOW, YELLOW_LIGHT, circle, ellipse, glossy_disc, path, rect
from .live import ringed_body

BAR_W, BAR_H = 530, 120
KO_W = 280
ROUND_W, ROUND_H = 180, 70
MARK = 84
MC = MARK / 2          # the middle of a mark's picture
MR = 34                # the radius of a mark's disc
MY = MC - 3            # the disc stands a little high, its shadow below


def make_bar(w, family, ring):
    """A long glossy plate with a thin ring inside its rim: the marks stand on it."""
    s = Svg(w, BAR_H)
    ringed_body(s, w, BAR_H, 44, family, 6, ring, 0.85)
    return s.text()


def make_round_plate(family):
    """A small plate between the rows for the round label, written on it by the game."""
    s = Svg(ROUND_W, ROUND_H)
    ringed_body(s, ROUND_W, ROUND_H, 24, family, 5, YELLOW, 0.8)
    return s.text()


def make_slot(sudden_death):
    """A dark round socket: a kick not yet taken. In sudden death its rim is gold."""
    s = Svg(MARK, MARK)
    s.add(circle(MC, MY + 4, MR, fill=INK, opacity=0.3))
    rim = YELLOW if sudden_death else "#3E5A8C"
    s.add(circle(MC, MY, MR, fill=s.radial([(0, "#2B3F66"), (0.75, "#16223D"), (1, "#0E1730")], cy=0.6), stroke=INK, sw=4))
    s.add(circle(MC, MY, MR - 5, stroke=rim, sw=3 if not sudden_death else 4, opacity=0.9))
    # the socket's inner shade along its top edge: it looks sunk into the plate
    s.add(path("M %d %d A %d %d 0 0 1 %d %d" % (MC - MR + 9, MY - 6, MR - 9, MR - 9, MC + MR - 9, MY - 6),
               stroke="#0A1226", sw=5, opacity=0.7))
    if sudden_death:
        s.add(circle(MC, MY, 5, fill=YELLOW_LIGHT, stroke=INK, sw=2, opacity=0.8))
    return s.text()


def make_hit():
    """A scored kick: a glossy green disc with a white tick."""
    s = Svg(MARK, MARK)
    glossy_disc(s, MC, MY, MR, "green", 4, shadow=4)
    tick = "M %d %d L %d %d L %d %d" % (MC - 15, MY + 1, MC - 4, MY + 12, MC + 16, MY - 11)
    s.add(path(tick, stroke=INK, sw=14))
    s.add(path(tick, stroke=WHITE, sw=7))
    return s.text()


def make_miss():
    """A missed kick: a glossy red disc with a white cross."""
    s = Svg(MARK, MARK)
    glossy_disc(s, MC, MY, MR, "red", 4, shadow=4)
    d = 12
    cross = "M %d %d L %d %d M %d %d L %d %d" % (MC - d, MY - d, MC + d, MY + d, MC + d, MY - d, MC - d, MY + d)
    s.add(path(cross, stroke=INK, sw=14))
    s.add(path(cross, stroke=WHITE, sw=7))
    return s.text()


def add_sprites(batch):
    add = batch.add
    add("spr_pen_bar", [("pen_bar.svg", make_bar(BAR_W, "navy", YELLOW))], BAR_W, BAR_H, group="match")
    add("spr_pen_bar_ko", [("pen_bar_ko.svg", make_bar(KO_W, "red", YELLOW_LIGHT))], KO_W, BAR_H, group="match")
    add("spr_pen_slot", [("pen_slot.svg", make_slot(False)), ("pen_slot_ko.svg", make_slot(True))], MARK, MARK,
        group="match")
    add("spr_pen_round", [("pen_round.svg", make_round_plate("navy")), ("pen_round_ko.svg", make_round_plate("red"))],
        ROUND_W, ROUND_H, group="match")
    add("spr_pen_hit", [("pen_hit.svg", make_hit())], MARK, MARK, group="match")
    add("spr_pen_miss", [("pen_miss.svg", make_miss())], MARK, MARK, group="match")
