"""The road to a battle: the chapters map, the level tiles and details, the team window's bar and
the Diror Udezez pickers, in the club's neon on dark purple."""
import math

from neon import (CYAN, GOLD, GRAPE, MAGENTA, NIGHT, PINK, PLUM, SILVER, VIOLET, WHITE, Picture, circle, f, poly,
                  rounded_rect, star)


def glass_card(w, h, rim, radius, rim_width=5):
    p = Picture(w, h)
    m = rim_width * 2
    d = rounded_rect(m, m, w - 2 * m, h - 2 * m, radius)
    p.shape(d, p.linear([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(d, rim, rim_width, glow=0.8)
    return p


def frame(w, h, color, radius, width=7):
    p = Picture(w, h)
    m = width * 2.5
    p.tube(rounded_rect(m, m, w - 2 * m, h - 2 * m, radius), color, width, glow=1.2)
    return p


def draw_picker_tile(key, m):
    return glass_card(210, 210, VIOLET, 34)


def draw_picker_selected(key, m):
    return frame(210, 210, CYAN, 34)


def draw_lock(key, m):
    p = Picture(160, 160)
    p.shape(circle(80, 80, 74), NIGHT, 0.72)
    p.tube("M52 74 V56 A28 28 0 0 1 108 56 V74", SILVER, 9, glow=0.6)
    body = rounded_rect(40, 72, 80, 62, 12)
    p.shape(body, GRAPE, 0.98)
    p.tube(body, SILVER, 5, glow=0.6)
    p.shape(circle(80, 100, 8), SILVER)
    p.shape("M76 100 H84 L86 120 H74 Z", SILVER)
    return p


def draw_level_tile(key, m):
    return glass_card(420, 200, PINK, 30)


def draw_tile_highlight(key, m):
    return frame(420, 200, GOLD, 30)


def draw_chapter_card(key, m):
    p = glass_card(560, 560, MAGENTA, 48, 6)
    # a marquee of bulbs around the picture
    for i in range(12):
        x = 60 + i * 40
        p.shape(circle(x, 40, 5), GOLD, 0.8)
        p.shape(circle(x, 520, 5), GOLD, 0.8)
    return p


def draw_chapter_highlight(key, m):
    return frame(600, 600, GOLD, 56, 9)


def draw_spotlight(key, m):
    w, h = 520, 760
    p = Picture(w, h)
    p.shape(poly([(w / 2 - 40, 0), (w / 2 + 40, 0), (w - 20, h - 90), (20, h - 90)], True),
            p.linear([(0, WHITE, 0.22), (1, WHITE, 0.04)]))
    p.shape(f"M40 {h - 90} A220 56 0 1 0 {w - 40} {h - 90} A220 56 0 1 0 40 {h - 90} Z",
            p.radial([(0, VIOLET, 0.5), (1, VIOLET, 0.0)]))
    return p


def draw_projection_track(key, m):
    p = Picture(900, 56)
    d = rounded_rect(4, 4, 892, 48, 24)
    p.shape(d, NIGHT, 0.95)
    p.tube(d, VIOLET, 3, glow=0.5)
    return p


def draw_projection_fill(key, m):
    # tinted by the bar (its sufficient colour or the warning pulse): plain white
    p = Picture(900, 56)
    p.shape(rounded_rect(4, 4, 892, 48, 24), WHITE)
    return p


def draw_projection_divider(key, m):
    p = Picture(10, 56)
    p.shape("M3 0 H7 V56 H3 Z", WHITE, 0.9)
    return p


def draw_chapters_background(key, m):
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (0.6, "#1f0b38"), (1, "#0b0416")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, MAGENTA, 0.2), (1, MAGENTA, 0.0)], 0.5, 0.45, 0.6))
    # the city's skyline at the bottom, windows lit
    x = 0
    i = 0
    while x < w:
        bw = 40 + (i * 37) % 50
        bh = 70 + (i * 53) % 120
        p.shape(f"M{f(x)} {h} V{f(h - bh)} H{f(x + bw)} V{h} Z", NIGHT, 0.95)
        for wy in range(int(h - bh + 12), h - 10, 22):
            for wx in range(int(x + 8), int(x + bw - 8), 16):
                if (wx * 7 + wy * 3 + i) % 5 == 0:
                    p.shape(f"M{wx} {wy} h6 v8 h-6 Z", [GOLD, CYAN, PINK][i % 3], 0.55)
        x += bw + 6
        i += 1
    for sx, sy in ((90, 60), (260, 110), (520, 40), (700, 90), (880, 50), (400, 150)):
        p.shape(star(sx, sy, 5, 2), WHITE, 0.6)
    return p


def draw_valley_background(key, m):
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#120628"), (1, "#070211")]))
    p.shape(circle(760, 120, 60), p.radial([(0, GOLD, 0.5), (1, GOLD, 0.0)]))
    for layer, (color, base, amp) in enumerate(((VIOLET, 330, 60), (MAGENTA, 390, 45), (CYAN, 450, 35))):
        pts = [(0, h)]
        for k in range(0, 49):
            x = k * 20
            pts.append((x, base - amp * math.sin(k * 0.35 + layer)))
        pts.append((w, h))
        p.shape(poly(pts, True), NIGHT, 0.9)
        p.tube(poly(pts[1:-1]), color, 2.5, glow=0.7, opacity=0.8)
    return p


def draw_achievement(key, m):
    kind, done = m.group(1), m.group(2) is not None
    color = {"Letter": GOLD, "Combo": CYAN, "FullCombo": PINK}[kind] if done else SILVER
    p = Picture(96, 96)
    d = rounded_rect(6, 6, 84, 84, 18)
    p.shape(d, PLUM if done else NIGHT, 0.95)
    p.tube(d, color, 3, glow=0.8 if done else 0.2)
    if kind == "Letter":
        p.text("A", 48, 50, 44, color, width=7)
    elif kind == "Combo":
        p.text("X", 48, 50, 40, color, width=7)
    else:
        p.tube(star(48, 50, 30, 13), color, 4, glow=0.8 if done else 0.2)
    return p


RULES = [
    (r"Road/PickerTile", draw_picker_tile),
    (r"Road/PickerSelected", draw_picker_selected),
    (r"Road/Lock", draw_lock),
    (r"Road/LevelTile", draw_level_tile),
    (r"Road/TileHighlight", draw_tile_highlight),
    (r"Road/ChapterCard", draw_chapter_card),
    (r"Road/ChapterHighlight", draw_chapter_highlight),
    (r"Road/Spotlight", draw_spotlight),
    (r"Road/ProjectionTrack", draw_projection_track),
    (r"Road/ProjectionFill", draw_projection_fill),
    (r"Road/ProjectionDivider", draw_projection_divider),
    (r"Road/ChaptersBackground", draw_chapters_background),
    (r"Road/ValleyBackground", draw_valley_background),
    (r"Road/Achievements/(Letter|Combo|FullCombo)(Done)?", draw_achievement),
]
