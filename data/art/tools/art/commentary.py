"""The live match's commentary box: the frame laid over the box's colour."""
from .kit import INK, P, Svg, WHITE, path, rect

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


def add_sprites(batch):
    batch.add("spr_commentary_box", [("commentary_box.svg", make_commentary_box())], BW, BH, group="match")
