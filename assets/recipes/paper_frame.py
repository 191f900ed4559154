"""The test paper's own pictures and its right-answer cue. The items' hit tests rely on several of these sizes."""

from kit import people
from kit.canvas import polar
from kit.icons import icon
from kit.palette import (BLUE, BROWN, CREAM, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SAND, SHADOW, WHITE, YELLOW,
                         darker, faded, lighter, rgb)

GOLD = rgb("FECB45")
RIM = rgb("DADADA")
SLATE = rgb("8A8F99")
PAINTS = {"red": RED, "orange": ORANGE, "yellow": YELLOW, "green": GREEN, "blue": BLUE, "purple": PURPLE,
          "pink": PINK, "brown": BROWN, "grey": GREY, "black": INK}


def page_frame(c):
    """Stretched over the whole screen, so only its corners carry detail."""
    c.fill(GOLD)
    with c.erasing():
        c.box(26, 26, c.w - 52, c.h - 52, WHITE, 48)
    for x in (72, c.w - 72):
        for y in (72, c.h - 72):
            c.star(x, y, 20, lighter(GOLD, 0.3))


def clock(c, colour):
    c.disc(c.cx, c.cy + 4, 22, None, colour, 5)
    c.line([(c.cx, c.cy - 8), (c.cx, c.cy + 4), (c.cx + 9, c.cy + 10)], colour, 4)
    c.line([(c.cx - 7, 3), (c.cx + 7, 3)], colour, 5)


def alarm_clock(c):
    x, y = c.cx, c.cy + 12
    for side in (-1, 1):
        c.line([(x, y), polar(x, y, 140, side * 145)], darker(ORANGE), 18)
        c.disc(*polar(x, y, 122, side * 36), 40, ORANGE)
    c.disc(x, y, 112, WHITE, GOLD, 22)
    people.face(c, x, y + 8, 150, "smile")


def card(c, buttons):
    c.box(0, 0, c.w, c.h, WHITE, 30)
    top = c.h * 0.76
    c.line([(1, top), (c.w - 1, top)], RIM, 2)
    if buttons:
        c.line([(c.cx, top), (c.cx, c.h - 1)], RIM, 2)


def notice(c):
    c.disc(c.cx, c.cy, c.cx - 1, GOLD)
    c.line([(c.cx, 26), (c.cx, 60)], WHITE, 13)
    c.disc(c.cx, 83, 8, WHITE)


def hand(c):
    """The fingertip is 10 pixels below the middle of the top edge."""
    c.path("M41 74 L41 18 C41 1 65 1 65 18 L65 52 C70 44 82 47 83 57 C91 52 102 57 102 68 L102 92 "
           "C102 116 88 126 66 126 C44 126 36 118 26 104 L7 78 C0 66 14 56 24 66 L41 84 Z", WHITE, INK, 5)
    c.line([(65, 52), (65, 72)], INK, 4)
    c.line([(83, 57), (83, 74)], INK, 4)


def mark(c, symbol, colour):
    c.disc(c.cx, c.cy, c.cx - 4, colour, WHITE, 6)
    icon(c, symbol, c.cx, c.cy, c.w * 0.52)


def side_tab(c, symbol):
    """Hangs from the right edge of the screen."""
    c.box(0, 6, c.w + 60, c.h - 6, SHADOW, c.cy)
    c.box(0, 0, c.w + 60, c.h - 6, GOLD, c.cy)
    icon(c, symbol, c.cx + 6, c.cy - 3, 60)


def plate(c, chosen, lip=18, radius=40):
    c.board(CREAM if chosen else WHITE, GOLD if chosen else RIM, radius, width=7 if chosen else 4, lip=lip)


def picture_frame(c, chosen):
    c.box(5, 5, c.w - 10, c.h - 10, WHITE, 36, GOLD if chosen else RIM, 10 if chosen else 4)


def swatch_ring(c, chosen):
    c.disc(c.cx, c.cy, c.cx - 8, WHITE, GOLD if chosen else RIM, 14 if chosen else 4)


def paint(c, colour):
    c.disc(c.cx, c.cy, c.cx - 1, colour)
    c.arc(c.cx, c.cy, c.cx * 0.72, -64, -24, faded(WHITE, 0.5), 9)


def speaker(c, waves):
    c.path("M8 19 L14 19 L23 11 L23 37 L14 29 L8 29 Z", WHITE, WHITE, 3)
    for wave in range(waves):
        c.arc(22, 24, 8 + 7 * wave, 52, 128, WHITE, 3)


def microphone_floor(c):
    c.disc(c.cx, c.cy - 2, 148, darker(GOLD, 0.15))
    c.disc(c.cx, c.cy - 10, 148, GOLD)


def theme(c, emoji):
    c.disc(c.cx, c.cy, c.cx - 4, CREAM, SAND, 8)
    c.emoji(emoji, c.cx, c.cy, c.w * 0.62)


def recipes(pack):
    paper = pack.folder("res/QJ_201802NewExercise")
    paper.melody("h1_right.mp3", "G5 C6 E6:3", 0.09)

    paper.picture("gframe.png", 300, 300, page_frame)
    paper.picture("icon_daojishi.png", 300, 300, alarm_clock)
    paper.picture("loadFloor.png", 400, 500, lambda c: c.board(WHITE, GOLD, 44, width=10))
    paper.picture("hint.png", 640, 460, card, True)
    paper.picture("hint2.png", 640, 460, card, False)
    paper.picture("icon_tishi.png", 108, 108, notice)
    for name, emoji in (("Listening", "headphones"), ("Reading", "book"), ("Writing", "pencil2"),
                        ("Speaking", "microphone")):
        paper.picture(f"{name}.png", 240, 240, theme, emoji)

    for suffix, colour in (("", SLATE), ("1", WHITE)):
        paper.picture(f"clock{suffix}.png", 56, 60, clock, colour)
    for suffix, colour in (("", SLATE), ("_1", WHITE)):
        paper.picture(f"icon_guanbi{suffix}.png", 120, 120, icon, "cross", 56, 60, 56, colour)
    for number, colour in ((1, rgb("E6E6E6")), (2, GOLD)):
        paper.picture(f"progress{number}.png", 589, 20, lambda c, fill: c.box(0, 0, c.w, c.h, fill, 10), colour)
    paper.picture("hand.png", 106, 130, hand)
    paper.picture("icon_dui.png", 84, 84, mark, "tick", GREEN)
    paper.picture("icon_cuo.png", 84, 84, mark, "cross", RED)
    paper.picture("icon_retry.png", 108, 116, side_tab, "speaker")
    paper.picture("icon_retry_1.png", 108, 116, side_tab, "again")

    paper.picture("wordFloor.png", 980, 610, plate, False, 10)
    for number, chosen in ((1, False), (2, True)):
        paper.picture(f"but{number}.png", 596, 162, plate, chosen)
        paper.picture(f"imgFrame{number}.png", 460, 468, picture_frame, chosen)
        paper.picture(f"circle{number}.png", 210, 210, swatch_ring, chosen)
    for name, colour in PAINTS.items():
        paper.picture(f"{name}.png", 156, 156, paint, colour)
    paper.picture("c_s_y_l.png", 86, 86, lambda c: c.disc(c.cx, c.cy, 40, WHITE, GOLD, 4))
    paper.picture("c_s_y_l2.png", 108, 118, plate, True, 14, 26)

    paper.picture("speakCircle.png", 80, 80, lambda c: c.disc(c.cx, c.cy, 39, GOLD))
    for waves in (1, 2, 3):
        paper.picture(f"speak{waves}.png", 48, 48, speaker, waves)
    paper.picture("micFloor.png", 320, 320, microphone_floor)
    paper.picture("mic.png", 170, 190, icon, "microphone", 85, 72, 140)
    paper.picture("progressBar.png", 284, 284, lambda c: c.disc(c.cx, c.cy, 132, None, WHITE, 12))
    paper.picture("dot.png", 14, 14, lambda c: c.disc(c.cx, c.cy, 6, WHITE))
