"""The player profile's pictures, and the dancer, booster and attribute tiles that other screens share."""
from neon import (CYAN, GOLD, GRAPE, GREEN, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, circle, poly, rounded_rect,
                  star)

import pictures

# The two fills the cards run from top to bottom.
DEEP = [(0, GRAPE), (1, NIGHT)]
LIT = [(0, "#7a1fa2"), (1, "#3c0d5c")]


def card(w, h, inset, radius, fill=None, opacity=1.0, rim=None, rim_width=3, glow=0.5):
    """The rounded card most of these pictures are: `inset` from the picture's edges, filled with a
    colour or a top-to-bottom gradient (a list of stops), lit along its rim, or both."""
    p = Picture(w, h)
    d = rounded_rect(inset, inset, w - 2 * inset, h - 2 * inset, radius)
    paint = p.linear(fill) if isinstance(fill, list) else fill
    if fill is not None and rim is not None:
        pictures.glass(p, d, rim, rim_width, fill=paint, fill_opacity=opacity, glow=glow)
    elif fill is not None:
        p.shape(d, paint, opacity)
    elif rim is not None:
        p.tube(d, rim, rim_width, glow=glow)
    return p, d


def draw_tile(key, m):
    part = m.group(1)
    if part == "DancerTile":
        # dark glass card with a violet rim; the portrait sits on it, so the middle stays quiet
        return card(200, 260, 6, 22, DEEP, 0.97, VIOLET, 4, glow=0.7)[0]
    if part == "Star":
        p = Picture(48, 48)
        d = star(24, 25, 21, 9)
        p.shape(d, GOLD)
        p.tube(d, GOLD, 2, glow=0.6, core=False)
        return p
    if part == "LevelPill":
        return card(150, 44, 3, 19, NIGHT, 0.92, CYAN, 3, glow=0.5)[0]
    if part == "BoosterTile":
        return card(160, 170, 6, 22, [(0, PLUM), (1, NIGHT)], 0.97, VIOLET, 3, glow=0.5)[0]
    if part == "BoosterActive":
        # the lit rim of a booster that can be, or is, chosen
        return card(160, 170, 6, 22, rim=PINK, rim_width=6, glow=1.2)[0]
    if part == "BoosterInactive":
        # the veil over a booster that is not chosen
        return card(160, 170, 6, 22, NIGHT, 0.45)[0]
    raise KeyError(key)


def draw_attribute(key, m):
    part = m.group(1)
    if part == "IndicatorOff":
        p = Picture(52, 52)
        p.shape(circle(26, 26, 20), NIGHT, 0.9)
        p.tube(circle(26, 26, 20), GRAPE, 3, glow=0.3)
        return p
    if part == "IndicatorOn":
        # the strongest family: a lit gold star in the socket
        p = Picture(52, 52)
        d = star(26, 27, 19, 8)
        p.shape(d, GOLD)
        p.tube(d, GOLD, 2, glow=1.0, core=False)
        return p
    if part == "Arrow":
        p = Picture(48, 40)
        d = poly([(4, 14), (26, 14), (26, 4), (44, 20), (26, 36), (26, 26), (4, 26)], True)
        p.shape(d, WHITE, 0.9)
        p.tube(d, GREEN, 2, glow=0.6, core=False)
        return p
    raise KeyError(key)


def draw_profile(key, m):
    part = m.group(1)
    if part == "BarTrack":
        # tinted by nothing: a dark groove the fills run along
        return card(400, 40, 2, 18, NIGHT, 0.95, GRAPE, 3, glow=0.3)[0]
    if part == "BarFill":
        # white so the layout can tint the increase; the lit pink comes from the gradient
        p = Picture(400, 40)
        p.shape(rounded_rect(2, 2, 396, 36, 18), p.linear([(0, WHITE), (1, "#ffd0f4")], 0, 0, 1, 0))
        return p
    if part == "Close":
        p = Picture(84, 84)
        p.shape(circle(42, 42, 36), PLUM, 0.95)
        p.tube(circle(42, 42, 36), PINK, 4, glow=0.8)
        p.tube(poly([(28, 28), (56, 56)]), WHITE, 6, glow=0.4)
        p.tube(poly([(56, 28), (28, 56)]), WHITE, 6, glow=0.4)
        return p
    if part == "StatRow":
        return card(900, 70, 3, 20, GRAPE, 0.55, VIOLET, 2, glow=0.3)[0]
    if part == "TabButton":
        return card(250, 84, 4, 26, PLUM, 0.95, GRAPE, 3, glow=0.3)[0]
    if part == "TabButtonOn":
        return card(250, 84, 4, 26, LIT, 0.95, PINK, 4, glow=0.9)[0]
    if part == "WardrobeSlot":
        p, _ = card(340, 120, 4, 24, NIGHT, 0.85, CYAN, 3, glow=0.4)
        p.tube(rounded_rect(20, 12, 96, 96, 16), GRAPE, 2, glow=0.2)
        return p
    if part == "PictureFrame":
        return card(200, 200, 6, 28, DEEP, 0.97, VIOLET, 4, glow=0.6)[0]
    if part == "PictureHighlight":
        return card(200, 200, 6, 28, rim=GOLD, rim_width=7, glow=1.3)[0]
    raise KeyError(key)


RULES = [
    (r"UI/Profile/(BarTrack|BarFill|Close|StatRow|TabButton|TabButtonOn|WardrobeSlot|PictureFrame|PictureHighlight)",
     draw_profile),
    (r"UI/Tiles/(DancerTile|Star|LevelPill|BoosterTile|BoosterActive|BoosterInactive)", draw_tile),
    (r"UI/Attributes/(IndicatorOff|IndicatorOn|Arrow)", draw_attribute),
]
