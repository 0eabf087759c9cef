"""Interface pieces: logo, loading steps, buttons, popup panels, icons, bars and badges.

No text is baked in: labels and numbers are drawn by the game on top of these.
"""

import math

import dinosaurs
import props
from scene import paw
from svgkit import Svg, darken, lighten, rounded_rect_path, star_points

CREAM = "#fff4d6"
CREAM_EDGE = "#c8965a"
INK = "#5a3a22"


def button(colour, w=360, h=140):
    svg = Svg(w, h)
    edge = darken(colour, 0.5)
    svg.path(rounded_rect_path(6, 14, w - 12, h - 18, h * 0.36), darken(colour, 0.35))
    svg.path(rounded_rect_path(6, 6, w - 12, h - 22, h * 0.36), svg.shaded(colour, 0.3, 0.12), edge, 7)
    svg.path(rounded_rect_path(26, 16, w - 52, (h - 22) * 0.32, h * 0.14), "#ffffff", opacity=0.35)
    return svg


def round_button(colour, size=150):
    svg = Svg(size, size)
    c = size / 2
    svg.circle(c, c + 6, c - 8, darken(colour, 0.35))
    svg.circle(c, c, c - 8, svg.shaded(colour, 0.3, 0.12), darken(colour, 0.5), 7)
    svg.ellipse(c - c * 0.25, c - c * 0.45, c * 0.42, c * 0.18, "#ffffff", opacity=0.4, rotation=-20)
    return svg


def close_button():
    svg = round_button("#ff6a5a", 110)
    for a in (45, -45):
        x = math.cos(math.radians(a)) * 22
        y = math.sin(math.radians(a)) * 22
        svg.line(55 - x, 55 - y, 55 + x, 55 + y, "#8a1f1a", 20)
    for a in (45, -45):
        x = math.cos(math.radians(a)) * 22
        y = math.sin(math.radians(a)) * 22
        svg.line(55 - x, 55 - y, 55 + x, 55 + y, "#ffffff", 11)
    return svg


def panel(w, h):
    svg = Svg(w, h)
    svg.path(rounded_rect_path(8, 18, w - 16, h - 22, 48), "#3a2414", opacity=0.3)
    svg.path(rounded_rect_path(8, 8, w - 16, h - 22, 48), svg.linear([(0, "#fffaf0"), (1, CREAM)]),
             CREAM_EDGE, 10)
    svg.path(rounded_rect_path(30, 30, w - 60, h - 66, 32), None, lighten(CREAM_EDGE, 0.5), 6)
    return svg


def header(w=700, h=160):
    """Ribbon banner at the top of a popup; the title text goes on it."""
    svg = Svg(w, h)
    red, edge = "#ff7a4a", "#9c3a1a"
    for side in (1, -1):
        x0 = w / 2 + side * (w / 2 - 10)
        x1 = w / 2 + side * (w / 2 - 90)
        svg.poly([(x0, 40), (x1, 40), (x1, 130), (x0, 130), (x0 - side * 34, 85)],
                 darken(red, 0.25), edge, 7)
    svg.path(rounded_rect_path(70, 20, w - 140, 96, 30), svg.shaded(red, 0.3, 0.12), edge, 8)
    svg.path(rounded_rect_path(96, 30, w - 192, 24, 12), "#ffffff", opacity=0.3)
    return svg


def row_panel(w=800, h=190):
    svg = Svg(w, h)
    svg.path(rounded_rect_path(6, 12, w - 12, h - 16, 30), "#3a2414", opacity=0.2)
    svg.path(rounded_rect_path(6, 6, w - 12, h - 16, 30), svg.shaded("#ffffff", 0.1, 0.05), "#d8b078", 6)
    svg.path(rounded_rect_path(22, 20, h - 40, h - 44, 22), "#f2e4c0", "#d8b078", 4)
    return svg


def slot_panel(w=220, h=260):
    svg = Svg(w, h)
    svg.path(rounded_rect_path(6, 10, w - 12, h - 14, 28), "#3a2414", opacity=0.2)
    svg.path(rounded_rect_path(6, 6, w - 12, h - 14, 28), svg.shaded("#ffffff", 0.1, 0.05), "#d8b078", 6)
    svg.path(rounded_rect_path(20, h - 64, w - 40, 40, 16), "#f2e4c0")
    return svg


# ---------------------------------------------------------------- icons

def icon_canvas():
    return Svg(120, 120)


def gear():
    svg = icon_canvas()
    teeth = []
    for k in range(16):
        r = 50 if k % 2 == 0 else 38
        for da in (-9, 9):
            a = math.radians(k * 22.5 + da)
            teeth.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    svg.poly(teeth, svg.shaded("#b8c4d8", 0.4, 0.15), "#3a4a6a", 7)
    svg.circle(60, 60, 16, "#3a4a6a")
    svg.circle(60, 60, 9, "#e8eef8")
    return svg


def speed_up():
    svg = icon_canvas()
    for dx in (0, 36):
        svg.poly([(22 + dx, 24), (62 + dx, 60), (22 + dx, 96), (40 + dx, 60)],
                 svg.shaded("#ffe04a", 0.4, 0.15), "#9c6a0a", 7)
    return svg


def shop():
    svg = icon_canvas()
    svg.path(rounded_rect_path(20, 54, 80, 52, 8), svg.shaded("#ffffff", 0.1, 0.1), "#8a4a1a", 7)
    svg.path("M14 54 L24 22 H96 L106 54 Z", "#ff6a5a", "#8a1f1a", 7)
    for x in (38, 60, 82):
        svg.path("M%d 24 L%d 54" % (x, x + (x - 60) * 0.3), None, "#ffffff", 8)
    svg.rect(48, 72, 24, 34, 4, "#ffc928", "#8a4a1a", 5)
    return svg


def album():
    svg = icon_canvas()
    svg.path(rounded_rect_path(18, 16, 84, 92, 10), svg.shaded("#4aa86a", 0.3, 0.15), "#1f5a32", 7)
    svg.rect(18, 16, 16, 92, 6, "#2f7a4a", "#1f5a32", 5)
    svg.path(rounded_rect_path(44, 34, 48, 48, 10), "#fff4d6", "#1f5a32", 4)
    paw(svg, 68, 60, 1.1, "#4aa86a")
    return svg


def buy():
    """Buy button symbol: an egg with a plus."""
    svg = icon_canvas()
    svg.path("M56 14 C82 14 94 52 92 70 C90 96 74 106 56 106 C38 106 22 96 20 70 C18 52 30 14 56 14 Z",
             svg.shaded("#c8f0e8", 0.4, 0.15), "#2a7a70", 7)
    svg.circle(44, 52, 7, "#4ab0a0")
    svg.circle(66, 76, 9, "#4ab0a0")
    svg.circle(92, 92, 22, svg.shaded("#58c848", 0.3, 0.15), "#1f6a1a", 6)
    svg.path("M92 80 V104 M80 92 H104", None, "#ffffff", 8)
    return svg


def lock():
    svg = icon_canvas()
    svg.path("M38 56 V40 C38 16 82 16 82 40 V56", None, "#5a6a80", 18)
    svg.path("M38 56 V40 C38 16 82 16 82 40 V56", None, "#a8b8cc", 8)
    svg.path(rounded_rect_path(24, 52, 72, 56, 12), svg.shaded("#ffc928", 0.4, 0.2), "#8a5a0a", 7)
    svg.circle(60, 76, 8, "#8a5a0a")
    svg.rect(56, 78, 8, 16, 3, "#8a5a0a")
    return svg


def share():
    svg = icon_canvas()
    points = [(34, 60), (84, 30), (84, 90)]
    for a, b in [(0, 1), (0, 2)]:
        svg.line(points[a][0], points[a][1], points[b][0], points[b][1], "#1f4a8a", 16)
        svg.line(points[a][0], points[a][1], points[b][0], points[b][1], "#ffffff", 7)
    for x, y in points:
        svg.circle(x, y, 16, svg.shaded("#4aa8ff", 0.3, 0.15), "#1f4a8a", 6)
    return svg


def music(on):
    svg = icon_canvas()
    ink = "#3a4a8a" if on else "#8a8a94"
    fill = "#7a9aff" if on else "#c8c8d0"
    svg.path("M46 84 V28 L92 18 V74", None, ink, 14)
    svg.path("M46 84 V28 L92 18 V74", None, fill, 6)
    for x, y in [(36, 86), (82, 76)]:
        svg.ellipse(x, y, 15, 12, svg.shaded(fill, 0.3, 0.1), ink, 6, rotation=-20)
    if not on:
        svg.line(20, 20, 100, 100, "#ffffff", 20)
        svg.line(20, 20, 100, 100, "#e84a4a", 10)
    return svg


def sound(on):
    svg = icon_canvas()
    ink = "#3a4a8a" if on else "#8a8a94"
    fill = "#7a9aff" if on else "#c8c8d0"
    svg.poly([(18, 46), (38, 46), (62, 24), (62, 96), (38, 74), (18, 74)], svg.shaded(fill, 0.3, 0.1), ink, 7)
    if on:
        for r in (18, 32):
            svg.path("M%d %d A%d %d 0 0 1 %d %d" % (70, 60 - r, r, r, 70, 60 + r), None, ink, 7)
    else:
        svg.line(20, 20, 100, 100, "#ffffff", 20)
        svg.line(20, 20, 100, 100, "#e84a4a", 10)
    return svg


def clock():
    svg = icon_canvas()
    svg.circle(60, 62, 46, svg.shaded("#ffffff", 0.1, 0.1), "#3a4a6a", 8)
    for k in range(12):
        a = math.radians(k * 30)
        svg.circle(60 + 34 * math.cos(a), 62 + 34 * math.sin(a), 3.5, "#3a4a6a")
    svg.path("M60 62 V34 M60 62 L80 72", None, "#3a4a6a", 8)
    svg.circle(60, 62, 6, "#e84a4a")
    return svg


def ads():
    """Rewarded-video mark: a film screen with a play triangle."""
    svg = icon_canvas()
    svg.path(rounded_rect_path(12, 24, 96, 72, 16), svg.shaded("#b07aff", 0.3, 0.15), "#4a2a8a", 7)
    svg.poly([(50, 42), (78, 60), (50, 78)], "#ffffff", "#4a2a8a", 4)
    return svg


def gift():
    svg = icon_canvas()
    inner = props.gift_box("yellow", "closed")
    svg.group("scale(0.66)")
    svg.defs += inner.defs
    svg.body += inner.body
    svg.end()
    return svg


def exp_bar(fill):
    svg = Svg(420, 60)
    if fill:
        svg.path(rounded_rect_path(4, 4, 412, 52, 26), svg.linear([(0, "#9ff07a"), (1, "#3ab03a")]),
                 "#1f6a1a", 5)
        svg.path(rounded_rect_path(16, 10, 388, 14, 7), "#ffffff", opacity=0.45)
    else:
        svg.path(rounded_rect_path(4, 4, 412, 52, 26), "#5a3a22", "#3a2414", 6, 0.85)
    return svg


def level_star():
    svg = Svg(140, 140)
    svg.poly(star_points(70, 74, 64, 36, 5), "#8a5a0a", opacity=0.35)
    svg.poly(star_points(70, 70, 64, 36, 5), svg.shaded("#ffc928", 0.4, 0.2), "#8a5a0a", 7)
    return svg


def burst_badge(colour):
    """Backing of a boost badge ("5X", speed-up time); the game writes the label on it."""
    svg = Svg(160, 160)
    svg.poly(star_points(80, 80, 74, 58, 14), svg.shaded(colour, 0.3, 0.15), darken(colour, 0.5), 7)
    svg.circle(80, 80, 46, lighten(colour, 0.25), darken(colour, 0.35), 5)
    return svg


def attention_dot():
    svg = Svg(48, 48)
    svg.circle(24, 24, 19, svg.shaded("#ff4a4a", 0.4, 0.15), "#8a1010", 5)
    svg.ellipse(19, 17, 6, 3, "#ffffff", opacity=0.7, rotation=-30)
    return svg


def glow():
    svg = Svg(260, 260)
    g = svg.radial([(0, "#fff6b0", 0.9), (0.5, "#ffe066", 0.45), (1, "#ffe066", 0)])
    svg.circle(130, 130, 128, g)
    for k in range(8):
        a = math.radians(k * 45)
        svg.poly([(130, 130), (130 + 128 * math.cos(a - 0.12), 130 + 128 * math.sin(a - 0.12)),
                  (130 + 128 * math.cos(a + 0.12), 130 + 128 * math.sin(a + 0.12))], "#fffbe0", opacity=0.35)
    return svg


def spinner():
    svg = Svg(120, 120)
    for k in range(8):
        a = math.radians(k * 45 - 90)
        svg.circle(60 + 40 * math.cos(a), 60 + 40 * math.sin(a), 6 + k * 0.9, "#ffffff", opacity=0.3 + k * 0.09)
    return svg


def discount_tag():
    svg = Svg(120, 90)
    svg.poly([(8, 45), (34, 10), (112, 10), (112, 80), (34, 80)], svg.shaded("#ff4a6a", 0.3, 0.15), "#8a1020", 6)
    svg.circle(34, 45, 8, "#ffffff", "#8a1020", 3)
    return svg


def loading_step():
    """One step of the loading bar, a footprint; unlit steps are tinted down by the scene."""
    svg = Svg(100, 100)
    svg.circle(50, 52, 40, "#3a6a2a", opacity=0.25)
    svg.circle(50, 50, 40, svg.shaded("#7ad85a", 0.35, 0.15), "#2f6a22", 6)
    paw(svg, 50, 54, 1.5, "#ffffff")
    return svg


def loading_bar():
    svg = Svg(1000, 140)
    svg.path(rounded_rect_path(6, 10, 988, 120, 60), "#3a2414", opacity=0.3)
    svg.path(rounded_rect_path(6, 6, 988, 120, 60), svg.shaded(CREAM, 0.1, 0.1), CREAM_EDGE, 8)
    return svg


def logo():
    """Title emblem: the track, a dinosaur running on it and a banner for the title text."""
    svg = Svg(800, 480)
    svg.ellipse(400, 250, 330, 180, "#7a5a2a")
    svg.ellipse(400, 240, 330, 180, svg.shaded("#8fd86a", 0.3, 0.15), "#2f6a22", 10)
    svg.ellipse(400, 240, 270, 136, None, "#8a6a34", 56)
    svg.ellipse(400, 240, 270, 136, None, "#e8c77e", 42)
    svg.ellipse(400, 240, 270, 136, None, "#fff0c8", 4)
    for level, x, y, s in [(1, 170, 232, 0.9), (12, 640, 232, 0.95)]:
        inner = Svg(240, 240)
        dinosaurs.draw(inner, level, "run1")
        svg.group("translate(%g %g) scale(%g)" % (x, y, s))
        prefix = "L%dx" % level
        svg.defs += [d.replace('id="g', 'id="%s' % prefix) for d in inner.defs]
        svg.body += [b.replace("url(#g", "url(#%s" % prefix) for b in inner.body]
        svg.end()
    svg.path(rounded_rect_path(150, 300, 500, 130, 56), "#9c3a1a")
    svg.path(rounded_rect_path(150, 290, 500, 130, 56), svg.shaded("#ff8a4a", 0.3, 0.12), "#9c3a1a", 9)
    svg.path(rounded_rect_path(180, 302, 440, 30, 15), "#ffffff", opacity=0.3)
    for x, y, r in [(120, 80, 26), (745, 330, 22), (400, 40, 18)]:
        svg.poly(star_points(x, y, r, r * 0.42, 4), "#fffbe0", "#c8901a", 4)
    return svg


def app_icon():
    """The desktop icon: a raptor running on a bend of the track, in a rounded tile."""
    svg = Svg(256, 256)
    svg.path(rounded_rect_path(8, 12, 240, 240, 52), "#2f6a22")
    svg.path(rounded_rect_path(8, 6, 240, 240, 52), svg.linear([(0, "#8fd4ff"), (0.62, "#c8ecff"), (0.62, "#8fd86a"),
                                                                (1, "#5fb84a")]), "#2f6a22", 8)
    svg.ellipse(128, 262, 190, 92, None, "#8a6a34", 50)
    svg.ellipse(128, 262, 190, 92, None, "#e8c77e", 38)
    svg.ellipse(128, 262, 190, 92, None, "#fff0c8", 3)
    svg.circle(196, 58, 24, "#fff6c0", opacity=0.9)
    svg.poly(star_points(58, 56, 18, 7.5, 4), "#fffbe0", "#c8901a", 3)
    inner = Svg(240, 240)
    dinosaurs.draw(inner, 1, "run1")
    svg.group("translate(124 208) scale(0.98)")
    svg.defs += [d.replace('id="g', 'id="I') for d in inner.defs]
    svg.body += [b.replace("url(#g", "url(#I") for b in inner.body]
    svg.end()
    return svg


def sprites():
    out = [("sprites/ui", "Logo", logo(), None, "title emblem; the game writes the title on the banner"),
           ("sprites/ui", "LoadingStep", loading_step(), None, "one light of the loading progress bar"),
           ("sprites/ui", "LoadingBar", loading_bar(), None, "frame behind the loading steps"),
           ("sprites/ui", "Spinner", spinner(), None, "loading overlay spinner (rotated by the game)")]
    for name, colour, use in [("Green", "#58c848", "confirm, accept"), ("Orange", "#ff9a2a", "buy"),
                              ("Blue", "#4aa8ff", "secondary, share"), ("Purple", "#a86aff", "watch an ad"),
                              ("Grey", "#b0b0b8", "disabled")]:
        out.append(("sprites/ui", "Button_" + name, button(colour), None, "wide button: " + use))
    out.append(("sprites/ui", "Button_Round", round_button("#ffffff"), None, "round main-screen button"))
    out.append(("sprites/ui", "Button_Close", close_button(), None, "popup close button"))
    out.append(("sprites/ui", "Panel", panel(900, 1100), None, "large popup panel (shop, album, level-up)"))
    out.append(("sprites/ui", "Panel_Small", panel(800, 560), None, "small popup panel (quit, no space, rate)"))
    out.append(("sprites/ui", "Panel_Header", header(), None, "ribbon for a popup title"))
    out.append(("sprites/ui", "Panel_Row", row_panel(), None, "shop row"))
    out.append(("sprites/ui", "Panel_Slot", slot_panel(), None, "album entry"))
    for name, build, use in [("Icon_Option", gear, "options button"), ("Icon_SpeedUp", speed_up, "speed-up button"),
                             ("Icon_Shop", shop, "shop button"), ("Icon_Album", album, "album button"),
                             ("Icon_Buy", buy, "buy button"), ("Icon_Lock", lock, "locked shop row"),
                             ("Icon_Share", share, "share buttons"), ("Icon_Clock", clock, "offline popup"),
                             ("Icon_Ads", ads, "rewarded-ad buttons"), ("Icon_Gift", gift, "album gifts")]:
        out.append(("sprites/ui", name, build(), None, use))
    out += [("sprites/ui", "Icon_Music_On", music(True), None, "options: music on (SpriteBGM[0])"),
            ("sprites/ui", "Icon_Music_Off", music(False), None, "options: music muted (SpriteBGM[1])"),
            ("sprites/ui", "Icon_Sound_On", sound(True), None, "options: sound on (SpriteSound[0])"),
            ("sprites/ui", "Icon_Sound_Off", sound(False), None, "options: sound muted (SpriteSound[1])"),
            ("sprites/ui", "Coin", props.coin(), None, "the coin icon behind <sprite=0>"),
            ("sprites/ui", "ExpBar_Back", exp_bar(False), None, "experience bar background"),
            ("sprites/ui", "ExpBar_Fill", exp_bar(True), None, "experience bar fill"),
            ("sprites/ui", "LevelStar", level_star(), None, "backing of the player level number"),
            ("sprites/ui", "Badge_5X", burst_badge("#ff6a2a"), None, "five-fold profit badge backing"),
            ("sprites/ui", "Badge_SpeedUp", burst_badge("#3ab8ff"), None, "speed-up badge backing"),
            ("sprites/ui", "AttentionDot", attention_dot(), None, "attention mark on shop and album"),
            ("sprites/ui", "Glow", glow(), None, "light behind the album button and rewards"),
            ("sprites/ui", "DiscountTag", discount_tag(), None, "pending discount marker")]
    return out
