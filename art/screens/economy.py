"""The economy screens: the market's tiles, tabs and title strip, the daily calendar's day tiles
and marks, the pending-reward rows, the busy spinner and the market scene's backdrop."""
from neon import CYAN, GOLD, GRAPE, GREEN, MAGENTA, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, arc, circle, poly, rounded_rect

import pictures


def draw_market(key, m):
    part = m.group(1)
    if part == "Tile":
        # the card an offer sits on: dark glass with a violet rim, drawn stretched
        p = Picture(270, 370)
        pictures.glass(p, rounded_rect(8, 8, 254, 354, 26), VIOLET, 4, fill=p.linear([(0, GRAPE), (1, NIGHT)]))
        return p
    if part in ("TabOn", "TabOff"):
        # a tab: lit pink when chosen, a quiet violet outline otherwise
        p = Picture(330, 84)
        d = rounded_rect(8, 8, 314, 68, 30)
        if part == "TabOn":
            p.shape(d, p.linear([(0, "#7a1fa2"), (1, "#3c0d5c")]), 0.98)
            p.tube(d, PINK, 5, glow=1.0)
        else:
            p.shape(d, PLUM, 0.9)
            p.tube(d, VIOLET, 3, glow=0.4)
        return p
    if part == "InfoButton":
        # the "what is inside" button of a chest: a cyan ring with an i
        p = Picture(64, 64)
        p.shape(circle(32, 32, 26), NIGHT, 0.95)
        p.tube(circle(32, 32, 26), CYAN, 3, glow=0.8)
        p.shape(circle(32, 20, 4), WHITE)
        p.shape(rounded_rect(28.5, 28, 7, 20, 3), WHITE)
        return p
    if part == "TopBar":
        # the title strip across the top of the economy dialogs
        p = Picture(900, 96)
        d = rounded_rect(6, 6, 888, 84, 30)
        p.shape(d, p.linear([(0, NIGHT), (1, GRAPE)]), 0.96)
        p.tube(d, MAGENTA, 3, glow=0.6)
        return p
    raise KeyError(key)


def draw_economy(key, m):
    part = m.group(1)
    if part == "Spinner":
        # three quarters of a bright ring: it turns while the backend answers
        p = Picture(128, 128)
        p.tube(arc(64, 64, 46, 0, 270), CYAN, 10, glow=1.0)
        p.shape(circle(64 + 46, 64, 7), PINK)
        return p
    if part == "Backdrop":
        # the market scene behind its dialog: the club's night purple with a few soft lights
        p = Picture(960, 540)
        p.shape("M0 0 H960 V540 H0 Z", p.linear([(0, PLUM), (1, NIGHT)]))
        for x, y, r, color in ((160, 120, 90, PINK), (820, 90, 70, CYAN), (700, 430, 110, VIOLET), (260, 440, 60, GOLD)):
            p.halo(circle(x, y, r), color, 40, opacity=0.35)
        return p
    if part in ("CanBuy", "CannotBuy"):
        # the price button's corner mark: a green tick when the player can pay, a red cross when not
        p = Picture(64, 64)
        p.shape(circle(32, 32, 26), NIGHT, 0.92)
        color = GREEN if part == "CanBuy" else PINK
        p.tube(circle(32, 32, 26), color, 3, glow=0.8)
        if part == "CanBuy":
            p.tube(poly([(19, 33), (28, 42), (45, 23)]), color, 6, glow=1.0)
        else:
            p.tube(poly([(22, 22), (42, 42)]), color, 6, glow=1.0)
            p.tube(poly([(42, 22), (22, 42)]), color, 6, glow=1.0)
        return p
    raise KeyError(key)


def draw_daily(key, m):
    part = m.group(1)
    if part == "DayTile":
        p = Picture(190, 238)
        pictures.glass(p, rounded_rect(8, 8, 174, 222, 22), VIOLET, 4, fill=p.linear([(0, GRAPE), (1, NIGHT)]))
        return p
    if part == "Selected":
        # the glow around today's tile (and the collect button while a reward is due)
        p = Picture(200, 250)
        d = rounded_rect(6, 6, 188, 238, 26)
        p.halo(d, GOLD, 8, opacity=0.9)
        p.tube(d, GOLD, 5, glow=1.0)
        return p
    if part == "Received":
        # a green tick on a dark disc: this day was collected
        p = Picture(80, 80)
        p.shape(circle(40, 40, 34), NIGHT, 0.9)
        p.tube(circle(40, 40, 34), GREEN, 4, glow=0.8)
        p.tube(poly([(22, 42), (35, 55), (58, 28)]), GREEN, 8, glow=1.0)
        return p
    raise KeyError(key)


def draw_pending(key, m):
    # one reward waiting to be collected: a wide glass row
    p = Picture(750, 60)
    pictures.glass(p, rounded_rect(4, 4, 742, 52, 20), CYAN, 2, fill=NIGHT)
    return p


RULES = [
    (r"Market/(Tile|TabOn|TabOff|InfoButton|TopBar)", draw_market),
    (r"Economy/(Spinner|Backdrop|CanBuy|CannotBuy)", draw_economy),
    (r"Daily/(DayTile|Selected|Received)", draw_daily),
    (r"Pending/(Row)", draw_pending),
]
