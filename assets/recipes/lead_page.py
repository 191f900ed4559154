"""The page that introduces a section of the homework."""

from kit.palette import ORANGE, RAINBOW, WHITE
from kit.people import mascot
from kit.scenes import meadow, tree


def backdrop(c):
    """The middle stays calm: the lesson's picture goes there."""
    meadow(c, 0.76)
    tree(c, 52, 800, 170)
    mascot(c, 440, 790, 150)
    with c.at(250, 0, turn=16):
        c.line([(0, 0), (320, 0)], WHITE, 3)
        for place, colour in enumerate(RAINBOW):
            x = 10 + place * 38
            c.polygon([(x, 2), (x + 30, 2), (x + 15, 36)], colour)


def title_tab(c):
    """Round at both ends: on a tablet it stands clear of the screen's edge."""
    c.board(ORANGE, WHITE, c.cy, (1, 1, c.w - 2, c.h - 2), width=5, lip=5)


def recipes(pack):
    lead = pack.folder("res/lead")
    lead.picture("leadBg.png", 540, 960, backdrop)
    # Twice the x of each tab's centre, so that it starts at the screen's left edge.
    for characters, width in ((1, 264), (2, 340), (4, 420), (5, 456)):
        lead.picture(f"word{characters}.png", width, 104, title_tab)
