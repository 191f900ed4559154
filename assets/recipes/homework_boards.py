"""The boards, tiles and speech bubbles that questions write on. Most are shown at scale 2."""

import string

from kit import props
from kit.icons import icon, icon_button
from kit.palette import (BROWN, CREAM, GREEN, GREY, ORANGE, PINK, RED, SAND, SKY, TEAL, WHITE, WOOD, YELLOW,
                         darker, lighter)
from kit.people import mascot
from kit.scenes import meadow

PLAIN = (WHITE, SKY)
CHOSEN = (lighter(YELLOW, 0.55), YELLOW)


def option_board(c, colours, radius=24):
    c.board(*colours, radius, width=4, lip=5)


def picture_board(c, colours):
    # The highlight is 3 points shorter than the board and is centred 1.5 higher, so their tops meet.
    c.board(*colours, 26, (1, 1, 231, 236), width=5, lip=5)


def passage_board(c):
    # The top is left clear: on a tablet it lies under the top board.
    c.board(CREAM, WOOD, 22, (1, 26, c.w - 2, c.h - 27), width=6, lip=5)
    c.board(TEAL, radius=24, box=(c.cx - 85, 11, 170, 48), width=3, lip=4)
    icon(c, "book", c.cx - 48, 33, 30)
    c.text("Read", c.cx + 20, 33, 28, WHITE)
    for x in (28, c.w - 28):
        c.disc(x, 50, 6, SAND)


def tile(c, radius, lip):
    c.board(lighter(SAND, 0.6), YELLOW, radius, width=lip * 0.7, lip=lip)


def gap_line(c, width):
    c.line([(width + 1, c.h - width), (c.w - width - 1, c.h - width)], ORANGE, width)


def bubble(c, fill, rim):
    # Row 49 is stretched for longer texts, so the tail stays above it and the corners below.
    right = c.w - 14
    c.board(fill, rim, 13, (1, 1, right - 1, c.h - 2), width=2, lip=2)
    tail = f"M{right - 1} 23 L{c.w - 2} 33 L{right - 1} 42"
    c.path(f"{tail} L{right - 4} 42 L{right - 4} 23 Z", fill)
    c.path(tail, None, rim, 2)


def head_ring(c):
    c.disc(c.cx, c.cy, 94, None, YELLOW, 11)
    c.disc(c.cx, c.cy, 88, None, WHITE, 4)


def television(c):
    """The cover hangs 15 points below the top; the title and the play button stand on the lower panel."""
    for side in (-1, 1):
        c.line([(c.cx + side * 150, 390), (c.cx + side * 170, 432)], BROWN, 14)
    c.board(SAND, WOOD, 26, (1, 1, c.w - 2, 406), width=6, lip=6)
    with c.clipped(15, 15, 446, 260, 14):
        meadow(c, 0.44)
        mascot(c, c.cx, 160, 190)
    for row in range(3):
        c.line([(40, 342 + 14 * row), (110, 342 + 14 * row)], WOOD, 6)
    for x, colour in ((378, TEAL), (422, PINK)):
        c.button(x, 356, 17, colour)


def recipes(pack):
    image = pack.folder("gamePublic/image")
    image.picture("selectBoard.png", 233, 240, picture_board, PLAIN)
    image.picture("selectYellow.png", 233, 237, picture_board, CHOSEN)
    # The test paper shows these at double size on any screen, and a 9:20 one is 864 wide.
    for name, width in (("selectwordboard", 260), ("sentenceboard", 424)):
        image.picture(f"{name}.png", width, 88, option_board, PLAIN)
        image.picture(f"{name}yellow.png", width, 88, option_board, CHOSEN)
    image.picture("sectionboard.png", 520, 400, passage_board)

    image.picture("spellboard.png", 156, 62, tile, 16, 4)
    image.picture("spellboardline.png", 156, 62, gap_line, 3)
    for letters, width in enumerate((96, 132, 166, 196, 300), 1):
        image.picture(f"spellwordboard{letters}.png", width, 100, tile, 22, 6)
    for letters, width in enumerate((64, 100, 136, 172), 1):
        image.picture(f"spellwordboardline{letters}.png", width, 88, gap_line, 5)
    for letter in string.ascii_lowercase:
        pack.speech(f"gamePublic/wrod/a_pub_zimu_w_{letter}.mp3", letter.upper())

    for tint, colours in (("w", (WHITE, lighter(GREY, 0.3))), ("y", CHOSEN)):
        for size, width, height in (("small", 176, 66), ("single", 368, 66), ("double", 368, 110)):
            image.picture(f"roleboard_{tint}_{size}.png", width, height, bubble, *colours)
    image.picture("userHeadBoard.png", 200, 200, head_ring)
    image.picture("headpic.png", 200, 200, lambda c: c.disc(c.cx, c.cy, c.cx, WHITE))
    image.picture("defaultHead.png", 200, 200, props.mascot_badge)
    image.picture("circleClick.png", 244, 244, lambda c: c.disc(c.cx, c.cy, 110, None, ORANGE, 20))
    image.picture("p_board.png", 480, 120, option_board, PLAIN)

    playback = image.folder("product")
    playback.picture("p_loadingWhite.png", 800, 28, props.bar, WHITE)
    playback.picture("p_loadingYellow.png", 800, 28, props.bar, YELLOW)
    playback.picture("p_loadingzorbi.png", 110, 110, props.mascot_badge)
    playback.picture("p_play.png", 210, 210, icon_button, "play", ORANGE)
    playback.picture("p_againBtn.png", 460, 136, props.pill, GREEN, "再演一次", "again")

    image.picture("video_board.png", 476, 460, television)
    image.picture("video_play.png", 104, 104, icon_button, "play", RED)
    image.picture("video_pause.png", 104, 104, icon_button, "pause", darker(RED, 0.1))

    # The test paper uses these too.
    paper = pack.folder("res/QJ_201802NewExercise")
    paper.picture("standby.png", 200, 200, props.mascot_badge)
    paper.picture("progress3.png", 20, 589, lambda c: c.box(2, 2, 16, c.h - 4, None, 8, lighter(WOOD, 0.3), 3))
    paper.picture("dui.png", 90, 90, icon, "tick", 45, 45, 88, GREEN)
    paper.picture("cuo.png", 90, 90, icon, "cross", 45, 45, 88, RED)
