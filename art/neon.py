"""The house style: neon tubes on dark purple, as SVG text.

Every picture is built from a few primitives: a glowing tube (a blurred wide stroke in the tube's
colour, the tube itself, and a white-hot core), dark glass panels, and a stroke alphabet whose
letters are tubes too, so words need no font on the machine that renders them.
Everything here is plain string building: the same call gives the same SVG, byte for byte.
"""
import math

# The palette, taken from the title picture.
NIGHT = "#12061f"       # the darkest purple, panel glass
PLUM = "#2a0f45"        # panel glass, lighter
GRAPE = "#4a1a73"       # raised parts on dark glass
PINK = "#ff4fd8"
MAGENTA = "#d63af9"
VIOLET = "#9575ff"
CYAN = "#4fe3ff"
BLUE = "#5a8cff"
GOLD = "#ffd23f"
ORANGE = "#ff8c3a"
GREEN = "#5dff8a"
RED = "#ff4d5e"
WHITE = "#ffffff"
SILVER = "#c8c8d2"


def f(value):
    """A number as SVG wants it: at most two decimals, no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Picture:
    """One SVG document of a fixed pixel size; parts are appended in drawing order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.parts = []
        self._ids = 0

    def new_id(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, *svg):
        self.parts.extend(svg)
        return self

    def blur(self, deviation):
        """A blur filter whose region is the whole canvas, so a glow is never cut at its box."""
        fid = self.new_id("blur")
        self.defs.append(
            f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="{self.width}" '
            f'height="{self.height}"><feGaussianBlur stdDeviation="{f(deviation)}"/></filter>')
        return fid

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.new_id("grad")
        body = "".join(f'<stop offset="{f(o)}" stop-color="{c}"{stop_op(a)}/>' for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{body}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.new_id("glow")
        body = "".join(f'<stop offset="{f(o)}" stop-color="{c}"{stop_op(a)}/>' for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">{body}</radialGradient>')
        return f"url(#{gid})"

    def svg(self, comment=""):
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
        lines = []
        if comment:
            lines.append(f"<!-- {comment} -->")
        lines.append(head)
        if self.defs:
            lines.append("<defs>" + "".join(self.defs) + "</defs>")
        lines.extend(self.parts)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"

    # --- tubes -----------------------------------------------------------------------------

    def tube(self, d, color, width, glow=1.0, core=True, opacity=1.0):
        """A neon tube along path data `d`: halo, coloured glass, white-hot core."""
        out = []
        if glow > 0:
            fid = self.blur(width * 0.9 * glow)
            out.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width * 2.2)}" '
                       f'stroke-linecap="round" stroke-linejoin="round" opacity="{f(0.85 * opacity)}" filter="url(#{fid})"/>')
        out.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(width)}" '
                   f'stroke-linecap="round" stroke-linejoin="round"{op(opacity)}/>')
        if core:
            out.append(f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="{f(width * 0.4)}" '
                       f'stroke-linecap="round" stroke-linejoin="round" opacity="{f(0.9 * opacity)}"/>')
        self.parts.extend(out)
        return self

    def shape(self, d, fill, opacity=1.0, stroke=None, stroke_width=0):
        extra = f' stroke="{stroke}" stroke-width="{f(stroke_width)}" stroke-linejoin="round"' if stroke else ""
        self.parts.append(f'<path d="{d}" fill="{fill}"{op(opacity)}{extra}/>')
        return self

    def halo(self, d, color, deviation, opacity=0.8):
        """A soft blurred fill behind a shape."""
        fid = self.blur(deviation)
        self.parts.append(f'<path d="{d}" fill="{color}" opacity="{f(opacity)}" filter="url(#{fid})"/>')
        return self

    def text(self, word, cx, cy, height, color, width=None, spacing=0.28, core=True, glow=1.0, slant=0.0):
        """A word in tube letters centred on (cx, cy); `height` is the capital height."""
        d = text_path(word, cx, cy, height, spacing, slant)
        self.tube(d, color, width if width is not None else height * 0.13, glow=glow, core=core)
        return self

    def text_filled(self, word, cx, cy, height, color, width=None, spacing=0.28):
        """Letters drawn as solid strokes with no halo (for greyscale pictures the game tints)."""
        d = text_path(word, cx, cy, height, spacing)
        w = width if width is not None else height * 0.13
        self.parts.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{f(w)}" '
                          f'stroke-linecap="round" stroke-linejoin="round"/>')
        return self


def stop_op(opacity):
    return "" if opacity >= 1.0 else f' stop-opacity="{f(opacity)}"'


def op(opacity):
    return "" if opacity is None or opacity >= 1.0 else f' opacity="{f(opacity)}"'


def _stops(stops):
    for stop in stops:
        if len(stop) == 2:
            yield stop[0], stop[1], 1.0
        else:
            yield stop


# --- path helpers --------------------------------------------------------------------------

def poly(points, closed=False):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def circle(cx, cy, r):
    return (f"M{f(cx - r)} {f(cy)} A{f(r)} {f(r)} 0 1 0 {f(cx + r)} {f(cy)} "
            f"A{f(r)} {f(r)} 0 1 0 {f(cx - r)} {f(cy)} Z")


def arc(cx, cy, r, start_deg, end_deg, steps=None):
    """Points along an arc, angles in degrees, 0 = right, counter-clockwise on screen."""
    steps = steps or max(4, int(abs(end_deg - start_deg) / 6))
    return [(cx + r * math.cos(math.radians(start_deg + (end_deg - start_deg) * i / steps)),
             cy - r * math.sin(math.radians(start_deg + (end_deg - start_deg) * i / steps)))
            for i in range(steps + 1)]


def rounded_rect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{f(x + r)} {f(y)} H{f(x + w - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w)} {f(y + r)} "
            f"V{f(y + h - r)} A{f(r)} {f(r)} 0 0 1 {f(x + w - r)} {f(y + h)} H{f(x + r)} "
            f"A{f(r)} {f(r)} 0 0 1 {f(x)} {f(y + h - r)} V{f(y + r)} A{f(r)} {f(r)} 0 0 1 {f(x + r)} {f(y)} Z")


def star(cx, cy, outer, inner, points=5, rotate=90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return poly(pts, closed=True)


def regular(cx, cy, r, sides, rotate=90.0):
    return poly([(cx + r * math.cos(math.radians(rotate + 360.0 * i / sides)),
                  cy - r * math.sin(math.radians(rotate + 360.0 * i / sides))) for i in range(sides)], closed=True)


def heart(cx, cy, s):
    return (f"M{f(cx)} {f(cy + s * 0.9)} C{f(cx - s * 1.3)} {f(cy)} {f(cx - s * 0.9)} {f(cy - s * 0.95)} "
            f"{f(cx)} {f(cy - s * 0.45)} C{f(cx + s * 0.9)} {f(cy - s * 0.95)} {f(cx + s * 1.3)} {f(cy)} "
            f"{f(cx)} {f(cy + s * 0.9)} Z")


# --- the tube alphabet ---------------------------------------------------------------------
# Each glyph: advance width and strokes (polylines) in a box one unit high, y down.

def _bowl(x0, y0, x1, y1):
    """The right-hand bowl of B, P, R, D from (x0, y0) to (x0, y1), bulging to x1."""
    r = (y1 - y0) / 2
    cx = x1 - r
    return [(x0, y0), (cx, y0)] + arc(cx, y0 + r, r, 90, -90, 12)[1:] + [(x0, y1)]


def _o(cx, cy, rx, ry, a0=0, a1=360, steps=36):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


GLYPHS = {
    "A": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)], [(0.13, 0.64), (0.59, 0.64)]]),
    "B": (0.6, [[(0, 0), (0, 1)], _bowl(0, 0, 0.55, 0.48), _bowl(0, 0.48, 0.6, 1)]),
    "C": (0.64, [_o(0.5, 0.5, 0.5, 0.5, 45, 315)]),
    "D": (0.64, [[(0, 0), (0, 1), (0.2, 1)] + _o(0.2, 0.5, 0.44, 0.5, -90, 90)[1:-1] + [(0.2, 0), (0, 0)]]),
    "E": (0.54, [[(0.54, 0), (0, 0), (0, 1), (0.54, 1)], [(0, 0.5), (0.44, 0.5)]]),
    "F": (0.52, [[(0.52, 0), (0, 0), (0, 1)], [(0, 0.5), (0.42, 0.5)]]),
    "G": (0.68, [_o(0.5, 0.5, 0.5, 0.5, 45, 350) + [(0.99, 0.55), (0.6, 0.55)]]),
    "H": (0.62, [[(0, 0), (0, 1)], [(0.62, 0), (0.62, 1)], [(0, 0.5), (0.62, 0.5)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "J": (0.5, [[(0.5, 0), (0.5, 0.72)] + _o(0.25, 0.72, 0.25, 0.28, 0, -180, 12)[1:]]),
    "K": (0.6, [[(0, 0), (0, 1)], [(0.6, 0), (0, 0.58)], [(0.2, 0.42), (0.62, 1)]]),
    "L": (0.5, [[(0, 0), (0, 1), (0.5, 1)]]),
    "M": (0.8, [[(0, 1), (0, 0), (0.4, 0.6), (0.8, 0), (0.8, 1)]]),
    "N": (0.64, [[(0, 1), (0, 0), (0.64, 1), (0.64, 0)]]),
    "O": (0.86, [_o(0.43, 0.5, 0.43, 0.5)]),
    "P": (0.58, [[(0, 1), (0, 0)], _bowl(0, 0, 0.58, 0.52)]),
    "Q": (0.86, [_o(0.43, 0.5, 0.43, 0.5)], ),
    "R": (0.6, [[(0, 1), (0, 0)], _bowl(0, 0, 0.58, 0.52), [(0.26, 0.52), (0.62, 1)]]),
    "S": (0.58, [[(0.56, 0.12)] + _o(0.29, 0.25, 0.28, 0.25, 40, 270, 14)[1:] + _o(0.29, 0.75, 0.29, 0.25, 90, -140, 14)[1:]]),
    "T": (0.62, [[(0, 0), (0.62, 0)], [(0.31, 0), (0.31, 1)]]),
    "U": (0.62, [[(0, 0), (0, 0.68)] + _o(0.31, 0.68, 0.31, 0.32, 180, 360, 14)[1:] + [(0.62, 0)]]),
    "V": (0.72, [[(0, 0), (0.36, 1), (0.72, 0)]]),
    "W": (0.96, [[(0, 0), (0.24, 1), (0.48, 0.3), (0.72, 1), (0.96, 0)]]),
    "X": (0.64, [[(0, 0), (0.64, 1)], [(0.64, 0), (0, 1)]]),
    "Y": (0.64, [[(0, 0), (0.32, 0.5), (0.64, 0)], [(0.32, 0.5), (0.32, 1)]]),
    "Z": (0.6, [[(0, 0), (0.6, 0), (0, 1), (0.6, 1)]]),
    "0": (0.6, [_o(0.3, 0.5, 0.3, 0.5)]),
    "1": (0.3, [[(0, 0.2), (0.3, 0), (0.3, 1)]]),
    "2": (0.58, [_o(0.29, 0.28, 0.29, 0.28, 160, -30, 14) + [(0, 1), (0.58, 1)]]),
    "3": (0.56, [_o(0.27, 0.26, 0.27, 0.26, 150, -90, 14) + _o(0.27, 0.74, 0.29, 0.26, 90, -150, 14)[1:]]),
    "4": (0.6, [[(0.45, 1), (0.45, 0), (0, 0.7), (0.6, 0.7)]]),
    "5": (0.56, [[(0.54, 0), (0.05, 0), (0.02, 0.45)] + _o(0.27, 0.7, 0.29, 0.3, 120, -150, 16)[1:]]),
    "6": (0.58, [_o(0.29, 0.7, 0.29, 0.3), [(0.0, 0.7), (0.03, 0.42), (0.17, 0.16), (0.45, 0.0)]]),
    "7": (0.56, [[(0, 0), (0.56, 0), (0.18, 1)]]),
    "8": (0.58, [_o(0.29, 0.25, 0.25, 0.25), _o(0.29, 0.74, 0.29, 0.26)]),
    "9": (0.58, [_o(0.29, 0.3, 0.29, 0.3), [(0.58, 0.3), (0.55, 0.58), (0.41, 0.84), (0.13, 1.0)]]),
    "!": (0.0, [[(0, 0), (0, 0.66)], [(0, 0.98), (0, 1)]]),
    "?": (0.5, [_o(0.25, 0.25, 0.25, 0.25, 160, -60, 12) + [(0.25, 0.66)], [(0.25, 0.98), (0.25, 1)]]),
    "+": (0.6, [[(0, 0.5), (0.6, 0.5)], [(0.3, 0.2), (0.3, 0.8)]]),
    "x": (0.44, [[(0, 0.44), (0.44, 1)], [(0.44, 0.44), (0, 1)]]),
    "-": (0.4, [[(0, 0.55), (0.4, 0.55)]]),
    "'": (0.0, [[(0, 0), (0, 0.22)]]),
    ".": (0.0, [[(0, 0.98), (0, 1)]]),
    " ": (0.3, []),
}
GLYPHS["Q"] = (0.86, [_o(0.43, 0.5, 0.43, 0.5), [(0.55, 0.7), (0.88, 1.04)]])


def text_width(word, spacing=0.28):
    widths = [GLYPHS[c][0] for c in word]
    return sum(widths) + spacing * (len(word) - 1)


def text_path(word, cx, cy, height, spacing=0.28, slant=0.0):
    total = text_width(word, spacing) * height
    x = cx - total / 2
    top = cy - height / 2
    parts = []
    for c in word:
        advance, strokes = GLYPHS[c]
        for s in strokes:
            pts = [(x + (px + slant * (1 - py)) * height, top + py * height) for px, py in s]
            parts.append(poly(pts))
        x += (advance + spacing) * height
    return " ".join(parts)


def fit_height(word, max_width, max_height, spacing=0.28):
    """The largest capital height at which `word` fits in max_width (its strokes' caps aside)."""
    w = text_width(word, spacing)
    return min(max_height, max_width / w) if w > 0 else max_height
