"""Backdrops of any size, and scenes with things and children standing in them."""

from .animals import ANIMALS
from .canvas import gradient
from .palette import (BLUE, BROWN, CREAM, GRASS, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, SAND, SHADOW, SKY, TEAL, WHITE,
                      WOOD, YELLOW, darker, lighter, mix)
from .people import PEOPLE, child


def cloud(c, x, y, size, colour=WHITE):
    with c.at(x, y, size / 100):
        c.path("M-34 20 C-58 20 -54 -10 -32 -8 C-30 -34 8 -38 14 -14 C26 -22 38 -14 37 -5 C56 -2 54 20 36 20 Z", colour)


def tree(c, x, ground, size):
    with c.at(x, ground, size / 100):
        c.box(-5, -45, 10, 46, BROWN, 3)
        for leaf_x, leaf_y, radius in ((-19, -52, 19), (19, -52, 19), (0, -74, 25), (0, -52, 20)):
            c.disc(leaf_x, leaf_y, radius, GREEN)
        c.arc(0, -74, 17, -70, -20, lighter(GREEN), 4)


def flower(c, x, y, size, colour=WHITE):
    for petal in range(5):
        with c.at(x, y, size / 20, turn=72 * petal):
            c.disc(0, -6, 4.4, colour)
    c.disc(x, y, size * 0.18, YELLOW)


def meadow(c, horizon=0.62):
    """Sky, clouds and rolling grass from `horizon` (a share of the height) down."""
    w, h, y = c.w, c.h, c.h * horizon
    unit = min(w, h)
    c.fill(gradient(SKY, lighter(SKY, 0.7), 0, y))
    cloud(c, w * 0.2, y * 0.24, unit * 0.26)
    cloud(c, w * 0.68, y * 0.36, unit * 0.19)
    c.oval(w * 0.2, y + unit * 0.12, w * 0.5, unit * 0.2, lighter(GRASS))
    c.oval(w * 0.85, y + unit * 0.12, w * 0.45, unit * 0.24, lighter(GRASS, 0.25))
    c.path(f"M0 {y + unit * 0.04} Q{w / 2} {y - unit * 0.05} {w} {y + unit * 0.04} L{w} {h} L0 {h} Z", GRASS)
    for across, down, colour in ((0.06, 0.7, WHITE), (0.15, 0.86, PINK), (0.84, 0.85, WHITE), (0.94, 0.62, PINK)):
        flower(c, w * across, y + (h - y) * down, unit * 0.05, colour)


def _park(c):
    meadow(c)
    c.disc(c.w * 0.88, c.h * 0.14, c.h * 0.11, lighter(YELLOW, 0.6))
    c.disc(c.w * 0.88, c.h * 0.14, c.h * 0.08, YELLOW)
    tree(c, c.w * 0.1, c.h * 0.68, c.h * 0.44)
    tree(c, c.w * 0.92, c.h * 0.67, c.h * 0.3)


def _farm(c):
    meadow(c)
    with c.at(c.w * 0.84, c.h * 0.64, c.h / 360):
        c.polygon([(-58, 0), (-58, -84), (0, -130), (58, -84), (58, 0)], RED)
        c.line([(-66, -78), (0, -132), (66, -78)], darker(RED, 0.5), 12)
        c.path("M-25 -2 L-25 -56 L25 -56 L25 -2 Z M-25 -2 L25 -56 M25 -2 L-25 -56", darker(RED), WHITE, 5)
        c.disc(0, -88, 11, CREAM)
    for rail in (0.56, 0.61):
        c.line([(0, c.h * rail), (c.w * 0.4, c.h * rail)], CREAM, c.h * 0.018)
    for post in range(6):
        c.box(c.w * (0.02 + post * 0.07), c.h * 0.52, c.h * 0.035, c.h * 0.14, WHITE, 6)


def _pond(c):
    """The bank alone: scene() lays the water under the animals, so that the children keep their feet dry."""
    meadow(c, 0.5)
    tree(c, c.w * 0.9, c.h * 0.56, c.h * 0.34)


def _water(c, x, reach):
    c.oval(x, c.h * 0.82, reach, c.h * 0.145, lighter(BLUE, 0.4), SAND, c.h * 0.025)
    for side in (-1, 1):
        with c.at(x + side * reach * 0.72, c.h * (0.82 + side * 0.02), c.h / 360):
            c.path("M-14 0 Q-7 6 0 0 Q7 6 14 0", None, lighter(BLUE, 0.8), 3)


def _sea(c):
    c.fill(gradient(lighter(TEAL, 0.7), lighter(BLUE, 0.3), 0, c.h))
    c.oval(c.cx, c.h * 1.06, c.w * 0.75, c.h * 0.2, SAND)
    for x, height in ((0.07, 150), (0.13, 100), (0.87, 110), (0.93, 160)):
        with c.at(c.w * x, c.h * 0.96, c.h / 360):
            c.path(f"M0 0 C-30 {-height * 0.4} 30 {-height * 0.6} 0 {-height}", None, GREEN, 13)
    for x, y, radius in ((0.2, 0.3, 10), (0.16, 0.17, 7), (0.8, 0.2, 13), (0.85, 0.36, 7)):
        c.disc(c.w * x, c.h * y, radius * c.h / 360, None, WHITE, 3)


def _room(c, wall):
    c.fill(wall)
    c.box(0, c.h * 0.68, c.w, c.h, lighter(WOOD, 0.3))
    c.box(0, c.h * 0.66, c.w, c.h * 0.03, WHITE)


def _home(c):
    _room(c, lighter(SAND, 0.5))
    c.oval(c.cx, c.h * 0.87, c.w * 0.38, c.h * 0.09, lighter(TEAL, 0.5), WHITE, 4)
    with c.at(c.w * 0.16, c.h * 0.3, c.h / 360):
        c.box(-50, -58, 100, 116, SKY, 8, WHITE, 8)
        c.path("M0 -58 L0 58 M-50 0 L50 0", None, WHITE, 6)
        c.path("M-62 -66 L-22 -66 Q-28 0 -62 30 Z M62 -66 L22 -66 Q28 0 62 30 Z", PINK)
        c.line([(-68, -67), (68, -67)], BROWN, 7)
    with c.at(c.w * 0.86, c.h * 0.26, c.h / 360):
        c.box(-34, -38, 68, 76, WHITE, 6, ORANGE, 7)
        flower(c, 0, 0, 42, PINK)


def _school(c):
    _room(c, lighter(SKY, 0.4))
    c.box(c.w * 0.2, c.h * 0.1, c.w * 0.6, c.h * 0.42, mix(GREEN, NAVY, 0.45), 10, WOOD, 9)
    c.text("A B C", c.cx, c.h * 0.22, c.h * 0.12, WHITE)


def _night(c):
    c.fill(gradient(NAVY, PURPLE, 0, c.h * 1.3))
    for i in range(14):
        c.sparkle(c.w * (i * 0.381 % 1), c.h * (0.05 + i * 0.23 % 0.55), 4 + i % 3 * 3, lighter(YELLOW))
    c.emoji("crescent_moon", c.w * 0.86, c.h * 0.18, min(c.w, c.h) * 0.2)
    c.oval(c.cx, c.h, c.w * 0.8, c.h * 0.3, mix(GREEN, NAVY, 0.5))


BACKDROPS = {"meadow": meadow, "park": _park, "farm": _farm, "pond": _pond, "sea": _sea, "home": _home,
             "school": _school, "night": _night}


def ball(c, x, y, size):
    with c.at(x, y, size / 100, turn=20):
        c.disc(0, 0, 46, RED)
        c.path("M0 -46 C-62 -42 -62 42 0 46 Z", BLUE)
        c.oval(0, 0, 32, 46, WHITE)
        c.oval(0, 0, 15, 46, YELLOW)
        c.disc(0, 0, 46, None, darker(BLUE, 0.4), 2)


def thing(c, name, x, y, size):
    """A child of PEOPLE, one of ANIMALS, "ball", or an emoji by its short name."""
    if name in PEOPLE:
        child(c, name, x, y, size)
    elif name in ANIMALS:
        ANIMALS[name](c, x, y, size)
    elif name == "ball":
        ball(c, x, y, size)
    else:
        c.emoji(name, x, y, size)


def scene(c, backdrop, *things):
    """Names stand in a row. (name, x, y, size) places one by shares of the width, height and height."""
    BACKDROPS[backdrop](c)
    row = [name for name in things if isinstance(name, str)]
    for place, name in enumerate(row):
        step = c.w * 0.88 / len(row)
        x = c.w * 0.06 + step * (place + 0.5)
        size = min(c.h * 0.68, step * 1.5) if name in PEOPLE else min(c.h * (0.64 if len(row) == 1 else 0.44), step)
        ground = c.h * (0.8 if backdrop == "sea" else 0.9)
        if backdrop == "pond" and name not in PEOPLE:
            _water(c, x, min(step * 0.66, (c.w - x) * 0.88))
            c.oval(x, ground - size * 0.05, size * 0.54, size * 0.09, lighter(GRASS) if name == "frog" else BLUE)
        elif backdrop != "sea":
            c.oval(x, ground - size * 0.02, size * 0.34, size * 0.05, SHADOW)
        thing(c, name, x, ground - size / 2, size)
    for name, x, y, size in (placed for placed in things if not isinstance(placed, str)):
        thing(c, name, c.w * x, c.h * y, c.h * size)
