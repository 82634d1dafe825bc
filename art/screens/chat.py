"""The chat panel, its emoji, and the friends and invites dialog."""
from neon import (CYAN, GOLD, GRAPE, GREEN, NIGHT, PINK, PLUM, RED, VIOLET, WHITE, Picture, arc, circle, poly,
                  rounded_rect)


def draw_chat(key, m):
    part = m.group(1)
    if part == "Bar":
        # the collapse bar: dark glass with a pink rim, sliced; low, so its corners are never
        # squeezed on a small screen
        p = Picture(320, 52)
        d = rounded_rect(4, 4, 312, 44, 20)
        p.shape(d, p.linear([(0, PLUM), (1, NIGHT)]), 0.95)
        p.tube(d, PINK, 3, glow=0.6)
        return p
    if part == "Body":
        # the body's own shape (640 x 470), so its rim and corners stand as drawn
        p = Picture(640, 470)
        d = rounded_rect(4, 4, 632, 462, 26)
        p.shape(d, NIGHT, 0.96)
        p.tube(d, VIOLET, 3, glow=0.4)
        return p
    if part == "Arrow":
        # points up: the body opens above the bar
        p = Picture(48, 48)
        p.tube(poly([(10, 32), (24, 16), (38, 32)]), CYAN, 5, glow=0.8)
        return p
    if part == "Back":
        # back to the channel: a curved arrow
        p = Picture(72, 64)
        p.tube(poly(arc(38, 34, 18, 160, 450)), CYAN, 5, glow=0.7)
        p.tube(poly([(14, 22), (20, 36), (32, 28)]), CYAN, 5, glow=0.7)
        return p
    if part == "Send":
        p = Picture(84, 76)
        d = rounded_rect(4, 4, 76, 68, 22)
        p.shape(d, GRAPE, 0.95)
        p.tube(d, PINK, 3, glow=0.5)
        p.tube(poly([(26, 22), (60, 38), (26, 54), (32, 38)], closed=True), WHITE, 4, glow=0.6)
        return p
    if part == "Input":
        # sliced; low, like the bar
        p = Picture(320, 48)
        d = rounded_rect(4, 4, 312, 40, 16)
        p.shape(d, PLUM, 0.9)
        p.tube(d, GRAPE, 3, glow=0.3)
        return p
    raise KeyError(key)


def draw_emoji(key, m):
    index = int(m.group(1))
    p = Picture(64, 64)
    face = circle(32, 32, 26)
    p.shape(face, GOLD, 0.95)
    p.tube(face, GOLD, 2, glow=0.5, core=False)
    eye_left = circle(23, 26, 3.5)
    eye_right = circle(41, 26, 3.5)
    if index == 2:
        # a wink: the right eye closed
        p.shape(eye_left, NIGHT)
        p.tube(poly([(36, 26), (46, 26)]), NIGHT, 3, glow=0.0)
    else:
        p.shape(eye_left, NIGHT)
        p.shape(eye_right, NIGHT)
    if index == 0 or index == 2:
        p.tube(poly(arc(32, 32, 14, 200, 340)), NIGHT, 3.5, glow=0.0)
    elif index == 1:
        p.shape("M17 36 L47 36 C47 50 17 50 17 36 Z", NIGHT)
    else:
        p.tube(poly(arc(32, 54, 12, 30, 150)), NIGHT, 3.5, glow=0.0)
    return p


def draw_friends(key, m):
    part = m.group(1)
    if part == "Row":
        p = Picture(320, 120)
        d = rounded_rect(4, 4, 312, 112, 24)
        p.shape(d, p.linear([(0, GRAPE), (1, PLUM)]), 0.95)
        p.tube(d, VIOLET, 3, glow=0.4)
        return p
    if part == "Avatar":
        p = Picture(96, 96)
        ring = circle(48, 48, 42)
        p.shape(ring, NIGHT, 0.95)
        p.tube(ring, CYAN, 3, glow=0.6)
        p.shape(circle(48, 38, 14), VIOLET)
        p.shape("M22 78 C24 58 72 58 74 78 Z", VIOLET)
        return p
    if part in ("Accept", "Reject", "Invite", "Remove"):
        colour = {"Accept": GREEN, "Reject": RED, "Invite": GOLD, "Remove": PINK}[part]
        p = Picture(96, 96)
        ring = circle(48, 48, 40)
        p.shape(ring, NIGHT, 0.95)
        p.tube(ring, colour, 4, glow=0.7)
        if part == "Accept":
            p.tube(poly([(30, 50), (44, 63), (67, 35)]), colour, 7, glow=0.8)
        elif part == "Reject":
            p.tube(poly([(33, 33), (63, 63)]), colour, 7, glow=0.8)
            p.tube(poly([(63, 33), (33, 63)]), colour, 7, glow=0.8)
        elif part == "Invite":
            # an envelope
            p.tube(poly([(28, 34), (68, 34), (68, 62), (28, 62)], closed=True), colour, 5, glow=0.7)
            p.tube(poly([(28, 34), (48, 50), (68, 34)]), colour, 5, glow=0.7)
        else:
            p.tube(poly([(30, 48), (66, 48)]), colour, 7, glow=0.8)
        return p
    if part == "Tab":
        p = Picture(270, 84)
        d = rounded_rect(4, 4, 262, 76, 28)
        p.shape(d, PLUM, 0.95)
        p.tube(d, GRAPE, 3, glow=0.3)
        return p
    if part == "TabOn":
        p = Picture(270, 84)
        p.tube(rounded_rect(4, 4, 262, 76, 28), PINK, 5, glow=1.1)
        return p
    if part == "Loading":
        p = Picture(96, 96)
        p.tube(poly(arc(48, 48, 34, 0, 270)), CYAN, 7, glow=0.9)
        return p
    raise KeyError(key)


RULES = [
    (r"UI/Chat/(Bar|Body|Arrow|Back|Send|Input)", draw_chat),
    (r"UI/Chat/Emoji(\d)", draw_emoji),
    (r"UI/Friends/(Row|Avatar|Accept|Reject|Invite|Remove|Tab|TabOn|Loading)", draw_friends),
]
