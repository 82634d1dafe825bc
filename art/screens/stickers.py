"""The stickers a room member sends to another member's card: one neon sign each on a round
badge of dark glass, readable at a glance across the lobby."""
from neon import CYAN, GOLD, MAGENTA, NIGHT, ORANGE, PINK, PLUM, RED, VIOLET, Picture, circle, heart, poly, star

SIZE = 256
C = SIZE / 2


def badge(rim):
    p = Picture(SIZE, SIZE)
    p.shape(circle(C, C, 112), p.radial([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(circle(C, C, 112), rim, 6, glow=0.7)
    return p


def draw_fire(key, m):
    p = badge(ORANGE)
    outer = "M128 206 C82 206 66 168 80 134 C88 114 104 104 102 76 C126 92 134 112 130 132 C142 122 150 106 146 88 C178 112 190 150 176 178 C166 196 148 206 128 206 Z"
    inner = "M128 192 C108 192 100 174 108 158 C114 146 124 140 124 124 C138 136 144 150 140 164 C148 158 152 150 152 142 C162 158 160 178 150 186 C144 190 136 192 128 192 Z"
    p.halo(outer, ORANGE, 14, 0.6)
    p.tube(outer, ORANGE, 8)
    p.tube(inner, GOLD, 6, glow=0.6)
    return p


def draw_heart(key, m):
    p = badge(PINK)
    d = heart(C, C + 6, 62)
    p.halo(d, PINK, 16, 0.6)
    p.tube(d, PINK, 9)
    return p


def draw_crown(key, m):
    p = badge(GOLD)
    d = poly([(64, 172), (56, 92), (96, 128), (128, 72), (160, 128), (200, 92), (192, 172)], closed=True)
    p.halo(d, GOLD, 12, 0.5)
    p.tube(d, GOLD, 8)
    p.tube("M70 192 H186", GOLD, 8)
    for x, y in ((56, 92), (128, 72), (200, 92)):
        p.shape(circle(x, y, 9), GOLD)
    return p


def draw_star(key, m):
    p = badge(CYAN)
    d = star(C, C + 4, 84, 36)
    p.halo(d, CYAN, 14, 0.55)
    p.tube(d, CYAN, 8)
    return p


def draw_clap(key, m):
    p = badge(VIOLET)
    left = "M92 196 C70 178 64 150 72 124 L92 84 C96 76 108 80 106 90 L100 118 L124 76 C128 68 140 72 138 82 L122 122 L150 92 C156 86 166 94 160 102 L132 138 L154 124 C162 120 170 130 162 138 C144 158 130 188 92 196 Z"
    p.halo(left, VIOLET, 12, 0.5)
    p.tube(left, VIOLET, 7)
    for d in ("M168 70 L182 54", "M186 94 L206 88", "M150 56 L152 36"):
        p.tube(d, MAGENTA, 6, glow=0.7)
    return p


def draw_music(key, m):
    p = badge(MAGENTA)
    p.tube("M104 178 V80 L180 64 V160", MAGENTA, 8)
    p.tube("M104 104 L180 88", MAGENTA, 8)
    for cx, cy in ((86, 180), (162, 162)):
        p.shape(circle(cx, cy, 20), MAGENTA)
        p.tube(circle(cx, cy, 20), RED, 4, glow=0.6, core=False)
    return p


RULES = [
    (r"Stickers/Fire", draw_fire),
    (r"Stickers/Heart", draw_heart),
    (r"Stickers/Crown", draw_crown),
    (r"Stickers/Star", draw_star),
    (r"Stickers/Clap", draw_clap),
    (r"Stickers/Music", draw_music),
]
