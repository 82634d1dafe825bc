"""The player profile's pictures, and the dancer, booster and attribute tiles that other screens share."""
from neon import (CYAN, GOLD, GRAPE, GREEN, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, circle, poly, rounded_rect,
                  star)


def draw_tile(key, m):
    part = m.group(1)
    if part == "DancerTile":
        # dark glass card with a violet rim; the portrait sits on it, so the middle stays quiet
        p = Picture(200, 260)
        d = rounded_rect(6, 6, 188, 248, 22)
        p.shape(d, p.linear([(0, GRAPE), (1, NIGHT)]), 0.97)
        p.tube(d, VIOLET, 4, glow=0.7)
        return p
    if part == "Star":
        p = Picture(48, 48)
        d = star(24, 25, 21, 9)
        p.shape(d, GOLD)
        p.tube(d, GOLD, 2, glow=0.6, core=False)
        return p
    if part == "LevelPill":
        p = Picture(150, 44)
        d = rounded_rect(3, 3, 144, 38, 19)
        p.shape(d, NIGHT, 0.92)
        p.tube(d, CYAN, 3, glow=0.5)
        return p
    if part == "BoosterTile":
        p = Picture(160, 170)
        d = rounded_rect(6, 6, 148, 158, 22)
        p.shape(d, p.linear([(0, PLUM), (1, NIGHT)]), 0.97)
        p.tube(d, VIOLET, 3, glow=0.5)
        return p
    if part == "BoosterActive":
        # the lit rim of a booster that can be, or is, chosen
        p = Picture(160, 170)
        p.tube(rounded_rect(6, 6, 148, 158, 22), PINK, 6, glow=1.2)
        return p
    if part == "BoosterInactive":
        # the veil over a booster that is not chosen
        p = Picture(160, 170)
        p.shape(rounded_rect(6, 6, 148, 158, 22), NIGHT, 0.45)
        return p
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
        p = Picture(400, 40)
        d = rounded_rect(2, 2, 396, 36, 18)
        p.shape(d, NIGHT, 0.95)
        p.tube(d, GRAPE, 3, glow=0.3)
        return p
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
        p = Picture(900, 70)
        d = rounded_rect(3, 3, 894, 64, 20)
        p.shape(d, GRAPE, 0.55)
        p.tube(d, VIOLET, 2, glow=0.3)
        return p
    if part == "TabButton":
        p = Picture(250, 84)
        d = rounded_rect(4, 4, 242, 76, 26)
        p.shape(d, PLUM, 0.95)
        p.tube(d, GRAPE, 3, glow=0.3)
        return p
    if part == "TabButtonOn":
        p = Picture(250, 84)
        d = rounded_rect(4, 4, 242, 76, 26)
        p.shape(d, p.linear([(0, "#7a1fa2"), (1, "#3c0d5c")]), 0.95)
        p.tube(d, PINK, 4, glow=0.9)
        return p
    if part == "WardrobeSlot":
        p = Picture(340, 120)
        d = rounded_rect(4, 4, 332, 112, 24)
        p.shape(d, NIGHT, 0.85)
        p.tube(d, CYAN, 3, glow=0.4)
        p.tube(rounded_rect(20, 12, 96, 96, 16), GRAPE, 2, glow=0.2)
        return p
    if part == "PictureFrame":
        p = Picture(200, 200)
        d = rounded_rect(6, 6, 188, 188, 28)
        p.shape(d, p.linear([(0, GRAPE), (1, NIGHT)]), 0.97)
        p.tube(d, VIOLET, 4, glow=0.6)
        return p
    if part == "PictureHighlight":
        p = Picture(200, 200)
        p.tube(rounded_rect(6, 6, 188, 188, 28), GOLD, 7, glow=1.3)
        return p
    raise KeyError(key)


RULES = [
    (r"UI/Profile/(BarTrack|BarFill|Close|StatRow|TabButton|TabButtonOn|WardrobeSlot|PictureFrame|PictureHighlight)",
     draw_profile),
    (r"UI/Tiles/(DancerTile|Star|LevelPill|BoosterTile|BoosterActive|BoosterInactive)", draw_tile),
    (r"UI/Attributes/(IndicatorOff|IndicatorOn|Arrow)", draw_attribute),
]
