"""The Waterfall and Reflect markers' own parts and the slot rows' extra pieces."""
from neon import CYAN, GOLD, NIGHT, VIOLET, WHITE, Picture, circle, poly, star


def draw_link(key, m):
    """The bar between two Waterfall markers spawned together; stretched along its length."""
    p = Picture(128, 20)
    p.shape("M0 5 H128 V15 H0 Z", CYAN, 0.4)
    p.tube("M0 10 H128", CYAN, 4, glow=0.8)
    return p


def draw_bridge(key, m):
    """The bridge between a Double's two icons; stretched along its length."""
    color = CYAN if m.group(1) == "Waterfall" else VIOLET
    p = Picture(128, 24)
    p.shape("M0 6 H128 V18 H0 Z", color, 0.5)
    p.tube("M0 12 H128", color, 5, glow=0.8)
    return p


def draw_trail(key, m):
    """Waterfall: the glow at the far end of a hold's trail. Reflect: the trail graphic, stretched
    from the start of the trail down to the icon (sliced, so straight rails)."""
    if m.group(1) == "Waterfall":
        p = Picture(64, 64)
        p.shape(circle(32, 32, 30), p.radial([(0, WHITE, 0.9), (0.5, GOLD, 0.5), (1, GOLD, 0.0)]))
        return p
    p = Picture(56, 128)
    p.shape("M8 0 H48 V128 H8 Z", p.linear([(0, GOLD, 0.0), (1, GOLD, 0.55)]))
    p.tube("M28 0 V128", WHITE, 4, glow=0.8, opacity=0.8)
    return p


def draw_trail_highlight(key, m):
    """The head of a Reflect hold's trail, tinted with the combo level's slot colour: white."""
    p = Picture(64, 64)
    p.shape(circle(32, 32, 28), p.radial([(0, WHITE, 0.95), (0.6, WHITE, 0.4), (1, WHITE, 0.0)]))
    return p


def draw_special(key, m):
    """The ring around a Reflect marker that has another pass left."""
    p = Picture(192, 192)
    p.tube(circle(96, 96, 80), GOLD, 6, glow=1.2)
    for i in range(4):
        x, y = [(96, 12), (180, 96), (96, 180), (12, 96)][i]
        p.shape(star(x, y, 14, 5, 4), WHITE)
    return p


def draw_swipe(key, m):
    """The Waterfall swipe's track, what is left of it, and the icon at its end."""
    part = m.group(1)
    if part == "SwipeEnd":
        p = Picture(128, 128)
        p.tube(circle(64, 64, 44), CYAN, 6, glow=1.0)
        p.tube(poly([(52, 44), (76, 64), (52, 84)]), WHITE, 6, glow=0.6)
        return p
    p = Picture(256, 64)
    if part == "SwipeTrack":
        p.shape("M0 8 H256 V56 H0 Z", NIGHT, 0.7)
        p.tube("M0 8 H256", CYAN, 4, glow=0.8).tube("M0 56 H256", CYAN, 4, glow=0.8)
    else:
        p.shape("M0 16 H256 V48 H0 Z", p.linear([(0, CYAN, 0.5), (0.5, WHITE, 0.7), (1, CYAN, 0.5)], x2=1, y2=0))
    return p


def draw_pulse(key, m):
    """The glow of a Waterfall slot that pulses on the beat, tinted with the slot colour: white."""
    p = Picture(192, 192)
    p.shape(circle(96, 96, 92), p.radial([(0, WHITE, 0.0), (0.55, WHITE, 0.25), (0.8, WHITE, 0.6), (1, WHITE, 0.0)]))
    return p


def draw_field_edge(key, m):
    """A side of the Reflect field, tinted by the game: white; stretched along its height."""
    p = Picture(24, 256)
    p.tube("M12 0 V256", WHITE, 4, glow=1.0, opacity=0.9)
    return p


RULES = [
    (r"Markers/Waterfall/Link", draw_link),
    (r"Markers/(Waterfall|Reflect)/Bridge", draw_bridge),
    (r"Markers/(Waterfall|Reflect)/Trail", draw_trail),
    (r"Markers/Reflect/TrailHighlight", draw_trail_highlight),
    (r"Markers/Reflect/Special", draw_special),
    (r"Markers/Waterfall/(SwipeTrack|SwipeFill|SwipeEnd)", draw_swipe),
    (r"Slots/Waterfall/(Classic|Neon)/Pulse", draw_pulse),
    (r"Slots/Reflect/FieldEdge", draw_field_edge),
]
