#!/usr/bin/env python3
"""Builds all of the game's art: every SVG file in data/art and data/art/manifest.json.

    python3 build_art.py           write the art into data/art
    python3 build_art.py --check   build into a temporary folder and compare with data/art; exits 1
                                   and names the files that differ, are missing or are left over

The pictures are drawn by the modules in art/, one per area of the game; each has an
add_sprites(batch) that adds that area's sprites. Plain Python 3, no packages.
"""
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # the check runs from the source tree; leave no caches in it

from art import bonuses, commentary, cups, cupselect, effects, elite, firstrun, header, home, live, managing, market, match, matchprep, navigation, rewards, shared, shootout, sound, squad, stadium, startup  # noqa: E402,E501

ART_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

AREAS = (shared, startup, navigation, sound, effects, firstrun, header, squad, stadium, match, cups, cupselect, matchprep, market, live, commentary, shootout, rewards, elite, managing, home, bonuses)

# The manifest keeps the order its sprites were first made in, so that new art only adds lines to
# it. Sprites not named here follow, in the order of AREAS.
FIRST_ORDER = (
    "spr_button", "spr_button_small", "spr_btn_play",
    "spr_nav_home", "spr_nav_team", "spr_nav_cups", "spr_nav_market", "spr_nav_shop", "spr_nav_back", "spr_nav_menu",
    "spr_sound_on", "spr_sound_off", "spr_sfx_on", "spr_sfx_off",
    "spr_panel", "spr_panel_small", "spr_toast", "spr_bg_menu", "spr_bg_startup", "spr_bg_plain", "spr_pitch",
    "spr_coin", "spr_burst", "spr_loading", "spr_logo", "spr_runner",
    "spr_tovik", "spr_tovik_blue", "spr_tovik_red", "spr_tovik_gold", "spr_face_small",
    "spr_header_bar", "spr_header_panel",
    "spr_card_back", "spr_card_shield", "spr_letter_icons", "spr_card_red", "spr_card_yellow", "spr_place",
    "spr_dim", "spr_popup_bg", "spr_colourbtn_green", "spr_colourbtn_blue", "spr_colourbtn_red",
    "spr_icon_lasagna", "spr_icon_drink", "spr_stadium", "spr_button_purple",
)


class ArtBatch:
    """All sprites: their SVG files and manifest entries."""

    def __init__(self):
        self.files = {}
        self.sprites = []

    def add(self, name, svgs, width, height, group="menu", origin=None, strip=None):
        """svgs: (file name, SVG text) per frame, or one file holding `strip` frames side by side."""
        if any(e["name"] == name for e in self.sprites):
            raise ValueError("sprite %s is made twice" % name)
        entry = {"name": name}
        names = [fn for fn, _ in svgs]
        for fn, svg in svgs:
            if fn in self.files:
                raise ValueError("file %s is made twice" % fn)
            self.files[fn] = svg
        if len(names) == 1:
            entry["file"] = names[0]
        else:
            entry["files"] = names
        entry["width"], entry["height"] = width, height
        if origin is not None:
            entry["originX"], entry["originY"] = origin
        if len(names) != 1:
            entry["frames"] = len(names)
        elif strip:
            entry["frames"], entry["strip"] = strip, True
        entry["group"] = group
        self.sprites.append(entry)

    def ordered(self):
        made = {e["name"]: e for e in self.sprites}
        gone = [n for n in FIRST_ORDER if n not in made]
        if gone:
            raise ValueError("FIRST_ORDER names sprites nobody makes: " + ", ".join(gone))
        return [made[n] for n in FIRST_ORDER] + [e for e in self.sprites if e["name"] not in FIRST_ORDER]

    def write(self, out):
        for fn, svg in self.files.items():
            with open(os.path.join(out, fn), "w") as fh:
                fh.write(svg)
        with open(os.path.join(out, "manifest.json"), "w") as fh:
            fh.write('{\n  "sprites": [\n')
            fh.write(",\n".join("    " + json.dumps(e) for e in self.ordered()))
            fh.write("\n  ]\n}\n")


def build():
    batch = ArtBatch()
    for area in AREAS:
        area.add_sprites(batch)
    return batch


def svgs_in(folder):
    return {fn for fn in os.listdir(folder) if fn.endswith(".svg")}


def check():
    """Names of the files in data/art that are not what the build makes."""
    with tempfile.TemporaryDirectory() as tmp:
        build().write(tmp)
        bad = []
        for fn in sorted(os.listdir(tmp)):
            have = os.path.join(ART_DIR, fn)
            with open(os.path.join(tmp, fn), "rb") as fh:
                want = fh.read()
            if not os.path.exists(have):
                bad.append(fn + " (missing)")
                continue
            with open(have, "rb") as fh:
                if fh.read() != want:
                    bad.append(fn + " (differs)")
        bad += [fn + " (not made by the build)" for fn in sorted(svgs_in(ART_DIR) - svgs_in(tmp))]
    return bad


def main(argv):
    if argv == ["--check"]:
        bad = check()
        if bad:
            print("data/art is not what tools/build_art.py makes; run it and commit the result:")
            for line in bad:
                print("  " + line)
            return 1
        print("data/art is up to date")
        return 0
    if argv:
        print(__doc__)
        return 2
    batch = build()
    batch.write(ART_DIR)
    # Pictures of sprites that are gone would otherwise linger next to the live ones.
    for fn in sorted(svgs_in(ART_DIR) - set(batch.files)):
        os.remove(os.path.join(ART_DIR, fn))
        print("removed " + fn)
    print("%d files, %d sprites" % (len(batch.files), len(batch.sprites)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
