"""Every picture of the game, by sprite key.

`drawer_for(key)` picks the drawing for a key by the first rule of RULES whose pattern matches
it; a drawing is a function `(key, match) -> Picture`. Sizes are the size a picture is drawn at on
the 1920x1080 reference screen (or a little more where it is scaled up on screen), so nothing is
stored larger than it is seen.

Pictures the game tints (its code sets a colour other than white on them) are white or grey, so
the tint comes out as the colour the code asks for; each such drawing says so.
"""
import math
import re

from neon import (BLUE, CYAN, GOLD, GRAPE, GREEN, MAGENTA, NIGHT, ORANGE, PINK, PLUM, RED, SILVER,
                  VIOLET, WHITE, Picture, arc, circle, f, fit_height, heart, poly, regular, rounded_rect,
                  star)

# --- shared pieces -------------------------------------------------------------------------

DANCE_COLORS = {"HipHop": PINK, "Latino": ORANGE, "RockNRoll": CYAN}
RATING_COLORS = {"Perfect": GOLD, "Great": GREEN, "Good": CYAN, "Bad": RED, "Miss": SILVER}
LEVEL_COLORS = [PINK, CYAN, VIOLET, GOLD]           # marker looks as the combo climbs (0..3)
SET_COLORS = {                                      # Bubble marker kinds in each sprite set
    "Classic": {"tap": PINK, "double": VIOLET, "hold": GOLD, "swipe": GREEN},
    "Neon": {"tap": CYAN, "double": MAGENTA, "hold": GREEN, "swipe": ORANGE},
}


def glass(p, d, rim, rim_width, fill=PLUM, fill_opacity=0.92, glow=1.0):
    """A dark glass shape with a neon rim: the body of markers, badges and panels."""
    p.shape(d, fill, fill_opacity)
    p.tube(d, rim, rim_width, glow=glow)
    return p


def badge(size, rim):
    """The square card every catalog icon sits on, so icons read the same in any list."""
    p = Picture(size, size)
    m = size * 0.08
    p.shape(rounded_rect(m, m, size - 2 * m, size - 2 * m, size * 0.16),
            p.linear([(0, GRAPE), (1, NIGHT)]), 0.96)
    p.tube(rounded_rect(m, m, size - 2 * m, size - 2 * m, size * 0.16), rim, size * 0.025, glow=0.8)
    return p


def bolt(cx, cy, s):
    return poly([(cx + 0.15 * s, cy - s), (cx - 0.45 * s, cy + 0.12 * s), (cx - 0.02 * s, cy + 0.12 * s),
                 (cx - 0.15 * s, cy + s), (cx + 0.45 * s, cy - 0.12 * s), (cx + 0.02 * s, cy - 0.12 * s)], True)


def diamond(cx, cy, s):
    return poly([(cx - s, cy - 0.35 * s), (cx - 0.5 * s, cy - 0.8 * s), (cx + 0.5 * s, cy - 0.8 * s),
                 (cx + s, cy - 0.35 * s), (cx, cy + s)], True)


def bottle(cx, cy, s):
    return poly([(cx - 0.18 * s, cy - s), (cx + 0.18 * s, cy - s), (cx + 0.18 * s, cy - 0.55 * s),
                 (cx + 0.55 * s, cy - 0.15 * s), (cx + 0.55 * s, cy + s), (cx - 0.55 * s, cy + s),
                 (cx - 0.55 * s, cy - 0.15 * s), (cx - 0.18 * s, cy - 0.55 * s)], True)


def shard(cx, cy, s):
    return poly([(cx, cy - s), (cx + 0.45 * s, cy - 0.2 * s), (cx + 0.2 * s, cy + s),
                 (cx - 0.3 * s, cy + 0.75 * s), (cx - 0.5 * s, cy - 0.1 * s)], True)


def chest(cx, cy, s):
    body = rounded_rect(cx - s, cy - 0.2 * s, 2 * s, 1.1 * s, 0.1 * s)
    lid = (f"M{f(cx - s)} {f(cy - 0.2 * s)} V{f(cy - 0.5 * s)} Q{f(cx)} {f(cy - 1.05 * s)} "
           f"{f(cx + s)} {f(cy - 0.5 * s)} V{f(cy - 0.2 * s)} Z")
    return body, lid


def shirt(cx, cy, s):
    return poly([(cx - 0.35 * s, cy - s), (cx - s, cy - 0.6 * s), (cx - 0.8 * s, cy - 0.15 * s),
                 (cx - 0.55 * s, cy - 0.3 * s), (cx - 0.55 * s, cy + s), (cx + 0.55 * s, cy + s),
                 (cx + 0.55 * s, cy - 0.3 * s), (cx + 0.8 * s, cy - 0.15 * s), (cx + s, cy - 0.6 * s),
                 (cx + 0.35 * s, cy - s), (cx, cy - 0.7 * s)], True)


def skirt(cx, cy, s):
    return poly([(cx - 0.5 * s, cy - 0.8 * s), (cx + 0.5 * s, cy - 0.8 * s), (cx + s, cy + 0.8 * s),
                 (cx - s, cy + 0.8 * s)], True)


def shoe(cx, cy, s):
    return (f"M{f(cx - 0.9 * s)} {f(cy - 0.6 * s)} H{f(cx - 0.3 * s)} L{f(cx)} {f(cy - 0.1 * s)} "
            f"Q{f(cx + 0.9 * s)} {f(cy - 0.05 * s)} {f(cx + s)} {f(cy + 0.35 * s)} V{f(cy + 0.55 * s)} "
            f"H{f(cx - 0.9 * s)} Z")


def hair(cx, cy, s):
    return (f"M{f(cx - 0.8 * s)} {f(cy + 0.9 * s)} Q{f(cx - s)} {f(cy - s)} {f(cx)} {f(cy - 0.95 * s)} "
            f"Q{f(cx + s)} {f(cy - s)} {f(cx + 0.8 * s)} {f(cy + 0.9 * s)} Q{f(cx + 0.5 * s)} {f(cy - 0.3 * s)} "
            f"{f(cx)} {f(cy - 0.45 * s)} Q{f(cx - 0.5 * s)} {f(cy - 0.3 * s)} {f(cx - 0.8 * s)} {f(cy + 0.9 * s)} Z")


def note(cx, cy, s):
    """Two quavers: the game's own symbol."""
    return (poly([(cx - 0.45 * s, cy + 0.55 * s), (cx - 0.45 * s, cy - 0.8 * s), (cx + 0.6 * s, cy - s),
                  (cx + 0.6 * s, cy + 0.35 * s)]),
            circle(cx - 0.65 * s, cy + 0.6 * s, 0.24 * s), circle(cx + 0.4 * s, cy + 0.4 * s, 0.24 * s))


def arrow_up(cx, cy, s):
    return poly([(cx, cy - s), (cx + 0.75 * s, cy - 0.1 * s), (cx + 0.3 * s, cy - 0.1 * s), (cx + 0.3 * s, cy + s),
                 (cx - 0.3 * s, cy + s), (cx - 0.3 * s, cy - 0.1 * s), (cx - 0.75 * s, cy - 0.1 * s)], True)


def bust(cx, cy, s):
    """A head and shoulders, as tube outlines."""
    return circle(cx, cy - 0.35 * s, 0.38 * s), (
        f"M{f(cx - 0.85 * s)} {f(cy + s)} Q{f(cx - 0.85 * s)} {f(cy + 0.2 * s)} {f(cx)} {f(cy + 0.2 * s)} "
        f"Q{f(cx + 0.85 * s)} {f(cy + 0.2 * s)} {f(cx + 0.85 * s)} {f(cy + s)}")


def word_fitting(p, word, cx, cy, max_w, max_h, color, glow=1.0):
    h = fit_height(word, max_w, max_h)
    p.text(word, cx, cy, h, color, glow=glow)
    return p


# --- Bubble markers ------------------------------------------------------------------------
# The icon (160 px on screen, 128 in layout) is dark glass inside a tube ring, so the white or
# cyan index number reads in its middle. The frame is the approach ring: drawn from four times the
# marker's size down to its size, it is a thin tube with nothing inside.

def bubble_icon(kind, color):
    p = Picture(160, 160)
    c, r = 80, 64
    glass(p, circle(c, c, r), color, 9)
    if kind == "hold":
        # a second, dashed ring: hold until the ring fills
        p.parts.append(f'<path d="{circle(c, c, r - 14)}" fill="none" stroke="{color}" stroke-width="4" '
                       f'stroke-dasharray="9 7" opacity="0.85"/>')
    elif kind == "double":
        for dx in (-1, 1):
            p.tube(circle(c + dx * 45, c - 45, 7), color, 4, glow=0.6)
    elif kind in ("swipeStart", "swipeEnd"):
        # chevrons on the right rim: the way to go
        for i in range(2):
            x = c + r - 6 + i * 13
            p.tube(poly([(x, c - 13), (x + 11, c), (x, c + 13)]), color, 5, glow=0.6)
        if kind == "swipeEnd":
            p.tube(circle(c, c, r - 16), color, 4, glow=0.5, core=False)
    return p


def bubble_frame(color):
    # At its final size (a 160 px frame over a 128 px icon) the ring closes onto the icon's rim.
    # Drawn up to 640 px wide as it closes in, so it is stored larger than the icon.
    p = Picture(384, 384)
    p.tube(circle(192, 192, 123), color, 7.5, glow=1.2)
    return p


def bubble_ability(color_kind):
    """The ability mark over an icon: gold sparks on the rim, the middle left clear for the number."""
    p = Picture(160, 160)
    p.tube(circle(80, 80, 66), GOLD, 5, glow=1.0)
    for angle in (45, 135, 225, 315):
        x = 80 + 66 * math.cos(math.radians(angle))
        y = 80 - 66 * math.sin(math.radians(angle))
        p.halo(star(x, y, 20, 8), GOLD, 4, 0.8)
        p.shape(star(x, y, 17, 7), GOLD).shape(star(x, y, 8, 3.5), WHITE)
    if color_kind == "hold":
        p.parts.append(f'<path d="{circle(80, 80, 52)}" fill="none" stroke="{GOLD}" stroke-width="3" '
                       f'stroke-dasharray="8 8" opacity="0.8"/>')
    return p


def bubble_set_icon(color_set):
    """The sprite set's own picture for the settings list: its four kinds side by side."""
    p = Picture(256, 256)
    p.shape(rounded_rect(10, 10, 236, 236, 36), NIGHT, 0.95)
    for (kind, color), (x, y) in zip(SET_COLORS[color_set].items(), [(78, 78), (178, 78), (78, 178), (178, 178)]):
        glass(p, circle(x, y, 36), color, 7)
    p.text("1", 78, 78, 32, WHITE, glow=0.4)
    return p


def draw_bubble(key, m):
    sprite_set, part = m.group(1), m.group(2)
    colors = SET_COLORS[sprite_set]
    if part == "icon":
        return bubble_set_icon(sprite_set)
    kinds = {"tap": "tap", "doubleTap": "double", "hold": "hold", "swipeStart": "swipeStart", "swipeEnd": "swipeEnd"}
    frames = {"tapFrame": "tap", "doubleTapFrame": "double", "holdFrame": "hold", "swipeFrame": "swipe"}
    if part in kinds:
        kind = kinds[part]
        return bubble_icon(kind, colors[kind.replace("Start", "").replace("End", "")])
    if part in frames:
        return bubble_frame(colors[frames[part]])
    if part in ("ability", "holdAbility"):
        return bubble_ability("hold" if part == "holdAbility" else "tap")
    if part in ("swipeTrack", "swipeFill"):
        # stretched along the swipe: straight rails only, so stretching keeps them even
        p = Picture(256, 72)
        color = colors["swipe"]
        if part == "swipeTrack":
            p.shape(f"M0 10 H256 V62 H0 Z", NIGHT, 0.7)
            p.tube("M0 10 H256", color, 4, glow=0.8).tube("M0 62 H256", color, 4, glow=0.8)
        else:
            p.shape(f"M0 18 H256 V54 H0 Z", p.linear([(0, color, 0.55), (0.5, WHITE, 0.75), (1, color, 0.55)]))
        return p
    raise KeyError(key)


def draw_bridge(key, m):
    """The link between the two icons of a Double marker; stretched along its length."""
    p = Picture(128, 24)
    p.shape("M0 6 H128 V18 H0 Z", VIOLET, 0.55)
    p.tube("M0 12 H128", VIOLET, 5, glow=0.8)
    return p


def draw_hold_progress(key, m):
    p = Picture(256, 256)
    p.tube(circle(128, 128, 104), GOLD, 12, glow=1.2)
    return p


# --- hit effects ---------------------------------------------------------------------------
# Tinted with the rating's colour by the game, so these are white; airy rays and sparks around an
# empty middle, never a solid square over the rating word.

EFFECT_SHAPES = {"Tap": 8, "DoubleTap": 10, "Hold": 6, "HoldFinal": 12, "Swipe": 6, "SwipeFinal": 12}
RATING_REACH = {"Good": 0.75, "Great": 0.88, "Perfect": 1.0}


def draw_effect(key, m):
    style, family, kind, rating = m.groups()
    p = Picture(256, 256)
    c = 128
    reach = RATING_REACH[rating]
    rays = EFFECT_SHAPES[kind] + (4 if family != "Bubble" else 0) // 2
    p.tube(circle(c, c, 70 * reach), WHITE, 5, glow=1.0, core=False, opacity=0.9)
    for i in range(rays):
        a = math.radians(360.0 * i / rays + (0 if kind.endswith("Final") else 22.5))
        r0, r1 = 84 * reach, 118 * reach
        if style == "Sparkle":
            x, y = c + r1 * 0.85 * math.cos(a), c - r1 * 0.85 * math.sin(a)
            size = 16 if i % 2 == 0 else 10
            p.halo(star(x, y, size + 4, size * 0.35, 4), WHITE, 3, 0.7)
            p.shape(star(x, y, size, size * 0.3, 4), WHITE)
        else:
            p.tube(poly([(c + r0 * math.cos(a), c - r0 * math.sin(a)), (c + r1 * math.cos(a), c - r1 * math.sin(a))]),
                   WHITE, 6 if i % 2 == 0 else 4, glow=0.8, core=False)
    if kind.startswith("Hold") or kind.startswith("Swipe"):
        p.parts.append(f'<path d="{circle(c, c, 54 * reach)}" fill="none" stroke="{WHITE}" stroke-width="3" '
                       f'stroke-dasharray="6 10" opacity="0.8"/>')
    return p


# --- Waterfall and Reflect markers ---------------------------------------------------------

def lane_gem(family, kind, color, level, style):
    p = Picture(160, 160)
    c = 80
    if kind == "Tap" and family == "Reflect":
        d = circle(c, c, 54)
    elif kind == "Tap":
        d = rounded_rect(28, 28, 104, 104, 26 if style == "Classic" else 8)
    elif kind == "Hold":
        d = rounded_rect(46, 14, 68, 132, 34)
    elif kind == "Double":
        d = regular(c, c, 58, 6, 90)
    else:  # Swipe
        d = poly([(30, 40), (80, 20), (130, 40), (130, 120), (80, 140), (30, 120)], True)
    glass(p, d, color, 8)
    if kind == "Swipe":
        p.tube(poly([(56, 96), (80, 64), (104, 96)]), color, 7, glow=0.6)
    elif kind == "Hold":
        p.tube("M80 46 V114", color, 5, glow=0.5)
    elif kind == "Double":
        p.text("x2", c, c + 4, 40, WHITE, glow=0.5)
    # one spark per combo level reached
    for i in range(level):
        x = c - (level - 1) * 14 + i * 28
        p.shape(star(x, 152 - 8, 9, 3.5, 4), WHITE)
    return p


def draw_lane_marker(key, m):
    family, style, kind, level = m.groups()
    return lane_gem(family, kind, LEVEL_COLORS[int(level)] if style == "Classic" else [CYAN, GREEN, MAGENTA, GOLD][int(level)],
                    int(level), style)


def lanes_sketch(p, family, color, scale):
    """Waterfall's three lanes with two gems, or Reflect's mirror line with two targets, on a
    256 px canvas, shrunk by `scale` about its middle."""
    def at(v):
        return 128 + (v - 128) * scale
    if family == "Waterfall":
        for x in (64, 128, 192):
            p.tube(f"M{f(at(x))} {f(at(30))} V{f(at(226))}", color, 3, glow=0.5, core=False, opacity=0.6)
        for x, y in ((40, 70), (168, 140)):
            glass(p, rounded_rect(at(x), at(y), 48 * scale, 48 * scale, 12 * scale), color, 6 * scale)
    else:
        p.tube(f"M128 {f(at(30))} V{f(at(226))}", color, 3, glow=0.5, core=False, opacity=0.6)
        for x in (76, 180):
            glass(p, circle(at(x), 128, 34 * scale), color, 6 * scale)
    return p


def draw_lane_extra(key, m):
    family, style, part = m.groups()
    base = PINK if style == "Classic" else CYAN
    if part == "icon":
        p = Picture(256, 256)
        p.shape(rounded_rect(10, 10, 236, 236, 36), NIGHT, 0.95)
        return lanes_sketch(p, family, base, 1.0)
    p = Picture(160, 160)
    if part == "x2":
        glass(p, circle(80, 80, 56), GOLD, 7)
        p.text("x2", 80, 86, 52, WHITE)
        return p
    # ability and abilitySwipe: a gold halo that sits over the gem
    p.tube(rounded_rect(22, 22, 116, 116, 30), GOLD, 5)
    for x, y in ((22, 22), (138, 22), (22, 138), (138, 138)):
        p.shape(star(x, y, 16, 6), GOLD).shape(star(x, y, 7, 3), WHITE)
    if part == "abilitySwipe":
        p.tube(poly([(56, 70), (80, 46), (104, 70)]), GOLD, 6, glow=0.6)
    return p


def draw_slot(key, m):
    """Lane and target parts, tinted by the combo level's slot colour: white and grey."""
    family, style, part = m.groups()
    rounded = style == "Classic"
    if part in ("Slot", "TargetSlot"):
        p = Picture(192, 192)
        d = rounded_rect(20, 20, 152, 152, 40 if rounded else 10) if family == "Waterfall" else circle(96, 96, 76)
        p.shape(d, WHITE, 0.12)
        p.tube(d, WHITE, 7, glow=1.0, core=False)
        return p
    if part == "Highlight":
        p = Picture(192, 192)
        p.shape(circle(96, 96, 90), p.radial([(0, WHITE, 0.75), (0.6, WHITE, 0.35), (1, WHITE, 0.0)]))
        return p
    if part == "Gfx":
        p = Picture(256, 256)
        for i in range(12):
            a = math.radians(30 * i)
            p.tube(poly([(128 + 70 * math.cos(a), 128 - 70 * math.sin(a)),
                         (128 + 112 * math.cos(a), 128 - 112 * math.sin(a))]), WHITE, 5, glow=0.8, core=False)
        return p
    if part == "Link":
        p = Picture(32, 256)
        p.shape("M10 0 H22 V256 H10 Z", WHITE, 0.35)
        p.tube("M16 0 V256", WHITE, 4, glow=0.8, core=False)
        return p
    if part == "Edge":
        p = Picture(48, 256)
        p.tube("M24 0 V256", WHITE, 6, glow=1.0, core=False)
        return p
    raise KeyError(key)


# --- HUD -----------------------------------------------------------------------------------

def draw_hud(key, m):
    part = m.group(1)
    if part == "PauseButton":
        # the caption draws the bars ("II"), so the button is the dark disc behind them
        p = Picture(128, 128)
        glass(p, circle(64, 64, 50), PINK, 6)
        return p
    if part == "QuitButton":
        p = Picture(128, 128)
        glass(p, circle(64, 64, 50), RED, 6)
        p.tube("M46 46 L82 82 M82 46 L46 82", RED, 8)
        return p
    if part == "ComboBack":
        p = Picture(260, 200)
        glass(p, rounded_rect(14, 14, 232, 172, 30), PINK, 5, fill=NIGHT, fill_opacity=0.85)
        return p
    if part == "AbilityPopup":
        p = Picture(760, 120)
        glass(p, rounded_rect(12, 12, 736, 96, 40), GOLD, 5, fill=NIGHT, fill_opacity=0.9)
        return p
    if part in ("InfoPanel", "HPBack", "ProgressBack"):
        # tinted dark by the game: a soft white body
        w, h = {"InfoPanel": (550, 150), "HPBack": (520, 60), "ProgressBack": (900, 40)}[part]
        p = Picture(w, h)
        p.shape(rounded_rect(2, 2, w - 4, h - 4, min(h / 2 - 2, 40)), WHITE)
        return p
    if part in ("HPFill", "HPFillTop"):
        # tinted by the HP gradient: white, with a gloss on the top layer
        p = Picture(520, 60)
        if part == "HPFill":
            p.shape(rounded_rect(4, 6, 512, 48, 24), WHITE)
        else:
            p.shape(rounded_rect(4, 6, 512, 48, 24), p.linear([(0, WHITE, 0.7), (0.45, WHITE, 0.15), (1, WHITE, 0.0)]))
            p.shape(rounded_rect(20, 12, 480, 8, 4), WHITE, 0.8)
        return p
    if part == "ProgressFill":
        p = Picture(900, 40)
        p.shape(rounded_rect(3, 6, 894, 28, 14), p.linear([(0, PINK), (0.5, VIOLET), (1, CYAN)], 0, 0, 1, 0))
        p.shape(rounded_rect(12, 10, 876, 6, 3), WHITE, 0.5)
        return p
    if part == "ShowtimeProgress":
        p = Picture(400, 16)
        p.shape(rounded_rect(1, 2, 398, 12, 6), p.linear([(0, MAGENTA), (1, GOLD)], 0, 0, 1, 0))
        p.shape(rounded_rect(6, 4, 388, 3, 1.5), WHITE, 0.6)
        return p
    if part == "ShowtimeStar":
        p = Picture(64, 64)
        p.halo(star(32, 33, 28, 12), GOLD, 3, 0.9)
        p.shape(star(32, 33, 26, 11), GOLD).shape(star(32, 33, 12, 5), WHITE, 0.85)
        return p
    if part in ("FragmentActive", "FragmentHighlighted"):
        p = Picture(48, 48)
        color = CYAN if part == "FragmentActive" else GOLD
        glass(p, regular(24, 24, 15, 4, 90), color, 4, glow=0.5)
        if part == "FragmentHighlighted":
            p.tube(circle(24, 24, 20), GOLD, 2, glow=0.4, core=False)
        return p
    if part == "Showtime":
        p = Picture(900, 200)
        glass(p, rounded_rect(20, 30, 860, 140, 70), MAGENTA, 6, fill=NIGHT, fill_opacity=0.85)
        return word_fitting(p, "SHOWTIME!", 450, 100, 760, 90, GOLD)
    if part == "PausePanel":
        # the pause menu's card: dark glass with a cyan rim, drawn stretched
        p = Picture(720, 640)
        glass(p, rounded_rect(10, 10, 700, 620, 40), CYAN, 5, fill=p.linear([(0, PLUM), (1, NIGHT)]), fill_opacity=0.97)
        p.tube("M260 120 H460", CYAN, 4, glow=0.6)
        return p
    if part == "ResultBackground":
        # the result screen's backdrop: the club at night, a glow behind the panel and the rewards
        p = Picture(960, 540)
        p.shape("M0 0 H960 V540 H0 Z", p.linear([(0, "#1c0833"), (1, NIGHT)]))
        p.shape("M0 0 H960 V540 H0 Z", p.radial([(0, MAGENTA, 0.35), (1, MAGENTA, 0.0)], 0.3, 0.5, 0.5))
        p.shape("M0 0 H960 V540 H0 Z", p.radial([(0, CYAN, 0.25), (1, CYAN, 0.0)], 0.75, 0.5, 0.4))
        for i in range(9):
            x = 40 + i * 110
            p.tube(f"M{x} 540 L{x + 60} 470", VIOLET, 2, glow=0.3, opacity=0.35)
        return p
    if part == "ScorePanel":
        p = Picture(900, 640)
        glass(p, rounded_rect(10, 10, 880, 620, 44), PINK, 5, fill=p.linear([(0, PLUM), (1, NIGHT)]), fill_opacity=0.95)
        return p
    if part in ("RatingGlow", "RewardGlow"):
        color = GOLD if part == "RatingGlow" else CYAN
        p = Picture(256, 256)
        p.shape(circle(128, 128, 124), p.radial([(0, color, 0.55), (0.6, color, 0.18), (1, color, 0.0)]))
        p.halo(star(128, 128, 110, 40, 8), color, 6, 0.35)
        return p
    if part in ("CardBack", "CardFront"):
        p = Picture(300, 420)
        d = rounded_rect(10, 10, 280, 400, 28)
        if part == "CardBack":
            glass(p, d, MAGENTA, 5, fill=p.linear([(0, GRAPE), (1, NIGHT)]), fill_opacity=0.98)
            for i in range(6):
                y = 60 + i * 60
                p.tube(f"M40 {y} L150 {y + 40} L260 {y}", VIOLET, 2, glow=0.3, opacity=0.45)
        else:
            glass(p, d, GOLD, 5, fill=p.linear([(0, PLUM), (1, NIGHT)]), fill_opacity=0.98)
            p.shape(circle(150, 190, 110), p.radial([(0, GOLD, 0.3), (1, GOLD, 0.0)]))
        return p
    if part == "LevelUpBurst":
        # a gold pill on a soft burst, with stars thrown around it; the level is written on the pill
        p = Picture(1200, 640)
        p.shape(rounded_rect(40, 120, 1120, 400, 200), p.radial([(0, GOLD, 0.4), (1, MAGENTA, 0.0)]))
        glass(p, rounded_rect(200, 200, 800, 240, 120), GOLD, 7, fill=NIGHT, fill_opacity=0.9)
        for cx, cy, s in ((130, 170, 40), (1070, 180, 34), (150, 480, 28), (1060, 470, 42), (600, 110, 30),
                          (330, 560, 22), (880, 560, 26)):
            p.halo(star(cx, cy, s, s * 0.42), GOLD, 3, 0.9)
            p.shape(star(cx, cy, s, s * 0.42), GOLD)
        return p
    if part in ("ScoreBarBack", "ScoreBarFill"):
        p = Picture(700, 36)
        if part == "ScoreBarBack":
            p.shape(rounded_rect(2, 2, 696, 32, 16), NIGHT, 0.85)
            p.tube(rounded_rect(3, 3, 694, 30, 15), VIOLET, 2, glow=0.4)
        else:
            p.shape(rounded_rect(4, 6, 692, 24, 12), p.linear([(0, CYAN), (0.6, PINK), (1, GOLD)], 0, 0, 1, 0))
            p.shape(rounded_rect(14, 9, 672, 5, 2.5), WHITE, 0.5)
        return p
    if part == "ScoreDivider":
        p = Picture(12, 48)
        p.shape(rounded_rect(3, 2, 6, 44, 3), WHITE, 0.9)
        return p
    if part.startswith("Feedback/"):
        rating = part.split("/")[1]
        p = Picture(360, 100)
        return word_fitting(p, rating.upper() + ("!" if rating == "Perfect" else ""), 180, 50, 320, 60,
                            RATING_COLORS[rating])
    raise KeyError(key)


# --- break banners, ratings, digits --------------------------------------------------------

BREAK_WORDS = {"1": ("BREAK", PINK), "2": ("TAKE FIVE", CYAN), "3": ("CHILL OUT", VIOLET)}


def draw_break(key, m):
    word, color = BREAK_WORDS[m.group(1)]
    p = Picture(900, 260)
    glass(p, rounded_rect(24, 40, 852, 180, 90), color, 7, fill=NIGHT, fill_opacity=0.88)
    for x in (90, 810):
        n = note(x, 130, 34)
        p.tube(n[0], color, 5, glow=0.6)
        p.shape(n[1], color).shape(n[2], color)
    return word_fitting(p, word, 450, 130, 560, 100, WHITE if False else color)


LETTER_COLORS = {"C": CYAN, "B": GREEN, "A": PINK, "S": GOLD}


def draw_rating(key, m):
    letter = m.group(1)
    p = Picture(256, 256)
    color = LETTER_COLORS[letter]
    glass(p, regular(128, 128, 112, 6, 90), color, 7, fill=NIGHT)
    p.text(letter, 128, 128, 120, color, width=16)
    return p


def draw_digit(key, m):
    p = Picture(96, 128)
    p.text(m.group(1), 48, 64, 96, PINK, width=12)
    return p


# --- popups and the loading screen ---------------------------------------------------------

def draw_ui(key, m):
    part = m.group(1)
    if part == "Overlay":
        # tinted by the popup (black, 60 %): plain white
        p = Picture(16, 16)
        p.shape("M0 0 H16 V16 H0 Z", WHITE)
        return p
    if part == "PopupPanel":
        # near-opaque dark glass: light text reads on it; drawn stretched, so the rim is thin
        p = Picture(720, 440)
        glass(p, rounded_rect(10, 10, 700, 420, 36), PINK, 5, fill=p.linear([(0, PLUM), (1, NIGHT)]), fill_opacity=0.97)
        return p
    if part == "Button":
        # a lit magenta pill with a dark middle: white captions read on it
        p = Picture(360, 110)
        d = rounded_rect(10, 10, 340, 90, 45)
        p.shape(d, p.linear([(0, "#7a1fa2"), (1, "#3c0d5c")]), 0.98)
        p.tube(d, PINK, 5, glow=0.8)
        return p
    if part == "InputField":
        p = Picture(640, 100)
        glass(p, rounded_rect(8, 8, 624, 84, 18), CYAN, 4, fill=NIGHT, fill_opacity=0.95)
        return p
    if part in ("Loading/ProgressTrack", "Loading/ProgressFill"):
        # tinted by the curtain: white
        p = Picture(512, 32)
        p.shape(rounded_rect(2, 2, 508, 28, 14), WHITE)
        return p
    raise KeyError(key)


def tip_scene(family, number):
    """A loading tip's picture: the marker family in play, 16:9, no words."""
    p = Picture(640, 360)
    p.shape(rounded_rect(0, 0, 640, 360, 28), p.linear([(0, GRAPE), (1, NIGHT)]))
    p.tube(rounded_rect(6, 6, 628, 348, 24), MAGENTA, 3, glow=0.6, core=False)

    def finger(x, y):
        # where the finger lands: a bright dot in two ripples
        p.halo(circle(x, y, 22), WHITE, 8, 0.5)
        p.shape(circle(x, y, 10), WHITE)
        for r, alpha in ((22, 0.8), (34, 0.45)):
            p.parts.append(f'<path d="{circle(x, y, r)}" fill="none" stroke="{WHITE}" stroke-width="3" opacity="{alpha}"/>')

    if family == "Bubble" and number == "1":
        glass(p, circle(250, 170, 58), PINK, 8)
        p.text("1", 250, 170, 48, WHITE, glow=0.4)
        p.tube(circle(250, 170, 100), PINK, 4, glow=0.8)
        for r in (120, 140):
            p.parts.append(f'<path d="{circle(250, 170, r)}" fill="none" stroke="{PINK}" stroke-width="2" opacity="0.35"/>')
        glass(p, circle(440, 150, 40), PINK, 6)
        p.text("2", 440, 150, 34, WHITE, glow=0.4)
        finger(290, 205)
    elif family == "Bubble":
        glass(p, circle(170, 180, 54), GOLD, 8)
        p.parts.append(f'<path d="{circle(170, 180, 40)}" fill="none" stroke="{GOLD}" stroke-width="4" stroke-dasharray="9 7"/>')
        p.shape("M300 158 H560 V202 H300 Z", NIGHT, 0.7)
        p.tube("M300 158 H560 M300 202 H560", GREEN, 4, glow=0.8)
        glass(p, circle(300, 180, 48), GREEN, 7)
        glass(p, circle(560, 180, 36), GREEN, 6)
        p.tube(poly([(400, 164), (420, 180), (400, 196)]), GREEN, 5)
        finger(185, 200)
    elif family == "Waterfall":
        for x in (200, 320, 440):
            p.tube(f"M{x} 20 V340", CYAN, 3, glow=0.6, core=False, opacity=0.5)
            glass(p, rounded_rect(x - 38, 262, 76, 60, 16), CYAN, 4, fill=NIGHT, fill_opacity=0.4)
        if number == "1":
            glass(p, rounded_rect(162, 90, 76, 60, 16), PINK, 6)
            glass(p, rounded_rect(402, 200, 76, 60, 16), PINK, 6)
            finger(440, 292)
        else:
            glass(p, rounded_rect(292, 60, 56, 250, 28), GOLD, 6)
            finger(320, 292)
    else:  # Reflect
        p.tube("M320 30 V330", VIOLET, 3, glow=0.6, core=False, opacity=0.6)
        left, right = (PINK, PINK) if number == "1" else (GOLD, GOLD)
        glass(p, circle(190, 180, 56), left, 7)
        glass(p, circle(450, 180, 56), right, 7)
        p.tube(circle(450, 180, 82), VIOLET, 3, glow=0.6, core=False, opacity=0.7)
        if number == "2":
            p.text("x2", 190, 184, 44, WHITE, glow=0.4)
            p.text("x2", 450, 184, 44, WHITE, glow=0.4)
        finger(205, 200)
    return p


def draw_tip(key, m):
    return tip_scene(m.group(1), m.group(2))


# --- people: dancers, staff, the coach -----------------------------------------------------

DANCERS = {  # colour, dance, long hair
    "Mira": (PINK, "HipHop", True), "Teo": (CYAN, "RockNRoll", False), "Lua": (ORANGE, "Latino", True),
    "Rico": (GREEN, "HipHop", False), "Nova": (VIOLET, "RockNRoll", True), "Dario": (GOLD, "Latino", False),
}
STAFF = {"Brin": (GREEN, "Coach"), "Orla": (CYAN, "Manager"), "Sami": (GOLD, "Assistant"), "Vale": (VIOLET, "Agent")}


def person(p, cx, cy, s, color, long_hair, accent=None):
    """A face in tubes: head, hair, shoulders; `accent` is the dance's colour on the collar."""
    head, shoulders = bust(cx, cy, s)
    p.shape(circle(cx, cy - 0.35 * s, 0.38 * s), NIGHT, 0.9)
    if long_hair:
        p.tube(f"M{f(cx - 0.42 * s)} {f(cy + 0.1 * s)} Q{f(cx - 0.6 * s)} {f(cy - 0.95 * s)} {f(cx)} {f(cy - 0.8 * s)} "
               f"Q{f(cx + 0.6 * s)} {f(cy - 0.95 * s)} {f(cx + 0.42 * s)} {f(cy + 0.1 * s)}", color, 0.07 * s, glow=0.7)
    else:
        p.tube(f"M{f(cx - 0.36 * s)} {f(cy - 0.5 * s)} Q{f(cx - 0.3 * s)} {f(cy - 0.9 * s)} {f(cx + 0.05 * s)} {f(cy - 0.82 * s)} "
               f"L{f(cx + 0.4 * s)} {f(cy - 0.62 * s)}", color, 0.08 * s, glow=0.7)
    p.tube(head, color, 0.06 * s)
    p.tube(shoulders, color, 0.06 * s)
    if accent:
        p.tube(f"M{f(cx - 0.25 * s)} {f(cy + 0.35 * s)} L{f(cx)} {f(cy + 0.6 * s)} L{f(cx + 0.25 * s)} {f(cy + 0.35 * s)}",
               accent, 0.05 * s, glow=0.6)
    # eyes
    p.shape(circle(cx - 0.13 * s, cy - 0.36 * s, 0.04 * s), WHITE).shape(circle(cx + 0.13 * s, cy - 0.36 * s, 0.04 * s), WHITE)


def draw_dancer_icon(key, m):
    name = m.group(1)
    color, dance, long_hair = DANCERS[name]
    p = badge(256, color)
    person(p, 128, 138, 96, color, long_hair, DANCE_COLORS[dance])
    return p


def draw_portrait(key, m):
    name = m.group(1)
    color, dance, long_hair = DANCERS[name]
    p = Picture(384, 512)
    p.shape(rounded_rect(8, 8, 368, 496, 40), p.linear([(0, GRAPE), (1, NIGHT)]))
    p.shape(circle(192, 200, 170), p.radial([(0, color, 0.35), (1, color, 0.0)]))
    p.tube(rounded_rect(8, 8, 368, 496, 40), color, 6, glow=0.8)
    person(p, 192, 270, 200, color, long_hair, DANCE_COLORS[dance])
    return p


def draw_staff_icon(key, m):
    color, role = STAFF[m.group(1)]
    p = badge(256, color)
    person(p, 128, 138, 96, color, m.group(1) in ("Orla", "Sami"))
    staff_mark(p, role, 196, 196, 26, color)
    return p


def staff_mark(p, role, cx, cy, s, color):
    """Each staff role's sign: coach's whistle, manager's clipboard, assistant's cup, agent's star."""
    if role == "Coach":
        p.tube(circle(cx, cy + 0.2 * s, 0.55 * s) + f" M{f(cx + 0.4 * s)} {f(cy - 0.2 * s)} H{f(cx + s)}", color, 0.22 * s)
    elif role == "Manager":
        p.tube(rounded_rect(cx - 0.7 * s, cy - s, 1.4 * s, 2 * s, 0.2 * s), color, 0.2 * s)
        p.tube(f"M{f(cx - 0.35 * s)} {f(cy - 0.3 * s)} H{f(cx + 0.35 * s)} M{f(cx - 0.35 * s)} {f(cy + 0.3 * s)} H{f(cx + 0.35 * s)}",
               color, 0.14 * s, glow=0.4)
    elif role == "Assistant":
        p.tube(poly([(cx - 0.7 * s, cy - 0.7 * s), (cx - 0.5 * s, cy + 0.9 * s), (cx + 0.5 * s, cy + 0.9 * s),
                     (cx + 0.7 * s, cy - 0.7 * s)], True), color, 0.2 * s)
    else:
        p.shape(star(cx, cy, s, 0.42 * s), color).shape(star(cx, cy, 0.45 * s, 0.2 * s), WHITE)


def draw_staff_slot(key, m):
    """An empty staff slot of a role: the role's sign on a dashed card."""
    role = m.group(1)
    color = {"Coach": GREEN, "Manager": CYAN, "Assistant": GOLD, "Agent": VIOLET}[role]
    p = Picture(192, 192)
    d = rounded_rect(14, 14, 164, 164, 30)
    p.shape(d, NIGHT, 0.85)
    p.parts.append(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="5" stroke-dasharray="14 10"/>')
    staff_mark(p, role, 96, 96, 44, color)
    return p


def draw_coach_portrait(key, m):
    p = Picture(256, 256)
    p.shape(circle(128, 128, 118), p.linear([(0, GRAPE), (1, NIGHT)]))
    p.tube(circle(128, 128, 118), GREEN, 5, glow=0.8)
    person(p, 128, 150, 100, GREEN, False)
    # the cap's peak
    p.tube("M78 78 Q128 52 178 78 L206 84", GREEN, 7, glow=0.6)
    return p


# --- catalog items, currencies, rewards ----------------------------------------------------

def draw_item_icon(key, m):
    group, name = m.groups()
    if group == "Boosters":
        color = {"Combo": PINK, "Miss": CYAN, "Perfect": GOLD, "Score": GREEN}[name]
        p = badge(256, color)
        glass(p, bottle(128, 136, 72), color, 7, fill=NIGHT)
        p.text({"Combo": "x", "Miss": "+", "Perfect": "!", "Score": "+"}[name], 128, 158, 48, WHITE, glow=0.5)
        p.shape(star(180, 84, 22, 9), color)
        return p
    if group == "Chests":
        color = GOLD if name == "DancerChest" else CYAN
        p = badge(256, color)
        body, lid = chest(128, 140, 80)
        glass(p, body, color, 7, fill=NIGHT)
        glass(p, lid, color, 7, fill=GRAPE)
        p.shape(rounded_rect(116, 124, 24, 34, 6), color)
        if name == "DancerChest":
            p.shape(star(128, 196, 16, 7), WHITE)
        return p
    if group == "Bundles" and name.startswith("Gems"):
        # packs of gems: more of them as the pack grows
        p = badge(256, PINK)
        if name == "GemsChest":
            body, lid = chest(128, 160, 72)
            glass(p, body, GOLD, 6, fill=NIGHT)
            glass(p, lid, GOLD, 6, fill=GRAPE)
        places = {"GemsHandful": [(100, 140, 34), (156, 150, 30)],
                  "GemsPouch": [(128, 110, 38), (88, 160, 30), (168, 160, 30)],
                  "GemsChest": [(128, 78, 34), (84, 100, 26), (172, 100, 26)]}.get(name, [(128, 128, 44)])
        for x, y, size in places:
            currency_symbol(p, "HC", x, y, size)
        return p
    if group == "Bundles":
        return gift_icon(MAGENTA)
    if group == "Equipment":
        color = PINK if name.startswith("Disco") else CYAN
        p = badge(256, color)
        d = {"DiscoShoes": shoe(128, 140, 80), "DiscoSkirt": skirt(128, 128, 70), "StreetHair": hair(128, 128, 74),
             "StreetJacket": shirt(128, 128, 76)}[name]
        glass(p, d, color, 7, fill=NIGHT)
        if name.startswith("Disco"):
            p.shape(star(184, 82, 16, 6, 4), WHITE)
        return p
    if group == "Items":
        if name.startswith("Shard"):
            color = DANCE_COLORS[name[len("Shard"):]]
            p = badge(256, color)
            glass(p, shard(128, 128, 84), color, 7, fill=NIGHT)
            p.tube(poly([(128, 56), (120, 140), (100, 182)]), color, 3, glow=0.3, core=False)
            return p
        color = {"TrainDrink": GREEN, "AbilityTrainDrink": GOLD, "PersonnelTrainDrink": CYAN}[name]
        p = badge(256, color)
        glass(p, bottle(128, 136, 76), color, 7, fill=NIGHT)
        p.shape(rounded_rect(96, 150, 64, 40, 8), color, 0.7)
        return p
    raise KeyError(key)


def gift_icon(color):
    p = badge(256, color)
    glass(p, rounded_rect(62, 108, 132, 96, 10), color, 7, fill=NIGHT)
    glass(p, rounded_rect(52, 84, 152, 28, 8), color, 6, fill=GRAPE)
    p.tube("M128 84 V204", GOLD, 8, glow=0.6)
    p.tube("M128 84 Q96 44 84 70 Q82 86 128 84 Q174 86 172 70 Q160 44 128 84", GOLD, 6, glow=0.6)
    return p


def currency_symbol(p, code, cx, cy, s):
    """Each resource code's own sign, drawn without a card (these sit beside numbers)."""
    if code == "SC":      # coins
        glass(p, circle(cx, cy, s), GOLD, s * 0.12, fill="#5a3b00")
        p.shape(star(cx, cy, s * 0.5, s * 0.22), GOLD)
    elif code == "HC":    # gems
        glass(p, diamond(cx, cy, s), PINK, s * 0.1, fill="#4a0f44")
        p.tube(poly([(cx - s, cy - 0.35 * s), (cx + s, cy - 0.35 * s)]) + " " +
               poly([(cx - 0.5 * s, cy - 0.8 * s), (cx - 0.25 * s, cy - 0.35 * s), (cx, cy + s),
                     (cx + 0.25 * s, cy - 0.35 * s), (cx + 0.5 * s, cy - 0.8 * s)]), PINK, s * 0.05, glow=0.3)
    elif code in ("PE", "BE"):   # energy: the dance's and the battle's
        color = GOLD if code == "PE" else CYAN
        p.halo(bolt(cx, cy, s), color, s * 0.12, 0.8)
        p.shape(bolt(cx, cy, s), color).shape(bolt(cx, cy, s * 0.55), WHITE, 0.8)
    elif code == "TC":    # tickets
        d = rounded_rect(cx - s, cy - 0.6 * s, 2 * s, 1.2 * s, 0.2 * s)
        glass(p, d, ORANGE, s * 0.1, fill="#4a2000")
        p.parts.append(f'<path d="M{f(cx + 0.35 * s)} {f(cy - 0.55 * s)} V{f(cy + 0.55 * s)}" stroke="{ORANGE}" '
                       f'stroke-width="{f(s * 0.07)}" stroke-dasharray="{f(s * 0.14)} {f(s * 0.1)}"/>')
        p.shape(star(cx - 0.3 * s, cy, s * 0.35, s * 0.15), ORANGE)
    elif code == "AC":    # ability crystals
        glass(p, regular(cx, cy, s, 6, 90), GREEN, s * 0.1, fill="#0c3b1c")
        p.shape(star(cx, cy, s * 0.5, s * 0.2, 4), GREEN)
    elif code == "VC":    # vinyl
        glass(p, circle(cx, cy, s), VIOLET, s * 0.1, fill=NIGHT)
        for r in (0.7, 0.5):
            p.parts.append(f'<path d="{circle(cx, cy, s * r)}" fill="none" stroke="{VIOLET}" stroke-width="{f(s * 0.04)}" opacity="0.7"/>')
        p.shape(circle(cx, cy, s * 0.22), VIOLET).shape(circle(cx, cy, s * 0.06), NIGHT)
    elif code == "SO":    # soul: a heart in flames
        p.halo(heart(cx, cy, s * 0.85), RED, s * 0.12, 0.8)
        glass(p, heart(cx, cy, s * 0.85), RED, s * 0.1, fill="#4a0c16")
    elif code == "Exp":
        glass(p, star(cx, cy, s, s * 0.45), CYAN, s * 0.08, fill=NIGHT)
        p.text("XP", cx, cy + s * 0.08, s * 0.42, WHITE, glow=0.3)
    elif code == "Equipment":
        glass(p, shirt(cx, cy, s * 0.9), PINK, s * 0.08, fill=NIGHT)
    elif code == "TrainDrink":
        glass(p, bottle(cx, cy, s * 0.9), GREEN, s * 0.08, fill=NIGHT)
    elif code == "Shard":
        glass(p, shard(cx, cy, s), MAGENTA, s * 0.08, fill=NIGHT)
    elif code == "Item":
        glass(p, rounded_rect(cx - 0.8 * s, cy - 0.6 * s, 1.6 * s, 1.4 * s, 0.15 * s), CYAN, s * 0.08, fill=NIGHT)
        p.tube(f"M{f(cx - 0.8 * s)} {f(cy - 0.1 * s)} H{f(cx + 0.8 * s)} M{f(cx)} {f(cy - 0.6 * s)} V{f(cy + 0.8 * s)}", CYAN, s * 0.06, glow=0.3)
    elif code == "Buff":
        glass(p, arrow_up(cx, cy, s), GREEN, s * 0.08, fill=NIGHT)
    else:
        raise KeyError(code)


def draw_currency(key, m):
    p = Picture(128, 128)
    currency_symbol(p, m.group(1), 64, 64, 46)
    return p


def draw_bundle(key, m):
    return gift_icon(GOLD)


def draw_notify(key, m):
    """The system notification's small icon: white on clear, as notification areas want it."""
    p = Picture(96, 96)
    stem, a, b = note(48, 48, 34)
    p.parts.append(f'<path d="{stem}" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round"/>')
    p.shape(a, WHITE).shape(b, WHITE)
    return p


# --- chapters and quests -------------------------------------------------------------------

def draw_chapter(key, m):
    valley, number = m.group(1) is not None, m.group(2)
    color = [PINK, CYAN, GOLD][int(number) - 1]
    p = Picture(384, 256)
    p.shape(rounded_rect(8, 8, 368, 240, 32), p.linear([(0, GRAPE), (1, NIGHT)]))
    p.tube(rounded_rect(8, 8, 368, 240, 32), color, 5, glow=0.8)
    if valley:
        p.tube(poly([(30, 220), (120, 110), (170, 160), (240, 80), (354, 220)]), VIOLET, 6, glow=0.8)
    else:
        # the club's stage: a glitter ball and floor lights
        p.tube(circle(300, 80, 36), VIOLET, 5, glow=0.8)
        p.tube("M300 8 V44 M264 80 H336 M300 44 V116", VIOLET, 2, glow=0.3, core=False)
        for i in range(6):
            p.shape(rounded_rect(36 + i * 52, 204, 40, 12, 6), [PINK, CYAN, GOLD][i % 3], 0.8)
    p.text(number, 150, 128, 130, color, width=17)
    return p


QUEST_SIGNS = [  # the first match in the quest's name picks its sign
    ("Buy", "coin"), ("Multiplayer", "duo"), ("ScoreSMarks", "S"), ("LevelUp", "up"), ("Equip", "shirt"),
    ("Waterfall", "lanes"), ("FinishAll", "check"), ("Complete", "flag"), ("daily_all", "check"), ("daily", "clock"),
    ("levels", "flag"), ("level", "flag"),
]


def draw_quest(key, m):
    name = m.group(1) or m.group(2)
    sign = next(s for word, s in QUEST_SIGNS if word in name)
    daily = "Daily" in name or name.startswith("quest_daily")
    color = CYAN if daily else PINK
    p = badge(192, color)
    c = 96
    if sign == "coin":
        currency_symbol(p, "SC", c, c, 50)
    elif sign == "duo":
        person(p, c - 30, c + 8, 50, color, False)
        person(p, c + 30, c + 8, 50, VIOLET, True)
    elif sign == "S":
        glass(p, regular(c, c, 56, 6, 90), GOLD, 5, fill=NIGHT)
        p.text("S", c, c, 56, GOLD, width=8)
    elif sign == "up":
        glass(p, arrow_up(c, c, 56), GREEN, 6, fill=NIGHT)
    elif sign == "shirt":
        glass(p, shirt(c, c, 54), color, 6, fill=NIGHT)
    elif sign == "lanes":
        for x in (c - 36, c, c + 36):
            p.tube(f"M{x} 44 V148", color, 3, glow=0.5, core=False, opacity=0.6)
        glass(p, rounded_rect(c - 50, 66, 28, 28, 7), PINK, 4)
        glass(p, rounded_rect(c + 22, 104, 28, 28, 7), PINK, 4)
    elif sign == "check":
        p.tube(circle(c, c, 54), GOLD, 6)
        p.tube(poly([(c - 28, c + 2), (c - 6, c + 24), (c + 30, c - 22)]), GOLD, 9)
    elif sign == "clock":
        p.tube(circle(c, c, 54), color, 6)
        p.tube(poly([(c, c - 34), (c, c), (c + 26, c + 14)]), color, 7)
    else:  # flag
        p.tube(f"M{c - 40} 150 V40", color, 7)
        glass(p, poly([(c - 40, 44), (c + 44, 62), (c - 40, 96)], True), color, 6, fill=NIGHT)
    # the number in the quest's name, if any, as a small tag
    digits = re.findall(r"\d+", name)
    if digits and sign != "S":
        p.text(digits[-1], 192 - 16 - 12 * len(digits[-1]), 150, 24 if len(digits[-1]) < 3 else 18, WHITE, glow=0.5)
    return p


# --- wardrobe -----------------------------------------------------------------

def draw_wardrobe(key, m):
    name = m.group(1)
    p = badge(256, CYAN if name == "Neon_Sneakers" else PINK)
    if name == "Neon_Sneakers":
        glass(p, shoe(128, 140, 80), CYAN, 7, fill=NIGHT)
    else:
        glass(p, shirt(128, 128, 76), PINK, 7, fill=NIGHT)
        p.tube("M128 72 V190", PINK, 3, glow=0.3, core=False)
    return p


# --- family and difficulty pictures --------------------------------------------------------

def draw_family(key, m):
    family = m.group(1)
    p = Picture(256, 256)
    color = {"Bubble": PINK, "Waterfall": CYAN, "Reflect": VIOLET}[family]
    glass(p, circle(128, 128, 110), color, 6, fill=NIGHT)
    if family == "Bubble":
        glass(p, circle(100, 110, 36), PINK, 6)
        glass(p, circle(166, 160, 28), PINK, 5)
        p.tube(circle(100, 110, 56), PINK, 3, glow=0.6, core=False)
    else:
        lanes_sketch(p, family, color, 0.8)
    return p


def draw_difficulty(key, m):
    level = m.group(1)
    count, color = {"Easy": (1, GREEN), "Medium": (2, GOLD), "Hard": (3, RED)}[level]
    p = Picture(256, 128)
    glass(p, rounded_rect(8, 8, 240, 112, 56), color, 5, fill=NIGHT)
    for i in range(3):
        x = 128 + (i - 1) * 64
        if i < count:
            p.halo(star(x, 64, 28, 12), color, 3, 0.8)
            p.shape(star(x, 64, 26, 11), color)
        else:
            p.tube(star(x, 64, 24, 10), color, 2, glow=0.0, core=False, opacity=0.5)
    return p


# --- battle backdrops ---------------------------------------------------------------------

def draw_backdrop(key, m):
    """The club behind a battle, one per dance: dark enough that markers and words stay on top.
    Stored at half the screen's size; it is drawn stretched and has no fine detail to lose."""
    dance = m.group(1)
    color = DANCE_COLORS[dance]
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (0.55, "#1c0a33"), (1, "#0b0416")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, color, 0.18), (1, color, 0.0)], 0.5, 0.35, 0.6))
    # spotlights from the ceiling
    for x, tilt in ((160, 90), (480, 0), (800, -90)):
        p.shape(poly([(x - 14, 0), (x + 14, 0), (x + tilt + 120, h * 0.8), (x + tilt - 120, h * 0.8)], True),
                p.linear([(0, WHITE, 0.1), (1, WHITE, 0.0)]))
    # the dance floor: lines running to the horizon
    horizon = h * 0.62
    floor = []
    for i in range(-8, 9):
        floor.append(poly([(w / 2 + i * 14, horizon), (w / 2 + i * 150, h)]))
    for j in range(1, 6):
        y = horizon + (h - horizon) * (j / 6) ** 1.6
        floor.append(f"M0 {f(y)} H{w}")
    p.parts.append(f'<path d="{" ".join(floor)}" fill="none" stroke="{color}" stroke-width="1.5" opacity="0.35"/>')
    p.tube(f"M0 {f(horizon)} H{w}", MAGENTA, 2, glow=1.0, core=False, opacity=0.7)
    # an equaliser along the back wall, as on the title
    bars = []
    for i in range(40):
        x = 12 + i * 24
        top = horizon - 30 - 60 * abs(math.sin(i * 0.7)) * (0.5 + 0.5 * abs(math.cos(i * 0.23)))
        bars.append(f"M{f(x)} {f(horizon - 6)} V{f(top)}")
    p.parts.append(f'<path d="{" ".join(bars)}" fill="none" stroke="{color}" stroke-width="10" '
                   f'stroke-linecap="round" opacity="0.22"/>')
    return p


# --- the rules -----------------------------------------------------------------------------

RULES = [
    (r"Markers/Bubble/(Classic|Neon)/(\w+)", draw_bubble),
    (r"Markers/Bubble/Bridge", draw_bridge),
    (r"Markers/(Waterfall|Reflect)/(Classic|Neon)/(Tap|Hold|Swipe|Double)_([0-3])", draw_lane_marker),
    (r"Markers/(Waterfall|Reflect)/(Classic|Neon)/(icon|ability|abilitySwipe|x2)", draw_lane_extra),
    (r"Effects/Bubble/HoldProgress", draw_hold_progress),
    (r"Effects/(Classic|Sparkle)/(Bubble|Waterfall|Reflect)/(Tap|DoubleTap|Hold|HoldFinal|Swipe|SwipeFinal)_(Good|Great|Perfect)",
     draw_effect),
    (r"Slots/(Waterfall|Reflect)/(Classic|Neon)/(Slot|Link|Edge|TargetSlot|Highlight|Gfx)", draw_slot),
    (r"HUD/(.+)", draw_hud),
    (r"BreakAnnouncements/Break_([1-3])", draw_break),
    (r"Ratings/([CBAS])", draw_rating),
    (r"Digits/([0-9])", draw_digit),
    (r"UI/Tips/(Bubble|Waterfall|Reflect)_([12])", draw_tip),
    (r"UI/(Overlay|PopupPanel|Button|InputField|Loading/ProgressTrack|Loading/ProgressFill)", draw_ui),
    (r"Icons/Dancers/(\w+)", draw_dancer_icon),
    (r"Portraits/(\w+)", draw_portrait),
    (r"Icons/Staff/(\w+)", draw_staff_icon),
    (r"Icons/StaffSlots/(Coach|Manager|Assistant|Agent)", draw_staff_slot),
    (r"Tutorial/Portrait_Coach", draw_coach_portrait),
    (r"Icons/(Boosters|Chests|Bundles|Equipment|Items)/(\w+)", draw_item_icon),
    (r"(SC|HC|TC|AC|VC|PE|BE|SO|Exp|Equipment|TrainDrink|Shard|Item|Buff)", draw_currency),
    (r"Bundle_\d+", draw_bundle),
    (r"notify_icon_small", draw_notify),
    (r"(DV_)?Chapter_([1-3])_Icon", draw_chapter),
    (r"Quest_(\w+)_Icon|(quest_\w+)", draw_quest),
    (r"Wardrobe/(\w+)", draw_wardrobe),
    (r"QTE/(Bubble|Waterfall|Reflect)", draw_family),
    (r"Difficulty/(Easy|Medium|Hard)", draw_difficulty),
    (r"Backgrounds/(HipHop|Latino|RockNRoll)", draw_backdrop),
]


def screen_rules():
    """The drawings of each screen area: art/screens/<area>.py, each with its own RULES list."""
    import glob
    import importlib.util
    import os
    rules = []
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screens")
    for path in sorted(glob.glob(os.path.join(folder, "*.py"))):
        spec = importlib.util.spec_from_file_location("screens_" + os.path.basename(path)[:-3], path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        rules.extend(module.RULES)
    return rules


_SCREEN_RULES = None


def drawer_for(key):
    global _SCREEN_RULES
    if _SCREEN_RULES is None:
        _SCREEN_RULES = screen_rules()
    for pattern, draw in _SCREEN_RULES + RULES:
        m = re.fullmatch(pattern, key)
        if m:
            return draw, m
    return None, None
