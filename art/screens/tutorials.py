"""The tutorials: the overlay's pointer and portrait frame, the event tutorial's window, its
demonstration frame, the task badge and the finger that acts out each gesture."""
from neon import CYAN, GOLD, GRAPE, NIGHT, PINK, PLUM, VIOLET, WHITE, Picture, circle, poly, rounded_rect


def draw_pointer():
    # an arrow pointing up-left at its target from below right, so its corner is the tip
    p = Picture(120, 120)
    d = poly([(8, 8), (92, 40), (62, 54), (108, 100), (98, 110), (52, 64), (40, 94)], closed=True)
    p.shape(d, p.linear([(0, GOLD), (1, PINK)]), 0.98)
    p.tube(d, WHITE, 4, glow=1.0)
    return p


def draw_portrait_frame():
    p = Picture(200, 200)
    p.shape(circle(100, 100, 90), p.radial([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(circle(100, 100, 90), CYAN, 6, glow=1.0)
    return p


def draw_finger():
    # a fingertip seen from above, its tip at the top-left corner of the picture
    p = Picture(110, 150)
    d = ("M14 10 C14 2 34 2 34 10 L34 62 C40 54 56 56 58 66 C64 58 80 60 82 72 C88 66 102 70 102 82 "
         "L102 112 C102 134 88 146 66 146 L46 146 C30 146 20 138 14 124 Z")
    p.shape(d, p.linear([(0, WHITE), (1, VIOLET)]), 0.96)
    p.tube(d, PINK, 4, glow=0.9)
    return p


# The window and the frame are drawn over large areas as sliced pictures: both are taller and
# wider than two slice corners, so their middles are filled too.
def draw_window():
    p = Picture(600, 480)
    d = rounded_rect(8, 8, 584, 464, 38)
    p.shape(d, p.linear([(0, GRAPE), (1, NIGHT)]), 0.96)
    p.tube(d, PINK, 6, glow=1.0)
    return p


def draw_demo_frame():
    p = Picture(480, 360)
    d = rounded_rect(6, 6, 468, 348, 24)
    p.shape(d, NIGHT, 0.9)
    p.tube(d, CYAN, 4, glow=0.8)
    return p


def draw_task_badge():
    p = Picture(220, 90)
    d = rounded_rect(6, 6, 208, 78, 39)
    p.shape(d, p.linear([(0, PLUM), (1, NIGHT)]), 0.95)
    p.tube(d, GOLD, 4, glow=0.9)
    return p


RULES = [
    (r"Tutorial/Pointer$", lambda key, m: draw_pointer()),
    (r"Tutorial/PortraitFrame$", lambda key, m: draw_portrait_frame()),
    (r"Tutorial/Finger$", lambda key, m: draw_finger()),
    (r"Tutorial/EventWindow$", lambda key, m: draw_window()),
    (r"Tutorial/DemoFrame$", lambda key, m: draw_demo_frame()),
    (r"Tutorial/TaskBadge$", lambda key, m: draw_task_badge()),
]
