"""The menus of a new player's first minutes: character creation, the main menu, the top bar,
the quests window and the settings dialog."""
import math

import pictures
from neon import (CYAN, GOLD, GRAPE, GREEN, MAGENTA, NIGHT, ORANGE, PINK, PLUM, VIOLET, WHITE, Picture, circle, f,
                  poly, rounded_rect, star)


def panel(w, h, rim, radius, fill_top=GRAPE, fill_bottom=NIGHT, opacity=0.95, rim_width=5):
    p = Picture(w, h)
    d = rounded_rect(8, 8, w - 16, h - 16, radius)
    p.shape(d, p.linear([(0, fill_top), (1, fill_bottom)]), opacity)
    p.tube(d, rim, rim_width, glow=0.8)
    return p


def draw_frame(key, m):
    part = m.group(1)
    if part == "TopBar":
        # drawn sliced across the screen: a dark strip with a pink line along its foot
        p = Picture(240, 150)
        p.shape("M0 0 H240 V150 H0 Z", p.linear([(0, NIGHT, 0.96), (1, PLUM, 0.9)]))
        p.tube("M0 144 H240", PINK, 4, glow=1.0)
        return p
    if part == "AvatarFrame":
        p = Picture(120, 120)
        p.shape(circle(60, 60, 52), p.radial([(0, GRAPE), (1, NIGHT)]), 0.95)
        p.tube(circle(60, 60, 52), CYAN, 5)
        return p
    if part == "AvatarPlaceholder":
        p = Picture(96, 96)
        pictures.person(p, 48, 52, 60, VIOLET, True)
        return p
    if part == "ModeTile":
        return panel(300, 200, PINK, 34)
    if part == "LockVeil":
        # dims what it covers; sliced
        p = Picture(120, 120)
        p.shape(rounded_rect(6, 6, 108, 108, 28), NIGHT, 0.72)
        return p
    if part == "Lock":
        p = Picture(96, 96)
        p.tube("M30 44 V32 A18 18 0 0 1 66 32 V44", GOLD, 7)
        p.shape(rounded_rect(20, 44, 56, 42, 10), NIGHT, 0.95)
        p.tube(rounded_rect(20, 44, 56, 42, 10), GOLD, 6)
        p.shape(circle(48, 63, 6), GOLD)
        return p
    if part == "Badge":
        p = Picture(56, 56)
        p.shape(circle(28, 28, 24), PINK)
        p.tube(circle(28, 28, 24), WHITE, 3, glow=0.6)
        return p
    if part == "Tab":
        return panel(200, 100, VIOLET, 30, PLUM, NIGHT, 0.9, 4)
    if part == "TabSelected":
        return panel(200, 100, PINK, 30, MAGENTA, GRAPE, 0.95, 6)
    if part == "ButtonGlow":
        p = Picture(360, 110)
        p.tube(rounded_rect(10, 10, 340, 90, 45), GOLD, 4, glow=1.2, core=False, opacity=0.8)
        return p
    raise KeyError(key)


def draw_mode(key, m):
    mode = m.group(1)
    p = Picture(200, 200)
    c = 100
    if mode == "Story":
        p.tube(rounded_rect(40, 50, 120, 110, 10), PINK, 7)
        p.tube("M100 50 V160", PINK, 5)
        star_d = star(c, 105, 26, 11)
        p.shape(star_d, GOLD)
    elif mode == "DanceValley":
        p.tube(poly([(20, 160), (75, 70), (110, 120), (140, 85), (180, 160)]), ORANGE, 7)
        p.tube(circle(150, 50, 16), GOLD, 5)
    elif mode == "Multiplayer":
        pictures.person(p, 70, 110, 80, CYAN, False)
        pictures.person(p, 130, 110, 80, PINK, True)
    elif mode == "Characters":
        pictures.person(p, c, 110, 110, VIOLET, True)
    elif mode == "Market":
        p.tube(poly([(36, 70), (164, 70), (150, 160), (50, 160)], True), GREEN, 7)
        p.tube("M70 70 V54 A30 30 0 0 1 130 54 V70", GREEN, 6)
    else:  # the dance library: a note over stars
        p.tube("M80 150 V50 L140 40 V130", CYAN, 7)
        p.shape(circle(68, 150, 16), CYAN)
        p.shape(circle(128, 132, 16), CYAN)
    return p


def draw_icon(key, m):
    name = m.group(1)
    p = Picture(64, 64)
    if name == "Quests":
        p.tube(rounded_rect(14, 8, 36, 48, 6), GOLD, 4)
        p.tube(poly([(22, 32), (30, 40), (44, 22)]), GOLD, 5)
    elif name == "DailyRewards":
        p.tube(rounded_rect(10, 24, 44, 32, 5), PINK, 4)
        p.tube("M32 24 V56 M10 32 H54", PINK, 4)
        p.tube("M32 24 C22 8 12 18 32 24 C52 18 42 8 32 24", PINK, 3)
    elif name == "Friends":
        pictures.person(p, 24, 36, 34, CYAN, False)
        pictures.person(p, 42, 36, 34, PINK, True)
    elif name == "ChangeName":
        p.tube(poly([(14, 50), (16, 40), (44, 12), (52, 20), (24, 48)], True), VIOLET, 4)
        p.tube("M12 56 H52", VIOLET, 3)
    else:  # settings: a cog
        teeth = []
        for i in range(8):
            a = i * math.pi / 4
            teeth.append((32 + 24 * math.cos(a), 32 + 24 * math.sin(a)))
        for x, y in teeth:
            p.tube(f"M32 32 L{f(x)} {f(y)}", CYAN, 6, glow=0.6)
        p.shape(circle(32, 32, 16), NIGHT)
        p.tube(circle(32, 32, 16), CYAN, 5)
    return p


def draw_scene(key, m):
    part = m.group(1)
    if part == "MainMenu/City":
        # the city at night behind the menu: towers with lit windows under a purple sky
        w, h = 960, 540
        p = Picture(w, h)
        p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (0.6, "#251046"), (1, "#0b0416")]))
        p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, MAGENTA, 0.22), (1, MAGENTA, 0.0)], 0.5, 0.75, 0.6))
        x = 0
        i = 0
        while x < w:
            bw = 50 + (i * 37) % 60
            bh = 140 + (i * 73) % 220
            top = h - bh
            p.shape(f"M{x} {top} H{x + bw} V{h} H{x} Z", "#150826", 0.96)
            p.tube(f"M{x} {top} H{x + bw}", [PINK, CYAN, VIOLET][i % 3], 2, glow=0.8, core=False, opacity=0.8)
            for wy in range(top + 16, h - 10, 26):
                for wx in range(x + 10, x + bw - 10, 18):
                    if (wx * 7 + wy * 3 + i) % 5 == 0:
                        p.shape(rounded_rect(wx, wy, 8, 10, 2), GOLD, 0.5)
            x += bw + 6
            i += 1
        return p
    if part == "Creation/Stage":
        # the empty club where the dancers stand, lit from above
        return pictures.draw_backdrop("Backgrounds/HipHop", pictures.re.match(r"Backgrounds/(HipHop)", "Backgrounds/HipHop"))
    if part == "Creation/Platform":
        p = Picture(1100, 200)
        p.shape("M20 100 A530 80 0 1 0 1080 100 A530 80 0 1 0 20 100 Z", p.linear([(0, GRAPE), (1, NIGHT)]), 0.95)
        p.tube("M20 100 A530 80 0 1 0 1080 100 A530 80 0 1 0 20 100 Z", CYAN, 6)
        p.tube("M120 100 A430 56 0 1 0 980 100 A430 56 0 1 0 120 100 Z", PINK, 3, glow=0.6, opacity=0.7)
        return p
    if part == "Creation/Spotlight":
        p = Picture(260, 420)
        p.shape(poly([(110, 0), (150, 0), (250, 400), (10, 400)], True), p.linear([(0, WHITE, 0.28), (1, WHITE, 0.04)]))
        p.shape("M10 400 A120 18 0 1 0 250 400 A120 18 0 1 0 10 400 Z", WHITE, 0.18)
        return p
    if part == "Quests/Background":
        w, h = 960, 540
        p = Picture(w, h)
        p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (1, "#1c0a33")]))
        p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, GOLD, 0.10), (1, GOLD, 0.0)], 0.5, 0.4, 0.6))
        return p
    if part == "Quests/Done":
        p = Picture(300, 190)
        p.tube(rounded_rect(8, 8, 284, 174, 30), GOLD, 5, glow=1.0)
        return p
    if part == "Quests/Locked":
        p = pictures.badge(140, VIOLET)
        p.tube(circle(70, 70, 30), VIOLET, 5, glow=0.5)
        p.text("?", 70, 70, 36, VIOLET)
        return p
    raise KeyError(key)


def draw_sex(key, m):
    sex = m.group(1)
    p = Picture(56, 56)
    color = CYAN if sex == "Male" else PINK
    p.shape(circle(28, 28, 26), NIGHT, 0.9)
    if sex == "Male":
        p.tube(circle(24, 32, 11), color, 4)
        p.tube("M32 24 L44 12 M36 12 H44 V20", color, 4)
    else:
        p.tube(circle(28, 22, 11), color, 4)
        p.tube("M28 33 V48 M21 41 H35", color, 4)
    return p


def draw_switch(key, m):
    part = m.group(1)
    if part == "Body":
        # tinted by the switch (its on and off colours): white
        p = Picture(180, 80)
        p.shape(rounded_rect(4, 4, 172, 72, 36), WHITE)
        return p
    p = Picture(80, 80)
    p.shape(circle(40, 40, 32), WHITE)
    p.tube(circle(40, 40, 32), NIGHT, 4, glow=0.0)
    return p


RULES = [
    (r"Menus/(TopBar|AvatarFrame|AvatarPlaceholder|ModeTile|LockVeil|Lock|Badge|Tab|TabSelected|ButtonGlow)$", draw_frame),
    (r"Menus/Modes/(\w+)", draw_mode),
    (r"Menus/Icons/(\w+)", draw_icon),
    (r"Menus/(MainMenu/City|Creation/Stage|Creation/Platform|Creation/Spotlight|Quests/Background|Quests/Done|Quests/Locked)", draw_scene),
    (r"Menus/Sex/(Male|Female)", draw_sex),
    (r"Menus/Switch/(Body|Knob)", draw_switch),
]
