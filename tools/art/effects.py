"""Particle sprites; the particle templates tint, scale and fade them."""

from svgkit import Svg, darken, star_points

import props


def sparkle():
    svg = Svg(64, 64)
    svg.circle(32, 32, 20, svg.radial([(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)]))
    svg.poly(star_points(32, 32, 30, 7, 4), "#ffffff")
    svg.poly(star_points(32, 32, 14, 4, 4, -45), "#ffffff", opacity=0.8)
    return svg


def star():
    svg = Svg(80, 80)
    svg.poly(star_points(40, 42, 34, 15, 5), svg.shaded("#ffe04a", 0.4, 0.15), "#b8800a", 5)
    svg.ellipse(32, 30, 7, 4, "#ffffff", opacity=0.7, rotation=-30)
    return svg


def smoke():
    svg = Svg(120, 100)
    for cx, cy, r in [(40, 60, 28), (66, 42, 32), (88, 64, 24), (60, 70, 26)]:
        svg.circle(cx, cy, r + 4, "#c8c0c8")
    for cx, cy, r in [(40, 60, 28), (66, 42, 32), (88, 64, 24), (60, 70, 26)]:
        svg.circle(cx, cy, r, svg.shaded("#ffffff", 0.1, 0.12))
    return svg


def glow_dot():
    """Soft round dot; tinted with the trail colours for the full-track effect."""
    svg = Svg(64, 64)
    svg.circle(32, 32, 31, svg.radial([(0, "#ffffff", 1), (0.35, "#ffffff", 0.8), (1, "#ffffff", 0)]))
    return svg


def ring():
    svg = Svg(160, 160)
    svg.circle(80, 80, 70, None, "#ffffff", 12, 0.9)
    svg.circle(80, 80, 70, None, "#fff3a0", 5)
    return svg


def confetti(colour):
    svg = Svg(40, 24)
    svg.rect(3, 3, 34, 18, 5, colour, darken(colour, 0.45), 3)
    return svg


def arrow_up():
    svg = Svg(90, 110)
    svg.poly([(45, 6), (84, 50), (62, 50), (62, 102), (28, 102), (28, 50), (6, 50)],
             svg.linear([(0, "#a8ff7a"), (1, "#2ab03a")]), "#1f6a1a", 6)
    return svg


def heart():
    svg = Svg(80, 72)
    svg.path("M40 66 C10 44 4 30 8 20 C14 4 34 4 40 20 C46 4 66 4 72 20 C76 30 70 44 40 66 Z",
             svg.shaded("#ff5a8a", 0.4, 0.15), "#9c1f4a", 5)
    return svg


def speed_line():
    svg = Svg(200, 30)
    svg.path("M10 15 L190 15", None, svg.linear([(0, "#ffffff", 0), (1, "#ffffff", 0.95)], 0, 0, 1, 0), 12)
    return svg


def sprites():
    out = [("sprites/effects", "Sparkle", sparkle(), None, "twinkles: earn, buy, cloner, star effects"),
           ("sprites/effects", "Star", star(), None, "ParticleStar and the level-up burst"),
           ("sprites/effects", "Smoke", smoke(), None, "ParticleSmoke, ParticleSmokeNewDinosaur, ParticleRemove"),
           ("sprites/effects", "GlowDot", glow_dot(), None, "ParticleFull trail dots (tinted)"),
           ("sprites/effects", "Ring", ring(), None, "shock ring of merges and upgrades"),
           ("sprites/effects", "Coin", props.coin(48), None, "coins of ParticleEarn and ParticleMain5X"),
           ("sprites/effects", "ArrowUp", arrow_up(), None, "ParticleAdsUpgrade"),
           ("sprites/effects", "Heart", heart(), None, "rate popup and tapped dinosaurs"),
           ("sprites/effects", "SpeedLine", speed_line(), None, "speed-up streaks")]
    for name, colour in [("Red", "#ff5a5a"), ("Yellow", "#ffd23c"), ("Green", "#58c848"), ("Blue", "#4aa8ff"),
                         ("Purple", "#b07aff")]:
        out.append(("sprites/effects", "Confetti_" + name, confetti(colour), None,
                    "confetti of ParticleBuyEffect and ParticleCloner"))
    return out
