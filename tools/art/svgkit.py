"""Small SVG toolkit for the sprite generators.

Writes only what the game's rasteriser understands: basic shapes, paths, groups with
transforms, flat colours and gradients declared in <defs>.
"""

import colorsys
import math
import os


# ---------------------------------------------------------------- colours

def hex_to_rgb(value):
    value = value.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(c * 255))) for c in rgb)


def hsl(h, s, l):
    """Hue in degrees, saturation and lightness in 0..1."""
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360.0, l, s)
    return rgb_to_hex((r, g, b))


def mix(a, b, t):
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(colour, t):
    return mix(colour, "#ffffff", t)


def darken(colour, t):
    # Outlines are a darker shade of the fill, never black: keep some of the hue.
    h, l, s = colorsys.rgb_to_hls(*hex_to_rgb(colour))
    r, g, b = colorsys.hls_to_rgb(h, l * (1 - t), min(1.0, s * (1 + t * 0.3)))
    return rgb_to_hex((r, g, b))


# ---------------------------------------------------------------- numbers and geometry

def f(value):
    """Compact number text: one decimal at most, no trailing zeros."""
    text = "%.1f" % value
    if text.endswith(".0"):
        text = text[:-2]
    return "0" if text == "-0" else text


def rotate(point, degrees, about=(0.0, 0.0)):
    a = math.radians(degrees)
    x, y = point[0] - about[0], point[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a),
            about[1] + x * math.sin(a) + y * math.cos(a))


def ellipse_point(cx, cy, rx, ry, degrees, rotation=0.0):
    a = math.radians(degrees)
    return rotate((cx + rx * math.cos(a), cy + ry * math.sin(a)), rotation, (cx, cy))


def catmull_rom(points, samples=8):
    """Smooth centre line through the control points."""
    if len(points) < 3:
        (x0, y0), (x1, y1) = points
        return [(x0 + (x1 - x0) * t / samples, y0 + (y1 - y0) * t / samples)
                for t in range(samples + 1)]
    padded = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(padded) - 2):
        p0, p1, p2, p3 = padded[i - 1], padded[i], padded[i + 1], padded[i + 2]
        for s in range(samples):
            t = s / samples
            t2, t3 = t * t, t * t * t
            out.append(tuple(
                0.5 * (2 * p1[k] + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2
                       + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in (0, 1)))
    out.append(points[-1])
    return out


def tube_points(points, widths, start_cap=True, end_cap=True, samples=8):
    """Outline of a tapered tube along a smooth centre line (necks, tails, limbs)."""
    line = catmull_rom(points, samples)
    n = len(line)
    # Widths are given per control point; interpolate along the sampled line.
    def width_at(i):
        t = i / (n - 1) * (len(widths) - 1)
        k = min(int(t), len(widths) - 2)
        return widths[k] + (widths[k + 1] - widths[k]) * (t - k)

    left, right = [], []
    for i in range(n):
        a = line[max(0, i - 1)]
        b = line[min(n - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        w = width_at(i) / 2
        left.append((line[i][0] + nx * w, line[i][1] + ny * w))
        right.append((line[i][0] - nx * w, line[i][1] - ny * w))

    def cap(centre, towards, radius):
        base = math.degrees(math.atan2(towards[1] - centre[1], towards[0] - centre[0]))
        return [(centre[0] + radius * math.cos(math.radians(base + 90 - 180 * k / 8)),
                 centre[1] + radius * math.sin(math.radians(base + 90 - 180 * k / 8)))
                for k in range(1, 8)]

    outline = list(left)
    if end_cap:
        outline += cap(line[-1], (2 * line[-1][0] - line[-2][0], 2 * line[-1][1] - line[-2][1]),
                       width_at(n - 1) / 2)
    outline += list(reversed(right))
    if start_cap:
        outline += cap(line[0], (2 * line[0][0] - line[1][0], 2 * line[0][1] - line[1][1]),
                       width_at(0) / 2)
    return outline


def path_from_points(points, closed=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth_closed_path(points):
    """Closed path with quadratic curves through the mid points (soft blobs)."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
            for i in range(n)]
    d = "M%s %s" % (f(mids[-1][0]), f(mids[-1][1]))
    for i in range(n):
        d += " Q%s %s %s %s" % (f(points[i][0]), f(points[i][1]), f(mids[i][0]), f(mids[i][1]))
    return d + " Z"


def star_points(cx, cy, outer, inner, count=5, rotation=-90):
    pts = []
    for k in range(count * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(rotation + 180 * k / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s "
            "A%s %s 0 0 1 %s %s Z") % (
        f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
        f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
        f(x + r), f(y))


# ---------------------------------------------------------------- documents

class Svg:
    """One sprite: a viewBox, gradient definitions and a list of elements."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._gradients = {}

    # Shapes ------------------------------------------------------------
    def add(self, text):
        self.body.append(text)

    def _style(self, fill, stroke, width, opacity, extra):
        parts = ['fill="%s"' % (fill or "none")]
        if stroke:
            parts.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                         % (stroke, f(width)))
        if opacity is not None and opacity < 1:
            parts.append('opacity="%s"' % ("%.2f" % opacity).rstrip("0").rstrip("."))
        if extra:
            parts.append(extra)
        return " ".join(parts)

    def path(self, d, fill=None, stroke=None, width=0, opacity=None, extra=""):
        self.add('<path d="%s" %s/>' % (d, self._style(fill, stroke, width, opacity, extra)))

    def poly(self, points, fill=None, stroke=None, width=0, opacity=None, closed=True):
        self.path(path_from_points(points, closed), fill, stroke, width, opacity)

    def circle(self, cx, cy, r, fill=None, stroke=None, width=0, opacity=None):
        self.add('<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r),
                                                          self._style(fill, stroke, width, opacity, "")))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, width=0, opacity=None, rotation=0):
        extra = 'transform="rotate(%s %s %s)"' % (f(rotation), f(cx), f(cy)) if rotation else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._style(fill, stroke, width, opacity, extra)))

    def rect(self, x, y, w, h, r=0, fill=None, stroke=None, width=0, opacity=None):
        corner = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            f(x), f(y), f(w), f(h), corner, self._style(fill, stroke, width, opacity, "")))

    def line(self, x1, y1, x2, y2, stroke, width, opacity=None):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
            f(x1), f(y1), f(x2), f(y2), self._style(None, stroke, width, opacity, "")))

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def end(self):
        self.add("</g>")

    # Gradients ---------------------------------------------------------
    def _stops(self, stops):
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            alpha = stop[2] if len(stop) > 2 else 1.0
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                f(offset * 100) + "%", colour, ' stop-opacity="%.2f"' % alpha if alpha < 1 else ""))
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        key = ("l", tuple(tuple(s) for s in stops), x1, y1, x2, y2)
        if key not in self._gradients:
            gid = "g%d" % len(self._gradients)
            self._gradients[key] = gid
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, f(x1 * 100) + "%", f(y1 * 100) + "%", f(x2 * 100) + "%",
                                f(y2 * 100) + "%", self._stops(stops)))
        return "url(#%s)" % self._gradients[key]

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        key = ("r", tuple(tuple(s) for s in stops), cx, cy, r, fx, fy)
        if key not in self._gradients:
            gid = "g%d" % len(self._gradients)
            self._gradients[key] = gid
            self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
                             % (gid, f(cx * 100) + "%", f(cy * 100) + "%", f(r * 100) + "%",
                                f(fx * 100) + "%", f(fy * 100) + "%", self._stops(stops)))
        return "url(#%s)" % self._gradients[key]

    def shaded(self, colour, light=0.35, shade=0.18):
        """The house fill: one soft highlight top left, one soft shade bottom right."""
        return self.radial([(0, lighten(colour, light)), (0.55, colour), (1, darken(colour, shade))],
                           cx=0.4, cy=0.35, r=0.75, fx=0.3, fy=0.25)

    # Output ------------------------------------------------------------
    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (f(self.width), f(self.height), f(self.width), f(self.height)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(self.text())
