"""The 36 dinosaurs: composed from parametric parts per body type, tier and level.

Every creature is drawn side on, facing right, in a local frame whose origin is the centre
between its feet (y grows downwards, so the body lies at negative y). The sprite places that
origin at the pivot of the canvas.
"""

import math

from svgkit import (Svg, darken, ellipse_point, hsl, lighten, mix, path_from_points,
                    smooth_closed_path, star_points, tube_points)

COUNT = 36
CANVAS = 240
PIVOT = (120, 232)  # feet centre inside the canvas

BODY_TYPES = ["raptor", "horned", "long-neck", "plated", "dome-head", "crested",
              "flyer", "armoured", "swimmer", "sail-back", "frill-neck", "tyrant"]

# A signature hue per body type, shifted by tier, so that no two levels share a look.
TYPE_HUE = [105, 28, 172, 278, 205, 45, 330, 75, 192, 2, 150, 255]
TIER_HUE_SHIFT = [0, 70, -75, 110]
GOLD = "#ffc928"
GOLD_DARK = "#b5740c"


def body_type(level):
    return BODY_TYPES[(level - 1) % 12]


def tier(level):
    if level <= 12:
        return 0
    if level <= 24:
        return 1
    if level <= 32:
        return 2
    return 3


def palette(level):
    t = tier(level)
    hue = TYPE_HUE[(level - 1) % 12] + TIER_HUE_SHIFT[t] + (level - 1) // 12 * 3
    saturation = min(0.92, 0.58 + 0.1 * t)
    base = hsl(hue, saturation, 0.54 - 0.02 * t)
    return {
        "base": base,
        "far": darken(base, 0.2),
        "outline": darken(base, 0.62),
        "belly": mix(lighten(base, 0.55), "#fff3c8", 0.45),
        "accent": hsl(hue + 150, min(0.95, saturation + 0.1), 0.6),
        "pattern": mix(darken(base, 0.35), hsl(hue + 150, 0.9, 0.45), 0.35),
        "horn": "#fff1d2",
        "claw": "#fff6e4",
    }


def scale(level):
    # Higher levels stand a little taller on the same canvas.
    return 0.8 + 0.2 * (level - 1) / (COUNT - 1)


# ---------------------------------------------------------------- shapes

class Figure:
    """The parts of one creature, sorted into drawing layers."""

    def __init__(self):
        self.far = []       # far legs and wings: drawn first, darker
        self.back = []      # plates, sails, frills: behind the body, outlined
        self.body = []      # one silhouette: tail, body, neck, head
        self.inner = []     # belly patches inside the silhouette
        self.spots = []     # ellipses (cx, cy, rx, ry, rot) where patterns may sit
        self.near = []      # near legs and arms
        self.over = []      # horns, claws and the like on top
        self.ridge = []     # points along the back for spikes (outward normal given)
        self.eye = (0, 0, 10)
        self.mouth = None
        self.nostril = None
        self.cheek = None
        self.crown = (0, 0, 0)  # x, y, angle on top of the head
        self.band = None        # ellipse across the neck for the gold collar
        self.studs = []         # armour bumps (x, y, r)
        self.puddle = False     # stands in water instead of casting a shadow
        self.sail = None
        self.frill = None
        self.teeth = []         # points on the mouth line where a tooth hangs down


def ell(cx, cy, rx, ry, rot=0):
    return ("ellipse", cx, cy, rx, ry, rot)


def tube(points, widths, start_cap=True, end_cap=True):
    return ("path", path_from_points(tube_points(points, widths, start_cap, end_cap)))


def blob(points):
    return ("path", smooth_closed_path(points))


def leg(hip, length, angle, width, foot, role="base"):
    """A leg from the hip down to the ground at the given swing angle (degrees, + forward)."""
    a = math.radians(angle)
    knee = (hip[0] + math.sin(a) * length * 0.5 + width * 0.15, hip[1] + math.cos(a) * length * 0.5)
    ankle = (hip[0] + math.sin(a) * length, hip[1] + math.cos(a) * length)
    parts = [(tube([hip, knee, ankle], [width * 1.25, width, width * 0.8]), role),
             (ell(ankle[0] + foot * 0.35, ankle[1] - width * 0.05, foot * 0.62, width * 0.42), role)]
    return parts


def swing(pose, index):
    """Leg swing for the pose: 0 standing, +/- in the two run frames (alternating pairs)."""
    if pose == "run1":
        return 28 if index % 2 == 0 else -24
    if pose == "run2":
        return -24 if index % 2 == 0 else 28
    return [4, -6, 6, -4][index % 4]


def bob(pose):
    return -6 if pose == "run2" else (-2 if pose == "run1" else 0)


# ---------------------------------------------------------------- body types

def raptor(pose, fig):
    b = bob(pose)
    for dx, dy, tx, ty in [(40, -150, 22, -172), (34, -146, 12, -160), (30, -140, 8, -146)]:
        fig.back.append((tube([(dx, dy + b), (tx, ty + b)], [14, 5]), "accent"))
    fig.body += [tube([(-30, -78 + b), (-70, -92 + b), (-108, -116 + b)], [36, 18, 5], end_cap=True),
                 ell(-2, -84 + b, 44, 30, -12),
                 tube([(26, -96 + b), (40, -124 + b)], [30, 24]),
                 ell(50, -138 + b, 26, 22, -6), ell(74, -130 + b, 26, 14, 6)]
    fig.inner.append(ell(10, -74 + b, 26, 15, -16))
    fig.spots += [(-6, -92 + b, 30, 14, -12), (-58, -92 + b, 12, 6, 20)]
    fig.far += leg((-12, -70 + b), 62 - b, swing(pose, 1), 20, 26, "far")
    fig.near += leg((2, -68 + b), 60 - b, swing(pose, 0), 22, 28)
    fig.near.append((tube([(30, -86 + b), (42, -76 + b), (50, -80 + b)], [11, 9, 7]), "base"))
    fig.eye = (52, -144 + b, 11)
    fig.mouth = [(62, -124 + b), (78, -121 + b), (92, -126 + b)]
    fig.nostril = (94, -134 + b)
    fig.cheek = (66, -127 + b)
    fig.crown = (44, -160 + b, -8)
    fig.band = (34, -112 + b, 17, 8, 60)
    fig.ridge = [(-40, -108 + b), (-20, -113 + b), (0, -114 + b), (20, -109 + b), (34, -132 + b)]


def horned(pose, fig):
    b = bob(pose)
    fig.back.append((blob([(38, -150 + b), (70, -150 + b), (74, -108 + b), (40, -92 + b), (22, -120 + b)]),
                     "accent"))
    fig.body += [tube([(-50, -60 + b), (-84, -58 + b), (-108, -48 + b)], [40, 20, 6]),
                 ell(-8, -72 + b, 62, 42, -4),
                 ell(62, -98 + b, 34, 28, 8), ell(86, -86 + b, 22, 18, 12)]
    fig.inner.append(ell(0, -52 + b, 44, 14, -2))
    fig.spots += [(-14, -84 + b, 42, 20, -4)]
    for i, x in enumerate([-40, 26]):
        fig.far += leg((x - 6, -52 + b), 52 - b, swing(pose, i + 1), 22, 20, "far")
    for i, x in enumerate([-48, 20]):
        fig.near += leg((x, -48 + b), 48 - b, swing(pose, i), 26, 22)
    fig.over += [(("path", path_from_points([(58, -118 + b), (66, -120 + b), (88, -152 + b)])), "horn"),
                 (("path", path_from_points([(88, -102 + b), (96, -100 + b), (108, -118 + b)])), "horn")]
    fig.eye = (68, -106 + b, 10)
    fig.mouth = [(78, -80 + b), (92, -78 + b), (102, -84 + b)]
    fig.nostril = (100, -94 + b)
    fig.cheek = (76, -90 + b)
    fig.crown = (52, -148 + b, 10)
    fig.band = (38, -82 + b, 12, 26, 10)
    fig.ridge = [(-50, -104 + b), (-26, -112 + b), (0, -113 + b), (22, -108 + b)]


def long_neck(pose, fig):
    b = bob(pose) * 0.6
    fig.body += [tube([(-40, -70 + b), (-78, -66 + b), (-110, -80 + b)], [40, 20, 6]),
                 ell(-10, -76 + b, 56, 38, -4),
                 tube([(30, -92 + b), (52, -140 + b), (62, -182 + b)], [38, 26, 22]),
                 ell(72, -190 + b, 24, 17, 10)]
    fig.inner.append(ell(-4, -56 + b, 40, 14))
    fig.spots += [(-16, -86 + b, 38, 18, -4), (46, -140 + b, 8, 16, 20)]
    for i, x in enumerate([-36, 18]):
        fig.far += leg((x - 6, -56 + b), 56 - b, swing(pose, i + 1) * 0.7, 22, 18, "far")
    for i, x in enumerate([-44, 12]):
        fig.near += leg((x, -52 + b), 52 - b, swing(pose, i) * 0.7, 26, 20)
    fig.eye = (74, -196 + b, 9)
    fig.mouth = [(78, -182 + b), (88, -181 + b), (94, -186 + b)]
    fig.nostril = (92, -194 + b)
    fig.cheek = (80, -185 + b)
    fig.crown = (66, -208 + b, 8)
    fig.band = (50, -138 + b, 18, 8, 62)
    fig.ridge = [(-46, -100 + b), (-20, -112 + b), (8, -112 + b), (34, -120 + b), (46, -150 + b)]


def plated(pose, fig):
    b = bob(pose)
    for x, y, h in [(-62, -92, 26), (-38, -110, 34), (-10, -118, 40), (18, -112, 34), (40, -96, 26)]:
        fig.back.append((("path", path_from_points([(x - h * 0.45, y + 12 + b), (x, y - h + b),
                                                     (x + h * 0.45, y + 12 + b)])), "accent"))
    fig.body += [tube([(-48, -68 + b), (-84, -66 + b), (-112, -78 + b)], [38, 20, 8]),
                 ell(-10, -74 + b, 58, 38, -6),
                 tube([(38, -70 + b), (56, -64 + b)], [28, 24]),
                 ell(70, -66 + b, 24, 18, 8)]
    fig.over += [(("path", path_from_points([(-96, -76 + b), (-108, -104 + b), (-88, -80 + b)])), "horn"),
                 (("path", path_from_points([(-106, -80 + b), (-126, -96 + b), (-104, -86 + b)])), "horn")]
    fig.inner.append(ell(-6, -52 + b, 42, 13))
    fig.spots += [(-14, -82 + b, 40, 18, -6)]
    for i, x in enumerate([-40, 22]):
        fig.far += leg((x - 6, -54 + b), 54 - b, swing(pose, i + 1), 22, 18, "far")
    for i, x in enumerate([-48, 16]):
        fig.near += leg((x, -50 + b), 50 - b, swing(pose, i), 25, 20)
    fig.eye = (74, -72 + b, 9)
    fig.mouth = [(76, -56 + b), (86, -55 + b), (92, -60 + b)]
    fig.nostril = (90, -68 + b)
    fig.cheek = (80, -60 + b)
    fig.crown = (68, -86 + b, 8)
    fig.band = (46, -68 + b, 8, 16, 10)
    fig.ridge = []


def dome_head(pose, fig):
    b = bob(pose)
    fig.body += [tube([(-26, -72 + b), (-64, -80 + b), (-100, -100 + b)], [34, 18, 6]),
                 ell(0, -86 + b, 40, 40, 0),
                 ell(40, -136 + b, 34, 32, 0), ell(64, -120 + b, 20, 16, 10)]
    fig.over.append((ell(36, -150 + b, 32, 20, -10), "accent"))
    fig.inner.append(ell(12, -76 + b, 24, 24))
    fig.spots += [(-6, -96 + b, 26, 18, 0)]
    fig.far += leg((-12, -62 + b), 62 - b, swing(pose, 1), 22, 26, "far")
    fig.near += leg((2, -60 + b), 60 - b, swing(pose, 0), 24, 28)
    fig.near.append((tube([(28, -92 + b), (40, -84 + b), (46, -90 + b)], [12, 10, 8]), "base"))
    fig.eye = (50, -130 + b, 11)
    fig.mouth = [(56, -112 + b), (68, -110 + b), (78, -115 + b)]
    fig.nostril = (80, -124 + b)
    fig.cheek = (60, -116 + b)
    fig.crown = (34, -172 + b, -6)
    fig.band = (22, -112 + b, 18, 8, 40)
    fig.ridge = [(-34, -108 + b), (-18, -122 + b), (0, -127 + b)]


def crested(pose, fig):
    b = bob(pose)
    fig.back.append((tube([(40, -150 + b), (14, -174 + b), (-8, -180 + b)], [24, 18, 12]), "accent"))
    fig.body += [tube([(-30, -74 + b), (-70, -84 + b), (-108, -100 + b)], [36, 20, 6]),
                 ell(-2, -84 + b, 46, 36, -10),
                 tube([(28, -100 + b), (40, -128 + b)], [30, 26]),
                 ell(50, -142 + b, 26, 22, 0),
                 ("path", "M66 %s Q100 %s 102 %s Q100 %s 66 %s Z" % (
                     -146 + b, -146 + b, -134 + b, -122 + b, -126 + b))]
    fig.inner.append(ell(12, -72 + b, 28, 18, -14))
    fig.spots += [(-8, -94 + b, 30, 16, -10)]
    fig.far += leg((-12, -64 + b), 64 - b, swing(pose, 1), 22, 26, "far")
    fig.near += leg((2, -62 + b), 62 - b, swing(pose, 0), 24, 28)
    fig.near.append((tube([(30, -92 + b), (44, -82 + b), (50, -86 + b)], [12, 10, 8]), "base"))
    fig.eye = (52, -148 + b, 11)
    fig.mouth = [(70, -130 + b), (86, -128 + b), (98, -131 + b)]
    fig.nostril = (94, -140 + b)
    fig.cheek = (62, -132 + b)
    fig.crown = (40, -166 + b, -14)
    fig.band = (34, -116 + b, 17, 8, 60)
    fig.ridge = [(-40, -108 + b), (-20, -116 + b), (0, -119 + b), (20, -112 + b)]


def flyer(pose, fig):
    up = {"run1": -34, "run2": 28}.get(pose, 0)
    b = bob(pose)
    shoulder = (4, -78 + b)
    fig.far.append((("path", smooth_closed_path([shoulder, (-6, -128 + b + up * 0.5),
                                                  (-34, -180 + b + up), (-40, -122 + b + up * 0.5),
                                                  (-24, -74 + b)])), "far"))
    fig.back.append((tube([(36, -114 + b), (14, -128 + b), (-12, -140 + b)], [16, 12, 6]), "accent"))
    fig.body += [tube([(-20, -56 + b), (-44, -50 + b)], [18, 6]),
                 ell(0, -64 + b, 32, 25, -20),
                 tube([(20, -80 + b), (32, -96 + b)], [20, 18]),
                 ell(42, -108 + b, 22, 19, 0),
                 ("path", "M56 %s Q96 %s 114 %s Q92 %s 56 %s Z" % (
                     -116 + b, -110 + b, -100 + b, -88 + b, -96 + b))]
    fig.inner.append(ell(8, -56 + b, 18, 12, -20))
    fig.spots += [(-4, -70 + b, 20, 11, -20)]
    for i, x in enumerate([-8, 8]):
        a = swing(pose, i) * 0.4
        foot = (x + a, -5)
        fig.near.append((tube([(x, -46 + b), (x + a * 0.5 + 3, -24 + b * 0.5), foot], [13, 10, 8]), "base"))
        fig.near.append((ell(foot[0] + 7, -5, 11, 6), "base"))
    fig.near.append((("path", smooth_closed_path([(12, -80 + b), (-24, -120 + b + up * 0.6),
                                                  (-112, -128 + b + up), (-80, -100 + b + up * 0.6),
                                                  (-58, -84 + b + up * 0.3), (-30, -64 + b),
                                                  (-6, -54 + b)])), "base"))
    fig.eye = (44, -114 + b, 10)
    fig.mouth = [(60, -98 + b), (80, -98 + b), (98, -101 + b)]
    fig.nostril = None
    fig.cheek = (54, -100 + b)
    fig.crown = (44, -130 + b, 4)
    fig.band = (26, -88 + b, 12, 6, 60)
    fig.ridge = []


def armoured(pose, fig):
    b = bob(pose) * 0.6
    fig.body += [tube([(-54, -50 + b), (-86, -46 + b), (-106, -44 + b)], [30, 16, 12]),
                 ell(-126 + 14, -44 + b, 16, 13),
                 ("path", "M-70 %s Q-66 %s 0 %s Q62 %s 68 %s Q40 %s 0 %s Q-44 %s -70 %s Z" % (
                     -44 + b, -108 + b, -110 + b, -104 + b, -52 + b, -30 + b, -28 + b, -30 + b, -44 + b)),
                 ell(76, -54 + b, 24, 18, 6)]
    fig.over += [(ell(-112, -44 + b, 9, 7), "accent")]
    fig.studs = [(x, -92 + b + abs(x) * 0.12, 6.5) for x in (-44, -22, 0, 22, 44)] + \
                [(x, -66 + b, 5.5) for x in (-54, -33, -11, 11, 33, 50)]
    fig.inner.append(ell(0, -36 + b, 50, 9))
    fig.spots += [(-2, -76 + b, 46, 18, 0)]
    for i, x in enumerate([-40, 34]):
        fig.far += leg((x - 6, -40 + b), 40 - b, swing(pose, i + 1) * 0.7, 20, 16, "far")
    for i, x in enumerate([-48, 28]):
        fig.near += leg((x, -36 + b), 36 - b, swing(pose, i) * 0.7, 24, 18)
    fig.eye = (80, -60 + b, 9)
    fig.mouth = [(82, -44 + b), (92, -43 + b), (98, -48 + b)]
    fig.nostril = (96, -56 + b)
    fig.cheek = (86, -48 + b)
    fig.crown = (72, -74 + b, 8)
    fig.band = (54, -54 + b, 8, 16, 10)
    fig.ridge = [(-58, -80 + b), (-36, -98 + b), (-12, -106 + b), (12, -106 + b), (36, -98 + b),
                 (56, -82 + b)]


def swimmer(pose, fig):
    b = bob(pose) * 0.5
    paddle = {"run1": 24, "run2": -24}.get(pose, 0)
    fig.puddle = True
    fig.far += [(ell(52, -24 + b, 30, 11, 28 - paddle), "far"), (ell(-30, -22 + b, 26, 10, -28 + paddle), "far")]
    fig.back.append((("path", "M-20 %s Q-6 %s 14 %s Z" % (-74 + b, -100 + b, -76 + b)), "accent"))
    fig.body += [tube([(-50, -46 + b), (-84, -40 + b), (-108, -30 + b)], [30, 16, 5]),
                 ell(-4, -48 + b, 58, 30, 0),
                 tube([(40, -60 + b), (70, -88 + b), (80, -122 + b)], [28, 21, 19]),
                 ell(90, -132 + b, 22, 16, 12)]
    fig.inner.append(ell(2, -34 + b, 44, 12))
    fig.spots += [(-8, -56 + b, 40, 14, 0)]
    fig.near += [(ell(36, -20 + b, 32, 12, 32 + paddle), "base"), (ell(-46, -18 + b, 28, 11, -32 - paddle), "base")]
    fig.eye = (92, -138 + b, 9)
    fig.mouth = [(94, -124 + b), (104, -123 + b), (110, -128 + b)]
    fig.nostril = (108, -136 + b)
    fig.cheek = (98, -126 + b)
    fig.crown = (88, -150 + b, 12)
    fig.band = (72, -90 + b, 15, 7, 50)
    fig.ridge = [(-40, -72 + b), (-14, -78 + b), (12, -78 + b), (36, -76 + b)]


def sail_back(pose, fig):
    b = bob(pose)
    sail = [(-54, -78 + b), (-40, -150 + b), (-10, -176 + b), (22, -158 + b), (40, -92 + b)]
    fig.back.append((blob(sail + [(-8, -80 + b)]), "accent"))
    fig.body += [tube([(-50, -64 + b), (-84, -60 + b), (-112, -70 + b)], [34, 18, 5]),
                 ell(-6, -70 + b, 56, 30, -2),
                 tube([(40, -76 + b), (58, -82 + b)], [26, 24]),
                 ell(70, -84 + b, 20, 18, 0), ell(90, -76 + b, 22, 12, 6)]
    fig.inner.append(ell(0, -52 + b, 42, 11))
    fig.spots += [(-12, -76 + b, 40, 14, -2)]
    for i, x in enumerate([-38, 22]):
        fig.far += leg((x - 6, -54 + b), 54 - b, swing(pose, i + 1), 20, 18, "far")
    for i, x in enumerate([-46, 16]):
        fig.near += leg((x, -50 + b), 50 - b, swing(pose, i), 23, 20)
    fig.eye = (72, -92 + b, 9)
    fig.mouth = [(78, -70 + b), (94, -69 + b), (106, -74 + b)]
    fig.nostril = (106, -82 + b)
    fig.cheek = (82, -74 + b)
    fig.crown = (66, -104 + b, 8)
    fig.band = (50, -80 + b, 8, 14, 10)
    fig.ridge = []
    fig.sail = sail


def frill_neck(pose, fig):
    b = bob(pose)
    fig.back.append((blob([ellipse_point(44, -124 + b, 46, 50, a) for a in range(0, 360, 30)]), "accent"))
    fig.body += [tube([(-30, -74 + b), (-72, -86 + b), (-110, -108 + b)], [32, 16, 5]),
                 ell(-2, -84 + b, 42, 30, -14),
                 tube([(26, -98 + b), (40, -118 + b)], [28, 24]),
                 ell(52, -128 + b, 25, 21, 0), ell(74, -120 + b, 22, 14, 4)]
    fig.inner.append(ell(10, -74 + b, 26, 14, -16))
    fig.spots += [(-8, -92 + b, 28, 13, -14)]
    fig.far += leg((-12, -68 + b), 68 - b, swing(pose, 1), 20, 26, "far")
    fig.near += leg((2, -66 + b), 66 - b, swing(pose, 0), 22, 28)
    fig.near.append((tube([(30, -88 + b), (42, -80 + b), (50, -84 + b)], [11, 9, 7]), "base"))
    fig.eye = (56, -134 + b, 11)
    fig.mouth = [(64, -116 + b), (80, -114 + b), (92, -119 + b)]
    fig.nostril = (92, -126 + b)
    fig.cheek = (66, -118 + b)
    fig.crown = (48, -150 + b, -4)
    fig.band = (32, -108 + b, 16, 8, 60)
    fig.ridge = [(-40, -104 + b), (-20, -110 + b), (0, -112 + b)]
    fig.frill = (44, -124 + b)


def tyrant(pose, fig):
    b = bob(pose)
    fig.body += [tube([(-34, -88 + b), (-76, -100 + b), (-112, -120 + b)], [44, 22, 6]),
                 ell(-4, -94 + b, 50, 38, -18),
                 tube([(30, -110 + b), (42, -130 + b)], [40, 34]),
                 ("path", smooth_closed_path([(24, -140 + b), (40, -168 + b), (84, -168 + b), (108, -152 + b),
                                              (108, -130 + b), (76, -118 + b), (36, -116 + b)]))]
    fig.inner.append(ell(14, -84 + b, 30, 18, -20))
    fig.spots += [(-10, -102 + b, 36, 18, -18)]
    fig.far += leg((-16, -76 + b), 76 - b, swing(pose, 1), 26, 30, "far")
    fig.near += leg((0, -74 + b), 74 - b, swing(pose, 0), 30, 32)
    fig.near.append((tube([(38, -100 + b), (48, -94 + b), (54, -98 + b)], [10, 8, 7]), "base"))
    fig.teeth = [(68, -123.5 + b), (84, -124 + b), (96, -128 + b)]
    fig.eye = (60, -152 + b, 11)
    fig.mouth = [(52, -128 + b), (78, -125 + b), (104, -134 + b)]
    fig.nostril = (100, -156 + b)
    fig.cheek = (72, -136 + b)
    fig.crown = (56, -174 + b, 0)
    fig.band = (34, -120 + b, 22, 9, 60)
    fig.ridge = [(-52, -118 + b), (-30, -126 + b), (-8, -130 + b), (12, -128 + b), (28, -142 + b)]


BUILDERS = [raptor, horned, long_neck, plated, dome_head, crested,
            flyer, armoured, swimmer, sail_back, frill_neck, tyrant]


# ---------------------------------------------------------------- painting

def paint_shape(svg, shape, fill, stroke=None, width=0, opacity=None):
    if shape[0] == "ellipse":
        _, cx, cy, rx, ry, rot = shape
        svg.ellipse(cx, cy, rx, ry, fill, stroke, width, opacity, rot)
    else:
        svg.path(shape[1], fill, stroke, width, opacity)


def role_fill(svg, pal, role):
    if role in ("horn", "claw"):
        return svg.shaded(pal[role], 0.2, 0.12)
    return svg.shaded(pal[role])


def role_outline(pal, role):
    return darken(pal["accent"], 0.6) if role == "accent" else pal["outline"]


def draw_patterns(svg, fig, pal, level):
    """Tier 2 and up: spots on even body types, stripes on odd ones, inside the silhouette."""
    colour = pal["pattern"]
    for cx, cy, rx, ry, rot in fig.spots:
        if (level % 2) == 0:
            for u, v, r in [(-0.55, -0.2, 0.24), (0.05, -0.45, 0.2), (0.5, 0.0, 0.18),
                            (-0.15, 0.25, 0.16), (0.75, -0.45, 0.12)]:
                px = cx + rx * u
                py = cy + ry * v
                px, py = _rot(px, py, cx, cy, rot)
                svg.ellipse(px, py, max(4.5, rx * r * 1.15), max(4, ry * r * 1.25), colour, opacity=0.85)
        else:
            for u in (-0.6, -0.2, 0.2, 0.6):
                top = _rot(cx + rx * u, cy - ry * 0.95 * math.sqrt(1 - u * u), cx, cy, rot)
                mid = _rot(cx + rx * (u + 0.08), cy - ry * 0.15, cx, cy, rot)
                w = max(7, rx * 0.2)
                svg.path(path_from_points(tube_points([top, mid], [w, w * 0.35], True, False)),
                         colour, opacity=0.85)


def _rot(x, y, cx, cy, degrees):
    a = math.radians(degrees)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def draw_spikes(svg, fig, pal, gold):
    fill = svg.shaded(GOLD if gold else pal["accent"], 0.25, 0.15)
    outline = GOLD_DARK if gold else darken(pal["accent"], 0.6)
    for i, (x, y) in enumerate(fig.ridge):
        h = 16 + (i % 2) * 4
        svg.poly([(x - 9, y + 6), (x + 2, y - h), (x + 10, y + 6)], fill, outline, 5)


def draw_eye(svg, fig, pal, closed):
    x, y, r = fig.eye
    outline = pal["outline"]
    if closed:
        svg.path("M%s %s Q%s %s %s %s" % (x - r, y, x, y + r * 0.8, x + r, y), None, outline, 5)
        return
    svg.ellipse(x, y, r, r * 1.1, "#ffffff", outline, 4.5)
    svg.ellipse(x + r * 0.25, y + r * 0.1, r * 0.62, r * 0.72, "#2a2140")
    svg.circle(x + r * 0.05, y - r * 0.3, r * 0.3, "#ffffff")
    svg.circle(x + r * 0.55, y + r * 0.4, r * 0.13, "#ffffff", opacity=0.8)


def draw_face(svg, fig, pal, closed_eye):
    if fig.cheek:
        svg.ellipse(fig.cheek[0], fig.cheek[1], 8, 5, "#ff7f9a", opacity=0.45)
    if fig.mouth:
        (x0, y0), (x1, y1), (x2, y2) = fig.mouth
        svg.path("M%s %s Q%s %s %s %s" % (x0, y0, x1, y1 + 5, x2, y2), None, pal["outline"], 4.5)
    for x, y in fig.teeth:
        svg.poly([(x - 5, y - 1), (x, y + 9), (x + 5, y - 1)], pal["claw"], pal["outline"], 2.5)
    if fig.nostril:
        svg.circle(fig.nostril[0], fig.nostril[1], 2.8, pal["outline"])
    draw_eye(svg, fig, pal, closed_eye)


def draw_crown(svg, fig):
    x, y, angle = fig.crown
    svg.group("translate(%s %s) rotate(%s)" % (x, y, angle))
    points = [(-20, 4), (-22, -16), (-11, -6), (0, -22), (11, -6), (22, -16), (20, 4)]
    svg.poly(points, svg.shaded(GOLD, 0.4, 0.2), GOLD_DARK, 4.5)
    svg.circle(0, -4, 4, "#ff4f7b", GOLD_DARK, 2)
    for px in (-22, 0, 22):
        svg.circle(px, [-16, -22, -16][(px + 22) // 22], 3.4, "#fff6b0", GOLD_DARK, 2)
    svg.end()


def draw_band(svg, fig):
    cx, cy, rx, ry, rot = fig.band
    a = ellipse_point(cx, cy, rx, ry, 0, rot)
    c = ellipse_point(cx, cy, rx * 0.2, ry * 2.2, 90, rot)
    e = ellipse_point(cx, cy, rx, ry, 180, rot)
    d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (a[0], a[1], c[0], c[1], e[0], e[1])
    svg.path(d, None, GOLD_DARK, 13)
    svg.path(d, None, GOLD, 7)
    gem = ellipse_point(cx, cy, rx * 0.5, ry * 1.6, 90, rot)
    svg.circle(gem[0], gem[1], 5, "#4fd8ff", GOLD_DARK, 2.5)


def draw_glow(svg, level):
    colour = GOLD if tier(level) == 3 else lighten(palette(level)["accent"], 0.3)
    glow = svg.radial([(0, colour, 0.55), (0.6, colour, 0.2), (1, colour, 0.0)])
    svg.ellipse(0, -96, 118, 104, glow)


def figure(level, pose):
    fig = Figure()
    BUILDERS[(level - 1) % 12](pose, fig)
    return fig


def draw(svg, level, pose):
    """Draws the creature of a level into svg, in the local frame (feet at the origin)."""
    pal = palette(level)
    t = tier(level)
    fig = figure(level, pose)
    ow = 7.5  # outline width: about 4 % of the sprite height at phone size

    if pose != "photo" and t >= 2:
        draw_glow(svg, level)
    if fig.puddle:
        svg.ellipse(0, -4, 104, 14, "#4fc3ef", "#2a86b8", 5, opacity=0.8)
        svg.path("M-70 -6 q14 -8 28 0 M30 -4 q14 -8 28 0", None, "#e6fbff", 4)
    else:
        svg.ellipse(0, 0, 70, 9, "#2c3a1e", opacity=0.22)

    for shape, role in fig.far:
        paint_shape(svg, shape, role_fill(svg, pal, "far"), pal["outline"], ow)
    for shape, role in fig.back:
        fill = GOLD if (t == 3 and role == "accent") else pal[role]
        outline = GOLD_DARK if (t == 3 and role == "accent") else role_outline(pal, role)
        paint_shape(svg, shape, svg.shaded(fill, 0.3, 0.15), outline, ow)
        if fig.sail and shape is fig.back[0][0]:
            draw_sail_ribs(svg, fig, outline)
        if fig.frill and shape is fig.back[0][0]:
            draw_frill_dots(svg, fig, pal, t)
    if t >= 2:
        draw_spikes(svg, fig, pal, t == 3)

    # One silhouette for the connected body: outlines first, then the fills over them.
    for shape in fig.body:
        paint_shape(svg, shape, pal["outline"], pal["outline"], ow * 2)
    body_fill = svg.shaded(pal["base"])
    for shape in fig.body:
        paint_shape(svg, shape, body_fill)
    for shape in fig.inner:
        paint_shape(svg, shape, pal["belly"], opacity=0.9)
    if t >= 1:
        draw_patterns(svg, fig, pal, level)
    for x, y, r in fig.studs:
        svg.circle(x, y, r, svg.shaded(lighten(pal["base"], 0.3), 0.3, 0.1), pal["outline"], 3.5)

    for shape, role in fig.near:
        paint_shape(svg, shape, role_fill(svg, pal, role), pal["outline"], ow)
    for shape, role in fig.over:
        fill = GOLD if (t == 3 and role in ("horn", "accent")) else pal[role]
        paint_shape(svg, shape, svg.shaded(fill, 0.2, 0.12), pal["outline"], ow * 0.8)

    draw_face(svg, fig, pal, pose == "blink")
    if t == 3:
        draw_band(svg, fig)
        draw_crown(svg, fig)


def draw_sail_ribs(svg, fig, outline):
    base_y = -80
    for x, y in fig.sail[1:-1]:
        svg.line(x * 0.9, y + 12, x * 0.8 - 4, base_y + (y - base_y) * 0.15, outline, 4, 0.55)


def draw_frill_dots(svg, fig, pal, t):
    cx, cy = fig.frill
    colour = GOLD if t == 3 else lighten(pal["accent"], 0.5)
    for a in range(-150, 120, 45):
        x, y = ellipse_point(cx, cy, 34, 38, a)
        svg.circle(x, y, 6, colour, opacity=0.9)


def sprite(level, pose):
    svg = Svg(CANVAS, CANVAS)
    s = scale(level)
    svg.group("translate(%s %s) scale(%.3f)" % (PIVOT[0], PIVOT[1], s))
    draw(svg, level, pose)
    svg.end()
    return svg


# ---------------------------------------------------------------- photo backdrops

HABITATS = {
    "raptor": ("fern", "#9be36b"), "horned": ("meadow", "#c9e86a"), "long-neck": ("forest", "#6fcf7a"),
    "plated": ("canyon", "#f0b36a"), "dome-head": ("hills", "#a6d96a"), "crested": ("marsh", "#8fd6a0"),
    "flyer": ("cliffs", "#a8d88a"), "armoured": ("desert", "#f2cf7a"), "swimmer": ("sea", "#5cc8e8"),
    "sail-back": ("volcano", "#e8946a"), "frill-neck": ("jungle", "#58c27a"), "tyrant": ("crater", "#d8a070"),
}


def photo(level):
    """A square scene for the share picture; the dinosaur stands in front of it."""
    size = 512
    svg = Svg(size, size)
    pal = palette(level)
    t = tier(level)
    kind, ground = HABITATS[body_type(level)]
    sky_top = mix(pal["accent"], "#7fc8ff", 0.55) if t < 3 else "#ffb347"
    sky_low = lighten(sky_top, 0.55) if t < 3 else "#fff0b0"
    svg.rect(0, 0, size, size, 0, svg.linear([(0, sky_top), (1, sky_low)]))
    sun = "#fff6c0" if t < 3 else "#fffbe6"
    svg.circle(392, 110, 56, sun, opacity=0.9)
    svg.circle(392, 110, 80, sun, opacity=0.25)
    for cx, cy, w in [(110, 96, 70), (250, 60, 50), (450, 210, 40)]:
        for dx, dy, r in [(-0.6, 0.1, 0.45), (0, -0.15, 0.6), (0.6, 0.1, 0.45)]:
            svg.circle(cx + dx * w, cy + dy * w, r * w, "#ffffff", opacity=0.85)

    far = mix(ground, sky_top, 0.45)
    if kind in ("volcano", "crater"):
        svg.poly([(200, 330), (300, 150), (340, 150), (450, 330)], darken(far, 0.2), darken(far, 0.5), 8)
        svg.poly([(300, 150), (340, 150), (330, 190), (310, 180)], "#ff7a3a")
        svg.circle(318, 120, 24, "#c8c0b8", opacity=0.8)
        svg.circle(338, 92, 18, "#d8d0c8", opacity=0.7)
    elif kind in ("cliffs", "canyon"):
        svg.poly([(0, 340), (0, 180), (90, 170), (120, 250), (200, 240), (220, 340)], darken(far, 0.1),
                 darken(far, 0.45), 8)
        svg.poly([(300, 340), (330, 210), (420, 190), (512, 230), (512, 340)], darken(far, 0.15),
                 darken(far, 0.45), 8)
    elif kind == "sea":
        svg.rect(0, 280, size, 232, 0, svg.linear([(0, "#3fb4e0"), (1, "#1f7fb8")]))
        for y in (310, 350, 400):
            for x in range(-20, 540, 90):
                svg.path("M%d %d q22 -14 44 0" % (x + (y % 3) * 20, y), None, "#bfefff", 7, 0.8)
    else:
        svg.path("M0 330 Q120 220 250 300 Q380 210 512 290 V512 H0 Z", far, darken(far, 0.4), 8)

    if kind != "sea":
        svg.path("M0 360 Q256 320 512 360 V512 H0 Z", svg.linear([(0, ground), (1, darken(ground, 0.2))]),
                 darken(ground, 0.5), 8)
    else:
        svg.path("M0 430 Q256 400 512 430 V512 H0 Z", "#f6dc9a", "#b89448", 8)

    plant = darken(ground, 0.25)
    if kind in ("fern", "forest", "jungle", "marsh"):
        for x, h in [(40, 150), (470, 170), (90, 90)]:
            svg.path("M%d 420 Q%d %d %d %d" % (x, x - 10, 420 - h * 0.6, x + 10, 420 - h), None,
                     darken(plant, 0.2), 10)
            for k in range(4):
                y = 420 - h * (0.35 + 0.18 * k)
                svg.ellipse(x - 22, y, 24, 9, plant, darken(plant, 0.45), 5, rotation=-25)
                svg.ellipse(x + 24, y - 6, 24, 9, plant, darken(plant, 0.45), 5, rotation=25)
    elif kind in ("desert", "canyon"):
        for x in (60, 452):
            svg.rect(x - 12, 330, 24, 90, 12, "#6cb35a", "#2f6a2a", 6)
            svg.rect(x - 40, 350, 18, 40, 9, "#6cb35a", "#2f6a2a", 6)
    for x, y, r in [(140, 470, 18), (380, 480, 14), (260, 490, 10)]:
        svg.ellipse(x, y, r * 1.4, r * 0.8, "#ffffff", opacity=0.25)
    # Flowers in the dinosaur's own accent colour make each backdrop its own.
    petal = pal["accent"]
    for x, y in [(36, 470), (120, 440), (410, 450), (476, 486)]:
        for k in range(5):
            a = math.radians(k * 72)
            svg.circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7, petal, darken(petal, 0.45), 2.5)
        svg.circle(x, y, 6, "#fff3a0", "#b8900a", 2)
    if t >= 2:
        for x, y, r in [(60, 60, 14), (470, 330, 10), (200, 140, 9), (300, 40, 11)]:
            svg.poly(star_points(x, y, r, r * 0.4, 4, -90), "#fffbd0", opacity=0.9)
    # Soft vignette frames the dinosaur in the middle.
    svg.rect(0, 0, size, size, 0, svg.radial([(0, "#000000", 0.0), (0.75, "#000000", 0.0),
                                               (1, "#1a1030", 0.3)], r=0.72))
    return svg
