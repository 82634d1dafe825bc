"""The character menu's pictures: the dressing-room backdrop, the sex marks and the staff badge."""
from neon import CYAN, GRAPE, MAGENTA, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, circle, poly, rounded_rect


def draw_background(key, m):
    # the dressing room after hours: a dark plum wall, a lit floor line and two soft spots where
    # the dancer and the panels stand; kept quiet so the cards read over it
    p = Picture(1920, 1080)
    p.shape(rounded_rect(0, 0, 1920, 1080, 0), p.linear([(0, PLUM), (0.62, NIGHT), (1, NIGHT)]))
    p.halo(circle(1000, 560, 330), VIOLET, 120, 0.35)
    p.halo(circle(300, 520, 260), MAGENTA, 140, 0.18)
    p.halo(circle(1640, 520, 260), CYAN, 140, 0.16)
    p.tube(poly([(0, 930), (1920, 930)]), PINK, 4, glow=0.8, opacity=0.55)
    p.tube(poly([(0, 118), (1920, 118)]), VIOLET, 3, glow=0.6, opacity=0.5)
    for x in range(120, 1920, 240):
        p.tube(poly([(x, 930), (x - 120, 1080)]), GRAPE, 2, glow=0.3, opacity=0.45)
    return p


def draw_sex(key, m):
    p = Picture(64, 64)
    if m.group(1) == "Female":
        p.tube(circle(32, 24, 15), PINK, 5, glow=0.9)
        p.tube(poly([(32, 39), (32, 60)]), PINK, 5, glow=0.9)
        p.tube(poly([(22, 50), (42, 50)]), PINK, 5, glow=0.9)
    else:
        p.tube(circle(26, 38, 15), CYAN, 5, glow=0.9)
        p.tube(poly([(37, 27), (56, 8)]), CYAN, 5, glow=0.9)
        p.tube(poly([(40, 8), (56, 8), (56, 24)]), CYAN, 5, glow=0.9)
    return p


def draw_badge(key, m):
    # the count of free staff on a dancer card; the number is written over it
    p = Picture(48, 48)
    p.shape(circle(24, 24, 20), MAGENTA, 0.95)
    p.tube(circle(24, 24, 20), WHITE, 2, glow=0.6, core=False)
    return p


RULES = [
    (r"CharacterMenu/Background", draw_background),
    (r"CharacterMenu/(Female|Male)", draw_sex),
    (r"CharacterMenu/Badge", draw_badge),
]
