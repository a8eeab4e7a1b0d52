"""The music and sound-effects switches."""
from .kit import INK, RED, Svg, WHITE, ellipse, f, glossy_disc, path, poly


def make_switch(kind, on):
    w = h = 120
    s = Svg(w, h)
    glossy_disc(s, 60, 56, 50, "green" if on else "grey", 5, shadow=6)
    cx, cy = 60, 58
    ink = dict(stroke=INK, sw=4)
    if kind == "sound":
        s.add(path("M %s %s L %s %s L %s %s" % tuple(map(f, (cx - 8, cy + 16, cx - 8, cy - 28, cx + 22, cy - 34))), stroke=INK, sw=13))
        s.add(path("M %s %s L %s %s L %s %s" % tuple(map(f, (cx - 8, cy + 16, cx - 8, cy - 28, cx + 22, cy - 34))), stroke=WHITE, sw=5))
        s.add(path("M %s %s L %s %s" % tuple(map(f, (cx + 22, cy - 34, cx + 22, cy + 8))), stroke=INK, sw=13))
        s.add(path("M %s %s L %s %s" % tuple(map(f, (cx + 22, cy - 34, cx + 22, cy + 8))), stroke=WHITE, sw=5))
        s.add(ellipse(cx - 16, cy + 18, 13, 10, fill=WHITE, **ink))
        s.add(ellipse(cx + 14, cy + 10, 13, 10, fill=WHITE, **ink))
    else:
        s.add(poly([(cx - 30, cy - 12), (cx - 14, cy - 12), (cx + 6, cy - 30), (cx + 6, cy + 30), (cx - 14, cy + 12), (cx - 30, cy + 12)], fill=WHITE, **ink))
        if on:
            for r in (14, 26):
                s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx + 10), f(cy - r), f(r), f(r), f(cx + 10), f(cy + r)), stroke=INK, sw=10))
                s.add(path("M %s %s A %s %s 0 0 1 %s %s" % (f(cx + 10), f(cy - r), f(r), f(r), f(cx + 10), f(cy + r)), stroke=WHITE, sw=4))
    if not on:
        s.add(path("M %s %s L %s %s" % (f(cx - 30), f(cy - 30), f(cx + 30), f(cy + 30)), stroke=INK, sw=16))
        s.add(path("M %s %s L %s %s" % (f(cx - 30), f(cy - 30), f(cx + 30), f(cy + 30)), stroke=RED, sw=8))
    return s.text()


def add_sprites(batch):
    for kind in ("sound", "sfx"):
        for on in (True, False):
            n = "%s_%s" % (kind, "on" if on else "off")
            batch.add("spr_" + n, [(n + ".svg", make_switch(kind, on))], 120, 120)
