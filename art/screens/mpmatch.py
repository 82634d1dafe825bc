"""The online match's own screens: the ranking after a match, the leaderboard and the prize
table, in the club's neon on dark purple."""

from neon import CYAN, GOLD, GRAPE, MAGENTA, NIGHT, PINK, PLUM, SILVER, VIOLET, WHITE, Picture, circle, f, rounded_rect, star


def glass_row(w, h, rim, radius, rim_width=4, fill=PLUM):
    p = Picture(w, h)
    m = rim_width * 2
    d = rounded_rect(m, m, w - 2 * m, h - 2 * m, radius)
    p.shape(d, p.linear([(0, fill), (1, NIGHT)]), 0.92)
    p.tube(d, rim, rim_width, glow=0.7)
    return p


def draw_ranking_background(key, m):
    w, h = 960, 540
    p = Picture(w, h)
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.linear([(0, "#0b0416"), (0.55, "#22093d"), (1, "#0b0416")]))
    p.shape(f"M0 0 H{w} V{h} H0 Z", p.radial([(0, VIOLET, 0.25), (1, VIOLET, 0.0)], 0.5, 0.35, 0.7))
    # the podium's spotlights from the top
    for x, color in ((180, CYAN), (480, GOLD), (780, PINK)):
        p.shape(f"M{x - 30} 0 L{x + 30} 0 L{x + 140} {h} L{x - 140} {h} Z", color, 0.06)
    for sx, sy in ((70, 60), (300, 120), (640, 50), (880, 130), (420, 30)):
        p.shape(star(sx, sy, 5, 2), WHITE, 0.55)
    return p


def draw_ranking_row(key, m):
    return glass_row(1060, 112, MAGENTA, 26)


def draw_ranking_avatar(key, m):
    p = Picture(120, 120)
    p.shape(circle(60, 60, 56), GRAPE, 0.95)
    p.tube(circle(60, 60, 54), CYAN, 4, glow=0.8)
    p.shape(circle(60, 46, 18), SILVER, 0.9)
    p.shape("M26 100 Q60 58 94 100 Z", SILVER, 0.9)
    return p


def draw_details_toggle(key, m):
    p = Picture(80, 80)
    d = rounded_rect(8, 8, 64, 64, 14)
    p.shape(d, NIGHT, 0.95)
    p.tube(d, VIOLET, 4, glow=0.6)
    return p


def draw_details_toggle_on(key, m):
    p = Picture(80, 80)
    p.tube("M20 42 L35 57 L62 24", GOLD, 8, glow=1.0)
    return p


def draw_leaderboard_panel(key, m):
    return glass_row(1300, 940, VIOLET, 48, 6, GRAPE)


def draw_leaderboard_row(key, m):
    return glass_row(1180, 110, CYAN, 24)


def draw_leaderboard_name(key, m):
    return glass_row(320, 80, PINK, 20, 3, NIGHT)


def draw_prize_row(key, m):
    return glass_row(1180, 150, VIOLET, 26)


def draw_prize_row_marked(key, m):
    p = Picture(1180, 150)
    p.tube(rounded_rect(10, 10, 1160, 130, 26), GOLD, 7, glow=1.3)
    return p


def draw_score_row(key, m):
    return glass_row(460, 64, VIOLET, 18, 3, NIGHT)


RULES = [
    (r"HUD/ScoreRow", draw_score_row),
    (r"MultiplayerMatch/RankingBackground", draw_ranking_background),
    (r"MultiplayerMatch/RankingRow", draw_ranking_row),
    (r"MultiplayerMatch/RankingAvatar", draw_ranking_avatar),
    (r"MultiplayerMatch/DetailsToggle", draw_details_toggle),
    (r"MultiplayerMatch/DetailsToggleOn", draw_details_toggle_on),
    (r"MultiplayerMatch/LeaderboardPanel", draw_leaderboard_panel),
    (r"MultiplayerMatch/LeaderboardRow", draw_leaderboard_row),
    (r"MultiplayerMatch/LeaderboardName", draw_leaderboard_name),
    (r"MultiplayerMatch/PrizeRow", draw_prize_row),
    (r"MultiplayerMatch/PrizeRowMarked", draw_prize_row_marked),
]
