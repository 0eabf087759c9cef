"""Board pieces, gift boxes, the sell bin, the bonus runner, the coin and the tutorial finger."""

from svgkit import Svg, darken, lighten, rounded_rect_path, star_points

GOLD = "#ffc928"
GOLD_DARK = "#a8680a"


# ---------------------------------------------------------------- board

def place(kind):
    """A board cell, 2.4 units square. kind: normal, same (same kind as the dragged one), target."""
    svg = Svg(240, 240)
    fills = {"normal": ("#e9d9a8", "#b89a5a"), "same": ("#b8f08a", "#4e9a2e"),
             "target": ("#ffe066", "#c88a10")}
    fill, edge = fills[kind]
    svg.path(rounded_rect_path(16, 22, 208, 208, 40), darken(edge, 0.2), opacity=0.35)
    svg.path(rounded_rect_path(14, 12, 212, 208, 40), svg.shaded(fill, 0.3, 0.1), edge, 9)
    svg.path(rounded_rect_path(40, 36, 160, 158, 28), None, lighten(edge, 0.35), 7, 0.7)
    svg.ellipse(120, 150, 70, 22, darken(fill, 0.12), opacity=0.6)
    if kind == "target":
        for x, y, r in [(38, 38, 14), (202, 38, 12), (200, 196, 14), (40, 196, 11)]:
            svg.poly(star_points(x, y, r, r * 0.42, 4), "#ffffff", GOLD_DARK, 3)
    if kind == "same":
        svg.path(rounded_rect_path(24, 22, 192, 188, 34), None, "#ffffff", 5, 0.8)
    return svg


def level_badge():
    """Backing of the level number; light so that the game can tint it per level."""
    svg = Svg(64, 64)
    svg.circle(32, 34, 27, "#6a6a7a", opacity=0.3)
    svg.circle(32, 31, 26, svg.shaded("#f4f4f4", 0.2, 0.12), "#7a7a8a", 5)
    svg.ellipse(24, 20, 10, 5, "#ffffff", opacity=0.7, rotation=-30)
    return svg


def sell_bin(open_lid):
    """The sell area: a friendly crate that swallows dinosaurs and pays coins."""
    svg = Svg(180, 180)
    body, edge = "#4fb8a8", "#1d5e56"
    svg.ellipse(90, 168, 60, 9, "#203020", opacity=0.25)
    svg.path("M34 70 L146 70 L134 164 Q90 174 46 164 Z", svg.shaded(body), edge, 7)
    for x in (64, 90, 116):
        svg.path("M%d 86 L%d 150" % (x, x - (x - 90) * 0.12), None, darken(body, 0.25), 7)
    svg.circle(90, 118, 22, svg.shaded(GOLD, 0.4, 0.2), GOLD_DARK, 5)
    svg.poly(star_points(90, 118, 12, 5, 5), lighten(GOLD, 0.5))
    if open_lid:
        svg.group("rotate(-24 40 60)")
        svg.path(rounded_rect_path(22, 40, 136, 26, 12), svg.shaded(lighten(body, 0.1)), edge, 7)
        svg.rect(74, 26, 32, 16, 7, svg.shaded(lighten(body, 0.1)), edge, 6)
        svg.end()
        svg.ellipse(90, 72, 54, 10, darken(body, 0.5))
    else:
        svg.path(rounded_rect_path(22, 52, 136, 26, 12), svg.shaded(lighten(body, 0.1)), edge, 7)
        svg.rect(74, 38, 32, 16, 7, svg.shaded(lighten(body, 0.1)), edge, 6)
    return svg


# ---------------------------------------------------------------- gift boxes

BOXES = {"blue": ("#4aa8ff", "#1c4f9c", "#ffd23c", "#a8700c"),
         "yellow": ("#ffd23c", "#a8700c", "#ff5a6e", "#9c1f32")}


def gift_box(colour, frame):
    """frame: closed, opening (lid lifting), open (lid off, light pouring out)."""
    body, edge, ribbon, ribbon_edge = BOXES[colour]
    svg = Svg(180, 180)
    svg.ellipse(90, 168, 62, 10, "#203020", opacity=0.25)
    if frame == "open":
        rays = svg.radial([(0, "#fffbe0", 0.95), (0.7, "#fff3a0", 0.35), (1, "#fff3a0", 0)])
        svg.poly([(40, 82), (10, 0), (70, 0), (90, 80), (110, 0), (170, 0), (140, 82)], rays)
    svg.path(rounded_rect_path(30, 82, 120, 84, 12), svg.shaded(body), edge, 7)
    svg.rect(78, 82, 24, 84, 0, svg.shaded(ribbon, 0.3, 0.1))
    svg.path("M78 84 V164 M102 84 V164", None, ribbon_edge, 4)
    lid_y = {"closed": 58, "opening": 40, "open": 26}[frame]
    tilt = {"closed": 0, "opening": -8, "open": -20}[frame]
    svg.group("rotate(%d 90 %d)" % (tilt, lid_y + 15))
    # Bow on top of the lid.
    svg.ellipse(70, lid_y - 6, 22, 13, svg.shaded(ribbon, 0.3, 0.1), ribbon_edge, 5, rotation=20)
    svg.ellipse(110, lid_y - 6, 22, 13, svg.shaded(ribbon, 0.3, 0.1), ribbon_edge, 5, rotation=-20)
    svg.circle(90, lid_y - 2, 9, svg.shaded(ribbon, 0.3, 0.1), ribbon_edge, 5)
    svg.path(rounded_rect_path(22, lid_y, 136, 30, 10), svg.shaded(lighten(body, 0.08)), edge, 7)
    svg.rect(76, lid_y + 2, 28, 26, 0, svg.shaded(ribbon, 0.3, 0.1))
    svg.ellipse(50, lid_y + 9, 16, 5, "#ffffff", opacity=0.5)
    svg.end()
    if frame != "closed":
        for x, y, r in [(30, 40, 10), (152, 30, 12), (140, 70, 7)]:
            svg.poly(star_points(x, y, r, r * 0.4, 4), "#fffbe0", "#d8a020", 2.5)
    return svg


# ---------------------------------------------------------------- coin and bonus runner

def coin(size=64):
    svg = Svg(size, size)
    k = size / 64.0
    svg.group("scale(%.4f)" % k)
    svg.circle(32, 33, 28, darken(GOLD, 0.3))
    svg.circle(32, 31, 28, svg.shaded(GOLD, 0.45, 0.2), GOLD_DARK, 4)
    svg.circle(32, 31, 19, None, darken(GOLD, 0.18), 3.5)
    svg.poly(star_points(32, 31, 12, 5.2, 5), lighten(GOLD, 0.55), darken(GOLD, 0.25), 2)
    svg.ellipse(22, 20, 7, 3.5, "#ffffff", opacity=0.75, rotation=-35)
    svg.end()
    return svg


def bonus_runner(frame):
    """A golden egg hatchling with a coin belly; frames swap its legs."""
    svg = Svg(140, 140)
    legs = {"still": (0, 0), "run1": (14, -12), "run2": (-12, 14)}[frame]
    lift = -4 if frame == "run2" else 0
    svg.ellipse(70, 132, 36, 6, "#203020", opacity=0.25)
    for i, swing in enumerate(legs):
        x = 56 + i * 26
        svg.path("M%d %d L%d 126" % (x, 104 + lift, x + swing), None, GOLD_DARK, 16)
        svg.path("M%d %d L%d 126" % (x, 104 + lift, x + swing), None, "#ff9a3c", 9)
        svg.ellipse(x + swing + 6, 128, 11, 5, "#ff9a3c", GOLD_DARK, 4)
    svg.group("translate(0 %d)" % lift)
    svg.path("M70 14 C104 14 118 62 116 84 C114 110 96 120 70 120 C44 120 26 110 24 84 "
             "C22 62 36 14 70 14 Z", svg.shaded(GOLD, 0.5, 0.2), GOLD_DARK, 6)
    svg.path("M30 62 L44 52 L56 64 L70 52 L84 64 L96 52 L110 62", None, lighten(GOLD, 0.6), 5)
    svg.circle(70, 92, 16, svg.shaded(lighten(GOLD, 0.2), 0.4, 0.15), GOLD_DARK, 4)
    svg.poly(star_points(70, 92, 9, 4, 5), "#fff6c0")
    for x in (54, 86):
        svg.ellipse(x, 40, 9, 10, "#ffffff", "#7a4a08", 3.5)
        svg.ellipse(x + 2, 41, 5.5, 6.5, "#3a2410")
        svg.circle(x, 37, 2.6, "#ffffff")
    svg.path("M62 56 Q70 62 78 56", None, "#7a4a08", 4)
    svg.ellipse(44, 54, 6, 4, "#ff7f6a", opacity=0.5)
    svg.ellipse(96, 54, 6, 4, "#ff7f6a", opacity=0.5)
    svg.ellipse(48, 28, 12, 6, "#ffffff", opacity=0.6, rotation=-40)
    svg.end()
    for x, y, r in [(14, 30, 9), (126, 22, 8)]:
        svg.poly(star_points(x, y, r, r * 0.4, 4), "#fffbe0", "#d8a020", 2)
    return svg


# ---------------------------------------------------------------- tutorial finger

def finger(pressed):
    """Pointing hand; the fingertip (the pivot) is at (30, 18)."""
    svg = Svg(140, 160)
    skin, edge = "#ffe2c4", "#b8744a"
    svg.group("rotate(%d 30 18)" % (-6 if pressed else 0))
    if pressed:
        svg.circle(30, 18, 20, None, "#ffffff", 6, 0.9)
    svg.path("M24 24 C22 14 36 10 40 20 L54 66 C60 56 74 60 74 70 C80 62 94 66 94 78 "
             "C100 72 114 76 112 92 L110 118 C108 140 92 152 72 152 C52 152 40 142 34 124 "
             "L22 96 C18 86 30 80 38 88 L44 96 Z", svg.shaded(skin, 0.3, 0.12), edge, 7)
    svg.path("M74 72 L78 92 M94 80 L96 96", None, edge, 5)
    svg.ellipse(32, 22, 5, 3, "#ffffff", opacity=0.7, rotation=-60)
    svg.path("M44 150 L104 150 L104 160 L44 160 Z", "#5a8ee8", "#2a4f9c", 5)
    svg.end()
    return svg


def sprites():
    props_atlas = "atlases/PropsAtlas"
    out = []
    for kind, name, use in [("normal", "Place", "place tile [0], normal"),
                            ("same", "Place_Same", "place tile [1], same kind as the dragged dinosaur"),
                            ("target", "Place_Target", "place tile [2], merge target")]:
        out.append(("sprites/board", name, place(kind), None, use))
    out.append(("sprites/board", "LevelBadge", level_badge(), None,
                "backing of a place's level number (tinted per level by the game)"))
    out.append(("sprites/board", "SellBin", sell_bin(False), "(90, 110) centre of the crate",
                "sell area, states Idle / toTranslucent / Loop"))
    out.append(("sprites/board", "SellBin_Open", sell_bin(True), "(90, 110) centre of the crate",
                "sell area while a dinosaur is over it (Light, Drag)"))
    for colour in ("blue", "yellow"):
        for frame, suffix, use in [("closed", "", "closed box on a place"),
                                   ("opening", "_Opening", "opening frame, lid lifting"),
                                   ("open", "_Open", "open frame, light pours out")]:
            out.append(("sprites/box", "Box_%s%s" % (colour, suffix), gift_box(colour, frame),
                        "(90, 168) bottom centre", "%s gift box: %s" % (colour, use)))
    for frame, suffix in [("still", ""), ("run1", "_Run1"), ("run2", "_Run2")]:
        out.append((props_atlas, "BonusObject%s" % suffix, bonus_runner(frame), "(70, 130) feet",
                    "bonus runner" + (", running frame" if suffix else "")))
    out.append((props_atlas, "Coin", coin(), None, "coin of the world (bonus coins, lap money)"))
    out.append(("sprites/tutorial", "FingerClick", finger(False), "(30, 18) fingertip",
                "tutorial finger, Drag state"))
    out.append(("sprites/tutorial", "FingerClick_Press", finger(True), "(30, 18) fingertip",
                "tutorial finger pressing (tap hint)"))
    return out
