"""The online rooms: the room selection with its category cards, the lobby's stage with the member
slots and cards, and the pickers' pieces, in the club's neon on dark purple."""
from neon import (CYAN, GOLD, GRAPE, GREEN, MAGENTA, NIGHT, PINK, PLUM, RED, SILVER, VIOLET, WHITE, Picture, circle, f,
                  poly, rounded_rect, star)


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


def draw_room_card(key, m):
    return glass_card(400, 520, VIOLET, 40)


def draw_room_card_highlight(key, m):
    return frame(400, 520, GOLD, 40, 8)


def draw_room_picture(key, m):
    # a small stage: curtains, a floor and two spotlights crossing
    w, h = 300, 260
    p = Picture(w, h)
    p.shape(rounded_rect(10, 10, w - 20, h - 20, 24), NIGHT, 0.9)
    p.shape(poly([(40, 20), (130, 200), (90, 200)], True), p.linear([(0, WHITE, 0.3), (1, WHITE, 0.02)]))
    p.shape(poly([(260, 20), (170, 200), (210, 200)], True), p.linear([(0, WHITE, 0.3), (1, WHITE, 0.02)]))
    p.tube(f"M30 {h - 50} H{w - 30}", CYAN, 4, glow=0.9)
    for i in range(5):
        p.tube(f"M{20 + i * 8} 20 Q{40 + i * 8} 120 {20 + i * 10} {h - 60}", MAGENTA, 2.5, glow=0.5, opacity=0.8)
        p.tube(f"M{w - 20 - i * 8} 20 Q{w - 40 - i * 8} 120 {w - 20 - i * 10} {h - 60}", MAGENTA, 2.5, glow=0.5,
               opacity=0.8)
    p.shape(star(150, 110, 34, 14), GOLD, 0.9)
    p.tube(star(150, 110, 34, 14), GOLD, 3, glow=0.8)
    return p


def background(top, glow_color):
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, top), (0.65, "#1a0830"), (1, "#07020f")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, glow_color, 0.22), (1, glow_color, 0.0)], 0.5, 0.35, 0.65))
    # a dance floor in perspective
    horizon = 360
    for k in range(-8, 9):
        p.tube(f"M{f(w / 2 + k * 30)} {horizon} L{f(w / 2 + k * 150)} {h}", VIOLET, 1.5, glow=0.4, opacity=0.5)
    for row in range(6):
        y = horizon + (h - horizon) * (row / 6.0) ** 1.6
        p.tube(f"M0 {f(y)} H{w}", VIOLET, 1.2, glow=0.3, opacity=0.45)
    for sx, sy, c in ((80, 60, PINK), (240, 110, CYAN), (520, 50, GOLD), (720, 90, PINK), (890, 40, CYAN)):
        p.shape(circle(sx, sy, 3), c, 0.8)
    return p


def draw_rooms_background(key, m):
    return background("#140626", MAGENTA)


def draw_lobby_background(key, m):
    p = background("#0a0a2a", CYAN)
    # a row of stage lights over the slots
    for i in range(6):
        x = 110 + i * 150
        p.shape(circle(x, 30, 14), GOLD, 0.9)
        p.shape(poly([(x - 10, 36), (x + 10, 36), (x + 60, 330), (x - 60, 330)], True),
                p.linear([(0, GOLD, 0.16), (1, GOLD, 0.0)]))
    return p


def draw_slot_floor(key, m):
    w, h = 340, 90
    p = Picture(w, h)
    d = f"M20 {h / 2} A{w / 2 - 20} {h / 2 - 12} 0 1 0 {w - 20} {h / 2} A{w / 2 - 20} {h / 2 - 12} 0 1 0 20 {h / 2} Z"
    p.shape(d, p.radial([(0, VIOLET, 0.55), (1, VIOLET, 0.05)]))
    p.tube(d, CYAN, 3, glow=0.9)
    return p


def draw_preview_card(key, m):
    return glass_card(380, 130, PINK, 26, 4)


def draw_team_panel(key, m):
    return glass_card(720, 300, CYAN, 34, 4)


def draw_song_list_frame(key, m):
    p = Picture(560, 690)
    d = rounded_rect(12, 12, 536, 666, 30)
    p.shape(d, NIGHT, 0.7)
    p.tube(d, VIOLET, 5, glow=0.9)
    return p


def draw_toggle(key, m):
    return glass_card(400, 110, VIOLET, 30, 4)


def draw_toggle_on(key, m):
    return frame(400, 110, CYAN, 30, 6)


def draw_ban_mark(key, m):
    p = Picture(56, 56)
    p.shape(circle(28, 28, 24), NIGHT, 0.9)
    p.tube(circle(28, 28, 22), RED, 4, glow=0.9)
    p.tube("M14 42 L42 14", RED, 5, glow=0.9)
    return p


def draw_avatar(key, m):
    p = Picture(100, 100)
    p.shape(circle(50, 50, 46), GRAPE, 0.95)
    p.tube(circle(50, 50, 44), PINK, 4, glow=0.8)
    p.shape(circle(50, 38, 16), SILVER)
    p.shape("M22 82 Q50 48 78 82 Z", SILVER)
    return p


def draw_cup(key, m):
    p = Picture(80, 80)
    p.tube("M20 14 H60 V30 A20 20 0 0 1 20 30 Z", GOLD, 5, glow=0.9)
    p.tube("M20 20 H10 A10 12 0 0 0 24 42", GOLD, 4, glow=0.7)
    p.tube("M60 20 H70 A10 12 0 0 1 56 42", GOLD, 4, glow=0.7)
    p.tube("M40 50 V62 M26 68 H54", GOLD, 5, glow=0.9)
    return p


def draw_friends(key, m):
    p = Picture(80, 80)
    for cx, c in ((28, CYAN), (52, PINK)):
        p.tube(circle(cx, 28, 10), c, 4, glow=0.8)
        p.tube(f"M{cx - 18} 66 Q{cx} 36 {cx + 18} 66", c, 4, glow=0.8)
    return p


def draw_sticker_button(key, m):
    p = Picture(52, 52)
    p.tube(circle(26, 26, 20), GOLD, 4, glow=0.8)
    p.shape(circle(19, 21, 3), GOLD)
    p.shape(circle(33, 21, 3), GOLD)
    p.tube("M16 31 Q26 40 36 31", GOLD, 3.5, glow=0.8)
    return p


def draw_spinner(key, m):
    p = Picture(64, 64)
    p.tube(circle(32, 32, 24), VIOLET, 3, glow=0.4, opacity=0.5)
    p.tube("M32 8 A24 24 0 0 1 56 32", CYAN, 5, glow=1.0)
    return p


def draw_name_plate(key, m):
    # a member's name over its pair of dancers: dark glass with a violet rim, drawn at its own size
    p = Picture(340, 64)
    d = rounded_rect(4, 4, 332, 56, 28)
    p.shape(d, p.linear([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(d, VIOLET, 3, glow=0.8)
    return p


def draw_ready_mark(key, m):
    # a member who is ready: a green pill under its floor, drawn at its own size
    p = Picture(200, 52)
    d = rounded_rect(4, 4, 192, 44, 22)
    p.shape(d, p.linear([(0, "#0f3a22"), (1, NIGHT)]), 0.95)
    p.tube(d, GREEN, 3, glow=0.8)
    return p


def draw_ready_check(key, m):
    p = Picture(48, 48)
    p.tube(poly([(11, 25), (20, 34), (37, 14)]), GREEN, 6, glow=0.9)
    return p


RULES = [
    (r"Multiplayer/RoomCard", draw_room_card),
    (r"Multiplayer/RoomCardHighlight", draw_room_card_highlight),
    (r"Multiplayer/RoomPicture", draw_room_picture),
    (r"Multiplayer/RoomsBackground", draw_rooms_background),
    (r"Multiplayer/LobbyBackground", draw_lobby_background),
    (r"Multiplayer/SlotFloor", draw_slot_floor),
    (r"Multiplayer/PreviewCard", draw_preview_card),
    (r"Multiplayer/TeamPanel", draw_team_panel),
    (r"Multiplayer/SongListFrame", draw_song_list_frame),
    (r"Multiplayer/Toggle", draw_toggle),
    (r"Multiplayer/ToggleOn", draw_toggle_on),
    (r"Multiplayer/BanMark", draw_ban_mark),
    (r"Multiplayer/Avatar", draw_avatar),
    (r"Multiplayer/Cup", draw_cup),
    (r"Multiplayer/Friends", draw_friends),
    (r"Multiplayer/StickerButton", draw_sticker_button),
    (r"Multiplayer/Spinner", draw_spinner),
    (r"Multiplayer/NamePlate", draw_name_plate),
    (r"Multiplayer/ReadyMark", draw_ready_mark),
    (r"Multiplayer/ReadyCheck", draw_ready_check),
]
