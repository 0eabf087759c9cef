#!/usr/bin/env python3
"""Writes every sprite of the game under assets/ and the sprite list docs/atlas.md.

Run from anywhere: python3 tools/art/generate.py
The output depends only on this code, so running it again reproduces the files exactly.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import dinosaurs  # noqa: E402
import effects  # noqa: E402
import props  # noqa: E402
import scene  # noqa: E402
import ui  # noqa: E402

UNIT = 100.0  # px per world unit at the 1080x1920 reference


class Catalogue:
    """Writes sprites and remembers what docs/atlas.md says about each."""

    def __init__(self):
        self.rows = []

    def put(self, folder, name, svg, pivot, use):
        path = os.path.join(ROOT, "assets", folder, name + ".svg")
        svg.write(path)
        size = "%.2f × %.2f" % (svg.width / UNIT, svg.height / UNIT)
        self.rows.append((folder, name, pivot, size, use))

    def write_doc(self, path):
        lines = ["# Sprite list", "",
                 "Written by `tools/art/generate.py`; do not edit by hand. Sizes are world units",
                 "(1 unit = 100 px at 1080×1920) of the SVG canvas at scale 1; the pivot is given",
                 "in canvas pixels from the top left (feet centre for creatures, centre for tiles",
                 "and icons).", ""]
        current = None
        for folder, name, pivot, size, use in self.rows:
            if folder != current:
                current = folder
                lines += ["", "## %s" % folder, "", "| sprite | pivot (px) | size (units) | used for |",
                          "|---|---|---|---|"]
            lines.append("| %s | %s | %s | %s |" % (name, pivot, size, use))
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines) + "\n")


def centre(svg):
    return "(%g, %g) centre" % (svg.width / 2, svg.height / 2)


def write_dinosaurs(cat):
    feet = "(%d, %d) feet" % dinosaurs.PIVOT
    for level in range(1, dinosaurs.COUNT + 1):
        name = "Dino%02d" % level
        kind = "%s, tier %d" % (dinosaurs.body_type(level), dinosaurs.tier(level) + 1)
        cat.put("atlases/DinosaurSpriteAtlas", name, dinosaurs.sprite(level, "still"), feet,
                "level %d (%s): board, album, shop, popups" % (level, kind))
        cat.put("atlases/DinosaurSpriteAtlas", name + "_Run1", dinosaurs.sprite(level, "run1"), feet,
                "running frame 1 on the track")
        cat.put("atlases/DinosaurSpriteAtlas", name + "_Run2", dinosaurs.sprite(level, "run2"), feet,
                "running frame 2 on the track")
        cat.put("atlases/DinosaurSpriteAtlas", name + "_Blink", dinosaurs.sprite(level, "blink"), feet,
                "idle blink frame (eyes closed)")
    for level in range(1, dinosaurs.COUNT + 1):
        svg = dinosaurs.photo(level)
        cat.put("atlases/PhotoAtlas", "Dino%02d_Photo" % level, svg, centre(svg),
                "share picture backdrop of level %d" % level)


def main():
    cat = Catalogue()
    write_dinosaurs(cat)
    for module in (props, scene, ui, effects):
        for folder, name, svg, pivot, use in module.sprites():
            cat.put(folder, name, svg, pivot or centre(svg), use)
    cat.write_doc(os.path.join(ROOT, "docs", "atlas.md"))
    # Not a sprite: the desktop icon, rasterised into PNG sizes at build time.
    ui.app_icon().write(os.path.join(ROOT, "dist", "dinolaps.svg"))
    print("generate: %d sprites" % len(cat.rows))


if __name__ == "__main__":
    main()
