"""Small pictures that several screens share. Each fills its canvas unless it is given a place."""

from .icons import icon
from .palette import ORANGE, WHITE, YELLOW, darker, faded, lighter
from .people import face, mascot


def gold_star(c, x, y, radius, mood=None, fill=YELLOW):
    c.star(x, y + radius * 0.07, radius, fill, ORANGE, inner=0.58)
    if mood:
        face(c, x, y + radius * 0.08, radius * 0.85, mood)


def star(c, mood=None, fill=YELLOW):
    gold_star(c, c.cx, c.cy, c.cx - 1, mood, fill)


def sparkle(c):
    c.sparkle(c.cx, c.cy, c.cx)


def glow(c, colour=YELLOW):
    with c.at(c.cx, c.cy):
        c.ctx.scale(c.cx, c.cy)
        for _ in range(2):
            c.glow(0, 0, 1, colour)


def bar(c, fill):
    c.box(0, 0, c.w, c.h, fill, c.cy)
    c.line([(c.cy, c.h * 0.3), (c.w - c.cy, c.h * 0.3)], faded(WHITE, 0.35), c.h * 0.18)


def pill(c, colour, text="", symbol=None):
    """A wide button, with white lettering and an icon after it."""
    lip = round(c.h * 0.08)
    c.board(colour, radius=c.cy, lip=lip, width=5)
    y, size = c.cy - lip / 2, c.h * 0.42
    if text:
        c.text(text, c.cx - size * 0.6, y, size, WHITE, darker(colour, 0.15), size * 0.14)
        icon(c, symbol, c.cx + size * (len(text) / 2 + 0.2), y, size * 0.9)


def mascot_badge(c):
    """Opaque all over its disc, so it can serve as a round mask too."""
    with c.clipped(0, 0, c.w, c.h, c.cx):
        c.fill(lighter(YELLOW, 0.55))
        mascot(c, c.cx, c.h * 0.6, c.w * 1.02, "smile", arms=-50)
