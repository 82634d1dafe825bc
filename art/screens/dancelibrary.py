"""The dance library: the wall of moves, a move's page with its little stage, and the backdrop the
moves' screenshots are taken on, in the club's neon on dark purple."""
from neon import CYAN, GOLD, MAGENTA, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, f, rounded_rect, star


def floor_lines(p, w, h, top, color, opacity):
    # the dance floor's perspective lines, meeting far behind the wall
    cx = w / 2
    for i in range(-6, 7):
        p.tube(f"M{f(cx + i * 18)} {f(top)} L{f(cx + i * w / 5)} {h}", color, 1.5, glow=0.3, core=False)
    for j, y in enumerate((top + 18, top + 48, top + 96, top + 170)):
        if y < h:
            p.shape(f"M0 {f(y)} H{w} V{f(y + 1.5)} H0 Z", color, opacity * (0.5 + j * 0.15))


def draw_background(key, m):
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (0.55, "#1c0a33"), (1, "#0b0416")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, VIOLET, 0.25), (1, VIOLET, 0.0)], 0.5, 0.55, 0.7))
    floor_lines(p, w, h, 400, MAGENTA, 0.35)
    for sx, sy in ((70, 120), (210, 90), (480, 110), (760, 95), (900, 130)):
        p.shape(star(sx, sy, 4, 1.6), WHITE, 0.5)
    return p


def draw_text_panel(key, m):
    w, h = 440, 375
    p = Picture(w, h)
    panel = rounded_rect(8, 8, w - 16, h - 16, 22)
    p.shape(panel, p.linear([(0, PLUM), (1, NIGHT)]), 0.9)
    p.tube(panel, VIOLET, 3, glow=0.6)
    return p


def draw_item_card(key, m):
    w, h = 480, 340
    p = Picture(w, h)
    card = rounded_rect(8, 8, w - 16, h - 16, 26)
    p.shape(card, p.linear([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(card, CYAN, 4, glow=0.8)
    return p


def draw_preview_stage(key, m):
    w, h = 430, 350
    p = Picture(w, h)
    frame = rounded_rect(6, 6, w - 12, h - 12, 22)
    p.shape(frame, p.linear([(0, "#1f0b38"), (1, "#0b0416")]))
    p.shape(f"M60 6 L20 {h - 6} H{w - 20} L{w - 60} 6 Z", p.linear([(0, GOLD, 0.16), (1, GOLD, 0.0)]))
    p.shape(f"M30 {h - 70} H{w - 30} L{w - 6} {h - 6} H6 Z", MAGENTA, 0.18)
    p.tube(f"M30 {h - 70} H{w - 30}", MAGENTA, 3, glow=0.7, core=False)
    p.tube(frame, PINK, 4, glow=0.9)
    return p


def draw_shot_backdrop(key, m):
    w, h = 480, 270
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#1f0b38"), (1, "#0b0416")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, PINK, 0.22), (1, PINK, 0.0)], 0.5, 0.35, 0.55))
    p.shape(f"M150 0 L70 {h} H{w - 70} L{w - 150} 0 Z", p.linear([(0, GOLD, 0.18), (1, GOLD, 0.0)]))
    floor_lines(p, w, h, 200, MAGENTA, 0.45)
    return p


RULES = [
    (r"DanceLibrary/Background", draw_background),
    (r"DanceLibrary/TextPanel", draw_text_panel),
    (r"DanceLibrary/ItemCard", draw_item_card),
    (r"DanceLibrary/PreviewStage", draw_preview_stage),
    (r"DanceLibrary/ShotBackdrop", draw_shot_backdrop),
]
