"""The phonics letters on their writing lines, and the homework sample's read-aloud questions."""

import math
import string

import cairo

from kit.canvas import LATIN_FONT, Canvas
from kit.palette import BLUE, INK, PINK, RED, lighter

HEIGHT = 170
BASELINE = 118
FONT_SIZE = 130
SIDE = 6
LETTER_GROUPS = ("sh", "ck", "ch", "th")

SPEECH = {
    "read_dog1": "I have a dog.",
    "read_dog2": "He likes the park.",
    "read_which": "Which animal is this?",
    "read_rabbit": "The rabbit is white.",
    "read_find_duck": "Find the duck.",
    "read_duck": "The duck can swim.",
    "read_fill": "Listen, and fill the gap.",
    "read_cat": "My cat has a big ball.",
    "sound_sh": "shh",
    "sound_ch": "chuh",
    "sound_at": "at",
    "sound_all": "all",
}


def pen(c):
    c.ctx.select_font_face(LATIN_FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    c.ctx.set_font_size(FONT_SIZE)
    return c.ctx


def ink(text):
    return pen(Canvas(1, 1)).text_extents(text)


def letters(c, text):
    """On the common baseline, so that the pictures of a word line up."""
    ctx = pen(c)
    ctx.move_to(SIDE - ink(text).x_bearing, BASELINE)
    ctx.text_path(text)
    ctx.set_source_rgba(*INK)
    ctx.fill()


def writing_lines(c):
    # This picture stands 2 points higher than the letters.
    for rise, colour in ((-ink("l").y_bearing, BLUE), (-ink("x").y_bearing, BLUE), (0, PINK), (-30, BLUE)):
        c.line([(4, BASELINE + 2 - rise), (c.w - 4, BASELINE + 2 - rise)], lighter(colour), 3)


def red_line(c):
    c.line([(10, BASELINE), (c.w - 10, BASELINE)], RED, 9)


def recipes(pack):
    phonics = pack.folder("res/phonics")
    phonics.picture("wire.png", 900, HEIGHT, writing_lines)
    for count in range(1, 5):
        phonics.picture(f"redline{count}.png", 10 + 68 * count, HEIGHT, red_line)
    phonics.picture("word/space.png", 44, HEIGHT, lambda c: None)
    for piece in (*string.ascii_lowercase, *LETTER_GROUPS):
        for folder, text in (("lower", piece), ("capital", piece.capitalize())):
            phonics.picture(f"word/{folder}/{text}.png", math.ceil(ink(text).width) + 2 * SIDE, HEIGHT, letters, text)

    for name, text in SPEECH.items():
        pack.lesson.speech(f"{name}.mp3", text)
    pack.lesson.scene("read_cat.png", "home", "cat", "ball")
