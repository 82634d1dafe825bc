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


RULES = [
    (r"UI/Tiles/(DancerTile|Star|LevelPill|BoosterTile|BoosterActive|BoosterInactive)", draw_tile),
    (r"UI/Attributes/(IndicatorOff|IndicatorOn|Arrow)", draw_attribute),
]
