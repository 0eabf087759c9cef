"""The track, its pieces and markers, the scenery and the eight decorations with their icons.

World geometry of the oval: straights at x = +-4.4 from y = -3 to 3, half circles of radius
4.4 about (0, +-3); the lane is 1.6 units wide around that line.
"""

import math

from svgkit import Svg, darken, lighten, star_points

UNIT = 100
LANE = 1.6 * UNIT
HALF_W = 4.4 + 0.8 + 0.2    # half width of the track sprite in units (lane edge plus border)
HALF_H = 7.4 + 0.8 + 0.2
GOLD = "#ffc928"
GOLD_DARK = "#a8680a"


def track_canvas():
    svg = Svg(2 * HALF_W * UNIT, 2 * HALF_H * UNIT)
    return svg


def to_px(x, y):
    """World units (y up) to track canvas pixels (y down); the canvas centre is the origin."""
    return (HALF_W + x) * UNIT, (HALF_H - y) * UNIT


def oval_path(offset=0.0):
    """The lap line, optionally pushed outwards (+) or inwards (-) by offset units."""
    r = 4.4 + offset
    x0, y0 = to_px(r, 3)
    x1, y1 = to_px(-r, 3)
    x2, y2 = to_px(-r, -3)
    x3, y3 = to_px(r, -3)
    R = r * UNIT
    return ("M%g %g A%g %g 0 0 0 %g %g L%g %g A%g %g 0 0 0 %g %g Z"
            % (x0, y0, R, R, x1, y1, x2, y2, R, R, x3, y3))


def track(decorated):
    """The plain sand lane, or the decorated clay running track (TrackLand)."""
    svg = track_canvas()
    if decorated:
        edge, lane, line = "#7a2e1c", "#d8583a", "#fff4e8"
    else:
        edge, lane, line = "#8a6a34", "#e8c77e", "#fff0c8"
    svg.path(oval_path(), None, darken(edge, 0.1), LANE + 22)
    svg.path(oval_path(), None, edge, LANE + 12)
    svg.path(oval_path(), None, lane, LANE)
    svg.path(oval_path(0.28), None, lighten(lane, 0.12), 34, 0.6)
    if decorated:
        for offset in (-0.72, 0.72):
            svg.path(oval_path(offset), None, line, 8)
        svg.path(oval_path(0), None, line, 5, 0.8)
    else:
        # Pebbles and footprints give the sand lane some texture at phone size.
        for k in range(28):
            t = k / 28.0
            x, y = lap_point(t, 0.45 if k % 2 else -0.45)
            px, py = to_px(x, y)
            svg.ellipse(px, py, 9, 6, darken(lane, 0.12), opacity=0.7, rotation=k * 37)
        svg.path(oval_path(-0.72), None, line, 6, 0.7)
        svg.path(oval_path(0.72), None, line, 6, 0.7)
    return svg


def lap_point(t, offset=0.0):
    """Point at fraction t of the lap (counter-clockwise from the bottom of the right straight)."""
    straight = 6.0
    arc = math.pi * 4.4
    length = 2 * straight + 2 * arc
    d = (t % 1.0) * length
    r = 4.4 + offset
    if d < straight:
        return r, -3 + d
    d -= straight
    if d < arc:
        a = d / arc * math.pi
        return r * math.cos(a), 3 + r * math.sin(a)
    d -= arc
    if d < straight:
        return -r, 3 - d
    d -= straight
    a = math.pi + d / arc * math.pi
    return r * math.cos(a), -3 + r * math.sin(a)


# ---------------------------------------------------------------- track pieces

def flag(golden):
    svg = Svg(80, 120)
    cloth, edge = ("#ffd23c", GOLD_DARK) if golden else ("#ff5a5a", "#9c1f2a")
    svg.ellipse(22, 114, 14, 4, "#203020", opacity=0.3)
    svg.path("M22 112 V12", None, "#6a4a2a", 9)
    svg.path("M22 112 V12", None, "#c8a070", 4)
    svg.path("M26 14 Q50 6 72 18 Q56 30 72 44 Q50 36 26 46 Z", svg.shaded(cloth, 0.35, 0.15), edge, 5)
    svg.circle(22, 10, 7, svg.shaded(GOLD, 0.4, 0.2), GOLD_DARK, 3)
    if golden:
        for x, y, r in [(64, 58, 8), (44, 66, 5)]:
            svg.poly(star_points(x, y, r, r * 0.4, 4), "#fffbe0", GOLD_DARK, 2)
    return svg


def goal():
    """The finish marker beside the lane: a chequered pennant on a post."""
    svg = Svg(100, 140)
    svg.ellipse(30, 134, 16, 5, "#203020", opacity=0.3)
    svg.path("M30 132 V14", None, "#3a3a4a", 10)
    svg.path("M30 132 V14", None, "#e8e8f0", 4)
    cell = 14
    for row in range(3):
        for col in range(4):
            fill = "#2d2d3a" if (row + col) % 2 == 0 else "#ffffff"
            svg.rect(34 + col * cell, 14 + row * cell, cell, cell, 0, fill)
    svg.rect(34, 14, 4 * cell, 3 * cell, 4, None, "#2d2d3a", 5)
    svg.circle(30, 12, 8, svg.shaded(GOLD, 0.4, 0.2), GOLD_DARK, 3)
    return svg


def line_piece(kind):
    """A line across the lane (width = lane plus a little): plain start, plain finish, Endline."""
    svg = Svg(200, 60)
    if kind == "start":
        svg.rect(14, 22, 172, 16, 6, "#ffffff", "#8a6a34", 4)
    elif kind == "finish":
        for k in range(8):
            svg.rect(20 + k * 20, 22, 20, 16, 0, "#ffffff" if k % 2 == 0 else "#d8d0c0")
        svg.rect(20, 22, 160, 16, 4, None, "#8a6a34", 4)
    else:
        for row in range(2):
            for k in range(10):
                fill = "#2d2d3a" if (k + row) % 2 == 0 else "#ffffff"
                svg.rect(20 + k * 16, 16 + row * 14, 16, 14, 0, fill)
        svg.rect(20, 16, 160, 28, 4, None, "#2d2d3a", 5)
        for x in (10, 190):
            svg.rect(x - 7, 6, 14, 48, 6, svg.shaded("#ff5a5a"), "#9c1f2a", 4)
    return svg


def run_place(occupied, decorated):
    """Track place marker: [0] occupied, [1] free; the decorated pair suits the clay track."""
    svg = Svg(72, 72)
    ring, fill = ("#fff4e8", "#b8402a") if decorated else ("#fff0c8", "#c8a050")
    edge = darken(fill, 0.45)
    if occupied:
        svg.circle(36, 36, 28, svg.shaded(lighten(GOLD, 0.1), 0.35, 0.15), GOLD_DARK, 5)
        paw(svg, 36, 38, 1.0, "#ffffff")
    else:
        svg.circle(36, 36, 28, fill, edge, 5, 0.75)
        svg.circle(36, 36, 19, None, ring, 4, 0.9)
        paw(svg, 36, 38, 0.8, ring, 0.8)
    return svg


def paw(svg, x, y, s, colour, opacity=None):
    """A three-toed dinosaur footprint."""
    svg.ellipse(x, y + 6 * s, 9 * s, 8 * s, colour, opacity=opacity)
    for dx, dy, rot in [(-10, -6, -25), (0, -11, 0), (10, -6, 25)]:
        svg.ellipse(x + dx * s, y + dy * s, 4.2 * s, 7 * s, colour, opacity=opacity, rotation=rot)


# ---------------------------------------------------------------- scenery

def background():
    """The field behind everything; tall and wide enough for every screen shape (14.4 x 27)."""
    w, h = 1440, 2700
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, 0, svg.linear([(0, "#8fd86a"), (0.5, "#7ccc5c"), (1, "#6cbc52")]))
    # Broad lighter meadow bands, then tufts and flowers scattered on a fixed pattern.
    for k, y in enumerate(range(120, h, 420)):
        svg.ellipse(w / 2 + (k % 2 * 2 - 1) * 260, y, 620, 120, "#9ee07a", opacity=0.45)
    for k in range(140):
        x = (k * 389) % w
        y = (k * 613) % h
        if k % 5 == 0:
            for dx, c in [(-8, "#ffffff"), (8, "#fff3a0")]:
                svg.circle(x + dx, y, 6, c, opacity=0.9)
            svg.circle(x, y - 8, 6, "#ff9ab8", opacity=0.9)
        else:
            svg.path("M%d %d l-8 -16 M%d %d l0 -20 M%d %d l8 -16" % (x, y, x, y, x, y), None,
                     "#5aa844", 6, 0.7)
    return svg


def bush():
    svg = Svg(160, 110)
    svg.ellipse(80, 100, 66, 9, "#203020", opacity=0.25)
    for cx, cy, r in [(48, 66, 34), (82, 50, 40), (116, 66, 32)]:
        svg.circle(cx, cy, r, "#2f7a2a", "#2f7a2a", 14)
    for cx, cy, r in [(48, 66, 34), (82, 50, 40), (116, 66, 32)]:
        svg.circle(cx, cy, r, svg.shaded("#58b848", 0.3, 0.15))
    for cx, cy in [(60, 48), (96, 40), (118, 60)]:
        svg.circle(cx, cy, 6, "#ff6a8a", "#a02a4a", 2.5)
    return svg


def rock():
    svg = Svg(120, 90)
    svg.ellipse(60, 82, 50, 7, "#203020", opacity=0.25)
    svg.path("M14 80 Q10 40 40 26 Q70 8 96 30 Q116 50 106 80 Z", svg.shaded("#b8b0a8", 0.3, 0.2),
             "#5a5450", 6)
    svg.ellipse(46, 40, 14, 6, "#ffffff", opacity=0.45, rotation=-20)
    return svg


def cloud():
    svg = Svg(220, 110)
    for cx, cy, r in [(60, 66, 34), (110, 48, 44), (162, 66, 34)]:
        svg.circle(cx, cy, r, "#c8e4f4", "#c8e4f4", 10)
    for cx, cy, r in [(60, 66, 34), (110, 48, 44), (162, 66, 34)]:
        svg.circle(cx, cy, r, "#ffffff")
    svg.rect(56, 66, 110, 34, 17, "#ffffff")
    return svg


# ---------------------------------------------------------------- decorations

def tree(svg, cx, base, s=1.0):
    trunk = "#a0683a"
    svg.path("M%g %g Q%g %g %g %g" % (cx, base, cx - 14 * s, base - 120 * s, cx + 6 * s, base - 200 * s),
             None, darken(trunk, 0.5), 30 * s)
    svg.path("M%g %g Q%g %g %g %g" % (cx, base, cx - 14 * s, base - 120 * s, cx + 6 * s, base - 200 * s),
             None, trunk, 20 * s)
    top = (cx + 6 * s, base - 200 * s)
    for k, angle in enumerate(range(-160, 30, 38)):
        a = math.radians(angle)
        tip = (top[0] + math.cos(a) * 96 * s, top[1] + math.sin(a) * 60 * s + 40 * s)
        mid = (top[0] + math.cos(a) * 50 * s, top[1] + math.sin(a) * 50 * s - 10 * s)
        svg.path("M%g %g Q%g %g %g %g" % (top[0], top[1], mid[0], mid[1], tip[0], tip[1]), None,
                 "#2a6a22", 30 * s)
        svg.path("M%g %g Q%g %g %g %g" % (top[0], top[1], mid[0], mid[1], tip[0], tip[1]), None,
                 "#5cc048" if k % 2 else "#4aae3c", 20 * s)
    for dx in (-10, 12):
        svg.circle(top[0] + dx * s, top[1] + 14 * s, 11 * s, svg.shaded("#9a5a2a", 0.3, 0.2), "#5a3014", 4 * s)


def decoration(name, shining=False):
    """One decoration picture; 'shining' is the bonus look of the shed."""
    if name == "TrackLand":
        return track(True)
    if name == "Endline":
        return line_piece("endline")
    sizes = {"Shed": (260, 220), "Tree": (240, 300), "Trilobite": (160, 140), "Egg": (150, 150),
             "Volcanic": (260, 240), "Pool": (240, 160)}
    w, h = sizes[name]
    svg = Svg(w, h)
    if name == "Shed":
        wall, roof = ("#ffd86a", "#e8762a") if shining else ("#e8c08a", "#c8503a")
        edge = "#6a3a1a"
        svg.ellipse(130, 208, 118, 10, "#203020", opacity=0.25)
        svg.path("M30 206 V96 H230 V206 H182 V134 Q130 104 78 134 V206 Z", svg.shaded(wall, 0.3, 0.15), edge, 8)
        svg.path("M14 104 L130 24 L246 104 Z", svg.shaded(roof, 0.3, 0.15), edge, 8)
        svg.path("M52 92 L130 38 L208 92", None, lighten(roof, 0.35), 6)
        for x in (50, 210):
            svg.rect(x - 12, 150, 24, 30, 4, "#8ad0f0", edge, 5)
        svg.circle(130, 74, 16, svg.shaded(GOLD if shining else "#fff0c8", 0.3, 0.15), edge, 5)
        if shining:
            for x, y, r in [(30, 40, 14), (236, 52, 12), (130, 6, 10)]:
                svg.poly(star_points(x, y + 6, r, r * 0.4, 4), "#fffbe0", GOLD_DARK, 3)
    elif name == "Tree":
        svg.ellipse(120, 288, 70, 10, "#203020", opacity=0.25)
        tree(svg, 112, 284, 1.05)
    elif name == "Trilobite":
        svg.ellipse(80, 128, 62, 9, "#203020", opacity=0.25)
        svg.ellipse(80, 74, 46, 54, svg.shaded("#8a98c8", 0.3, 0.2), "#34406a", 7)
        svg.path("M40 36 Q80 10 120 36 Q80 46 40 36 Z", svg.shaded("#a8b4e0", 0.3, 0.2), "#34406a", 5)
        for k in range(5):
            y = 56 + k * 14
            svg.path("M%d %d Q80 %d %d %d" % (40 + k * 2, y, y + 8, 120 - k * 2, y), None, "#34406a", 5)
        svg.path("M80 40 V120", None, "#34406a", 5)
        for x in (62, 98):
            svg.circle(x, 30, 7, "#ffffff", "#34406a", 3)
            svg.circle(x + 1, 31, 3.5, "#1a2040")
    elif name == "Egg":
        svg.ellipse(75, 136, 64, 10, "#203020", opacity=0.25)
        svg.ellipse(75, 122, 64, 20, svg.shaded("#c8a060", 0.2, 0.2), "#6a4a1a", 7)
        svg.path("M75 14 C108 14 122 64 120 90 C118 118 100 128 75 128 C50 128 32 118 30 90 "
                 "C28 64 42 14 75 14 Z", svg.shaded("#c8f0e8", 0.4, 0.15), "#3a8a80", 7)
        for x, y, r in [(60, 52, 10), (92, 76, 13), (64, 98, 8), (96, 42, 7)]:
            svg.circle(x, y, r, "#4ab0a0")
        for x in range(18, 140, 20):
            svg.path("M%d 120 l8 -18 l8 18" % x, None, "#8a6a2a", 6)
    elif name == "Volcanic":
        svg.ellipse(130, 228, 120, 10, "#203020", opacity=0.25)
        svg.path("M14 226 L100 70 L160 70 L246 226 Z", svg.shaded("#9a6a54", 0.25, 0.2), "#4a2a1e", 8)
        svg.path("M100 70 L160 70 L150 100 Q140 84 130 112 Q120 86 110 100 Z", "#ff6a2a", "#a82a0a", 5)
        svg.path("M128 104 Q118 160 96 222", None, "#ff8a3a", 10, 0.9)
        for x, y, r in [(136, 50, 20), (156, 30, 15), (176, 16, 10)]:
            svg.circle(x, y, r, "#8a807a", "#8a807a", 8)
        for x, y, r in [(136, 50, 20), (156, 30, 15), (176, 16, 10)]:
            svg.circle(x, y, r, svg.shaded("#e8e2de", 0.3, 0.15))
    elif name == "Pool":
        svg.ellipse(120, 84, 112, 66, svg.shaded("#b8a078", 0.2, 0.2), "#6a5434", 8)
        svg.ellipse(120, 84, 96, 54, svg.linear([(0, "#7ad8f8"), (1, "#2a9ad8")]), "#1a6a9c", 6)
        svg.path("M70 72 q16 -10 32 0 M130 100 q16 -10 32 0", None, "#e6fbff", 6)
        svg.ellipse(176, 62, 20, 10, "#4ab040", "#2a6a22", 4)
        svg.ellipse(96, 46, 16, 9, svg.shaded("#ffffff", 0.2, 0.1), "#9ac8e0", 3)
        for x, y in [(18, 60), (20, 110), (222, 90)]:
            svg.path("M%d %d l-6 -22 M%d %d l2 -26 M%d %d l8 -20" % (x, y, x, y, x, y), None, "#3a8a2a", 7)
    return svg


DECORATIONS = ["TrackLand", "Endline", "Shed", "Tree", "Trilobite", "Egg", "Volcanic", "Pool"]


def icon(name):
    """Round album icon of a decoration."""
    svg = Svg(160, 160)
    svg.circle(80, 84, 70, "#8a6a34", opacity=0.3)
    svg.circle(80, 80, 70, svg.shaded("#fff4d6", 0.2, 0.1), "#b8904a", 7)
    if name == "TrackLand":
        svg.ellipse(80, 80, 44, 56, None, "#7a2e1c", 26)
        svg.ellipse(80, 80, 44, 56, None, "#d8583a", 18)
        svg.ellipse(80, 80, 44, 56, None, "#fff4e8", 3)
    elif name == "Endline":
        for row in range(3):
            for k in range(5):
                svg.rect(34 + k * 18, 62 + row * 12, 18, 12, 0, "#2d2d3a" if (k + row) % 2 == 0 else "#ffffff")
        svg.rect(34, 62, 90, 36, 4, None, "#2d2d3a", 5)
    else:
        inner = decoration(name)
        k = min(104.0 / inner.width, 104.0 / inner.height)
        svg.group("translate(%g %g) scale(%.3f)" % (80 - inner.width * k / 2, 84 - inner.height * k / 2, k))
        # The picture's gradient ids get their own prefix so they cannot meet the badge's.
        rename = lambda text: text.replace('id="g', 'id="d').replace("url(#g", "url(#d")
        svg.defs += [rename(d) for d in inner.defs]
        svg.body += [rename(b) for b in inner.body]
        svg.end()
    return svg


def sprites():
    positions = {"TrackLand": (0, 0), "Endline": (-4.375, -2.2), "Shed": (4.4, 4.2), "Tree": (-4.43, 7.85),
                 "Trilobite": (3.05, 8.11), "Egg": (-5.44, 5.39), "Volcanic": (5.36, -6.53),
                 "Pool": (-5.83, 7.47)}
    out = []
    t = track(False)
    out.append(("sprites/track", "Track", t, None, "the plain oval lane; centre on the world origin"))
    out.append(("sprites/track", "Flag", flag(False), "(22, 112) foot of the pole", "start flag"))
    out.append(("sprites/track", "Flag_g", flag(True), "(22, 112) foot of the pole",
                "start flag while the full-track bonus holds"))
    out.append(("sprites/track", "SpriteGoal", goal(), "(30, 132) foot of the post",
                "finish marker beside the lane at the goal"))
    out.append(("sprites/track", "TrackStart", line_piece("start"), None,
                "plain start piece across the right straight"))
    out.append(("sprites/track", "TrackFinish", line_piece("finish"), None,
                "plain finish piece across the left straight"))
    for decorated, suffix in [(False, ""), (True, "_Land")]:
        for occupied, state in [(True, "Occupied"), (False, "Free")]:
            out.append(("sprites/track", "RunPlace%s_%s" % (suffix, state), run_place(occupied, decorated),
                        None, "track place marker, %s%s" % (state.lower(),
                                                             " (with TrackLand)" if decorated else "")))
    out.append(("sprites/background", "Background", background(), None,
                "field behind the scene; covers the widest and the tallest screen"))
    out.append(("sprites/background", "Bush", bush(), "(80, 100) bottom centre", "scenery"))
    out.append(("sprites/background", "Rock", rock(), "(60, 82) bottom centre", "scenery"))
    out.append(("sprites/background", "Cloud", cloud(), None, "scenery, drifting at the top"))
    for name in DECORATIONS:
        x, y = positions[name]
        out.append(("sprites/background", name, decoration(name), None,
                    "decoration, centre at (%g, %g)" % (x, y)))
    out.append(("sprites/background", "Shed_bonus", decoration("Shed", True), None,
                "the shed while the full-track bonus holds"))
    for name in DECORATIONS:
        out.append(("atlases/BackgroundIconAtlas", name, icon(name), None, "album gift icon"))
    return out
