"""The 52 letter forms, and all that is derived from them: stroke data, outlines, finished letters and voices."""

import json
import math

from kit.canvas import gradient
from kit.palette import (BLUE, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SHADOW, SKY, TEAL, WHITE, YELLOW, darker,
                         faded, lighter)

WIDTH = 132
TOLERANCE = (WIDTH - 40) / 2
MARGIN = WIDTH // 2 + 4

# The writing lines, with y up from the baseline. A form at most 700 wide fits a 9:20 phone.
TOP, MIDDLE, SMALL, TAIL = 840, 420, 480, -360


def arc(x, y, rx, ry, start, end):
    """Degrees anticlockwise from the right; the pen goes clockwise when `end` is the smaller."""
    steps = abs(end - start)
    angles = (math.radians(start + (end - start) * i / steps) for i in range(steps + 1))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def pen(*pieces):
    """One stroke through points and arcs."""
    return [point for piece in pieces for point in (piece if isinstance(piece, list) else [piece])]


def down(x, top=TOP, bottom=0):
    return pen((x, top), (x, bottom))


def across(y, left, right):
    return pen((left, y), (right, y))


def dot(x):
    return down(x, SMALL + 236, SMALL + 224)


def belly(top, bottom, reach):
    """Out from the stem, round and back to it."""
    radius = (top - bottom) / 2
    return pen((0, top), arc(reach - radius, bottom + radius, radius, radius, 90, -90), (0, bottom))


def snake(width, height):
    rx, ry = width / 2, height / 4
    return pen(arc(rx, 3 * ry, rx * 0.92, ry, 32, 255), arc(rx, ry, rx, ry, 75, -152))


def arch(x, width):
    return pen(arc(x + width / 2, SMALL - 180, width / 2, 180, 178, 0), (x + width, 0))


RING = arc(340, MIDDLE, 340, MIDDLE, 90, 448)
BOWL_BEFORE_STEM = arc(220, 240, 220, 240, 15, 372)
BOWL_AFTER_STEM = arc(220, 240, 220, 240, 165, -165)

# Print letters, stroke by stroke as schools teach them: top to bottom, left to right, rings anticlockwise.
FORMS = {
    "A": [pen((310, TOP), (0, 0)), pen((310, TOP), (620, 0)), across(260, 96, 524)],
    "B": [down(0), pen(belly(TOP, 445, 440)[:-1], (60, 445), belly(445, 0, 490)[1:])],
    "C": [arc(360, MIDDLE, 360, MIDDLE, 45, 315)],
    "D": [down(0), pen((0, TOP), arc(190, MIDDLE, 390, MIDDLE, 90, -90), (0, 0))],
    "E": [down(0), across(TOP, 0, 470), across(MIDDLE, 0, 400), across(0, 0, 470)],
    "F": [down(0), across(TOP, 0, 470), across(MIDDLE, 0, 400)],
    "G": [pen(arc(340, MIDDLE, 340, MIDDLE, 48, 354), (390, 376))],
    "H": [down(0), down(540), across(MIDDLE, 0, 540)],
    "I": [down(180), across(TOP, 0, 360), across(0, 0, 360)],
    "J": [pen((400, TOP), arc(200, 210, 200, 210, 0, -175))],
    "K": [down(0), pen((490, TOP), (30, MIDDLE), (520, 0))],
    "L": [pen((0, TOP), (0, 0), (470, 0))],
    "M": [down(0), pen((0, TOP), (340, 130), (680, TOP), (680, 0))],
    "N": [down(0), pen((0, TOP), (560, 0), (560, TOP))],
    "O": [RING],
    "P": [down(0), belly(TOP, 370, 480)],
    "Q": [RING, pen((410, 250), (670, -30))],
    "R": [down(0), belly(TOP, 400, 470), pen((200, 400), (500, 0))],
    "S": [snake(500, TOP)],
    "T": [down(300), across(TOP, 0, 600)],
    "U": [pen((0, TOP), arc(275, 275, 275, 275, 180, 360), (550, TOP))],
    "V": [pen((0, TOP), (310, 0), (620, TOP))],
    "W": [pen((0, TOP), (160, 0), (350, 640), (540, 0), (700, TOP))],
    "X": [pen((0, TOP), (580, 0)), pen((580, TOP), (0, 0))],
    "Y": [pen((0, TOP), (290, 400)), pen((580, TOP), (290, 400), (290, 0))],
    "Z": [pen((0, TOP), (560, TOP), (0, 0), (560, 0))],
    "a": [BOWL_BEFORE_STEM, down(440, SMALL)],
    "b": [down(0), BOWL_AFTER_STEM],
    "c": [arc(230, 240, 230, 240, 45, 315)],
    "d": [BOWL_BEFORE_STEM, down(440)],
    "e": [pen((10, 250), arc(230, 240, 230, 240, 2, 315))],
    "f": [pen(arc(290, TOP - 160, 160, 160, 55, 180), (130, 0)), across(SMALL, 0, 320)],
    "g": [BOWL_BEFORE_STEM, pen((440, SMALL), arc(230, TAIL + 200, 210, 200, 0, -152))],
    "h": [down(0), arch(0, 390)],
    "i": [down(0, SMALL), dot(0)],
    "j": [pen((250, SMALL), arc(90, TAIL + 170, 160, 170, 0, -130)), dot(250)],
    "k": [down(0), pen((350, SMALL + 20), (30, 250), (380, 0))],
    "l": [down(0)],
    "m": [down(0, SMALL), arch(0, 320), arch(320, 320)],
    "n": [down(0, SMALL), arch(0, 390)],
    "o": [arc(235, 240, 235, 240, 90, 447)],
    "p": [down(0, SMALL, TAIL), BOWL_AFTER_STEM],
    "q": [BOWL_BEFORE_STEM, down(440, SMALL, TAIL)],
    "r": [down(0, SMALL), arc(210, 260, 210, 220, 178, 58)],
    "s": [snake(360, SMALL)],
    "t": [pen((130, 740), arc(270, 140, 140, 140, 180, 300)), across(SMALL, 0, 320)],
    "u": [pen((0, SMALL), arc(195, 180, 195, 180, 180, 358)), down(390, SMALL)],
    "v": [pen((0, SMALL), (220, 0), (440, SMALL))],
    "w": [pen((0, SMALL), (165, 0), (345, 430), (525, 0), (690, SMALL))],
    "x": [pen((0, SMALL), (420, 0)), pen((420, SMALL), (0, 0))],
    "y": [pen((0, SMALL), (230, 15)), pen((450, SMALL), (60, TAIL))],
    "z": [pen((0, SMALL), (410, SMALL), (0, 0), (410, 0))],
}

COLOURS = (RED, GREEN, PURPLE, TEAL, PINK, BLUE)
NUMBERS = ("one", "two", "three", "four")


def heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def smooth_runs(stroke):
    """The stroke, cut at its corners."""
    runs = [stroke[:2]]
    for before, here, after in zip(stroke, stroke[1:], stroke[2:]):
        if abs((heading(here, after) - heading(before, here) + 180) % 360 - 180) > 30:
            runs.append([here])
        runs[-1].append(after)
    return runs


def evenly(run):
    """Points about one tolerance apart, from after the run's start to its end."""
    legs = [(start, end, math.dist(start, end)) for start, end in zip(run, run[1:])]
    count = math.ceil(sum(length for *_, length in legs) / TOLERANCE)
    gap = ahead = sum(length for *_, length in legs) / count
    points = []
    for start, end, length in legs:
        while ahead <= length and len(points) < count - 1:
            points.append(tuple(a + (b - a) * ahead / length for a, b in zip(start, end)))
            ahead += gap
        ahead -= length
    return points + [run[-1]]


def control_points(stroke):
    points = [(round(x, 1), round(y, 1))
              for x, y in stroke[:1] + [point for run in smooth_runs(stroke) for point in evenly(run)]]
    # The format wants every point of a stroke to name one place along it.
    if len(set(points)) != len(points):
        raise ValueError(f"the stroke from {points[0]} passes a control point twice")
    return points


def framed(strokes):
    """The size of the form's pictures, and its strokes from their lower left corner."""
    xs, ys = zip(*(point for stroke in strokes for point in stroke))
    left, bottom = min(xs) - MARGIN, min(ys) - MARGIN
    size = (2 * math.ceil((max(xs) + MARGIN - left) / 2), 2 * math.ceil((max(ys) + MARGIN - bottom) / 2))
    return size, [[(x - left, y - bottom) for x, y in stroke] for stroke in strokes]


def step(stroke):
    return [str(WIDTH), *({"p_x": str(x), "p_y": str(y)} for x, y in control_points(stroke))]


def paint(c, strokes, colour, width):
    for stroke in strokes:
        c.line([(x, c.h - y) for x, y in stroke], colour, width)


def outline(c, strokes):
    """Opaque all over the letter, because it is also the mask for the child's line."""
    paint(c, strokes, BLUE, WIDTH)
    paint(c, strokes, WHITE, WIDTH - 22)
    for points in map(control_points, strokes):
        for x, y in points[:-1]:
            c.disc(x, c.h - y, 6, lighter(GREY, 0.2))
        if len(points) > 2:
            with c.at(points[-1][0], c.h - points[-1][1], turn=-heading(*points[-2:])):
                c.line([(-12, -15), (6, 0), (-12, 15)], lighter(BLUE, 0.3), 9)


def finished(c, strokes, colour):
    paint(c, strokes, darker(colour, 0.15), WIDTH)
    paint(c, strokes, gradient(lighter(colour, 0.3), colour, 0, c.h), WIDTH - 22)
    for points in map(control_points, strokes):
        for x, y in points[1:-1:3]:
            c.sparkle(x, c.h - y, 20, faded(WHITE, 0.7))


def plane(c):
    """Nose down, as both vehicles stand before they are turned."""
    with c.at(c.cx, c.cy):
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.path("M0 34 L70 4 Q84 -4 76 -20 L0 -14 Z", RED, WHITE, 5)
                c.path("M0 -44 L34 -62 Q40 -70 34 -76 L0 -68 Z", RED, WHITE, 5)
        c.path("M0 78 C36 72 26 -30 7 -72 L-7 -72 C-26 -30 -36 72 0 78 Z", WHITE, darker(RED), 4)
        c.path("M-13 36 Q0 28 13 36 Q13 58 0 60 Q-13 58 -13 36 Z", BLUE)
        c.line([(0, -66), (0, -42)], RED, 6)


def car(c):
    with c.at(c.cx, c.cy):
        for x in (-52, 34):
            for y in (-52, 22):
                c.box(x, y, 18, 32, INK, 7)
        c.box(-43, -68, 86, 142, SHADOW, 34)
        c.box(-42, -70, 84, 140, RED, 32, WHITE, 5)
        c.box(-30, -48, 60, 82, SKY, 16)
        c.box(-31, -34, 62, 44, lighter(RED, 0.2), 8)
        for x in (-22, 22):
            c.disc(x, 55, 8, YELLOW, ORANGE, 2)


def recipes(pack):
    folder = pack.folder("gamePublic/game/writeLetters")
    info = {}
    for character, form in FORMS.items():
        letter = character.lower()
        suffix, case, word = ("max", "upper", "Capital") if character.isupper() else ("min", "lower", "Small")
        name = f"{letter}_{suffix}"
        size, strokes = framed(form)
        info[name] = {f"step_{number}": step(stroke) for number, stroke in enumerate(strokes, 1)}
        folder.picture(f"{name}_line.png", *size, outline, strokes)
        folder.picture(f"{name}.png", *size, finished, strokes, COLOURS[ord(letter) % len(COLOURS)])
        voices = folder.folder(f"wordAudio/{letter}")
        voices.speech(f"word_juzi_w_{case}{letter}.mp3", f"{word} {letter.upper()}.")
        voices.speech(f"word_juzi_w_write{case}{letter}.mp3", f"Now you write {word} {letter.upper()}.")
    folder.data("lettersInfo.txt", json.dumps(info, separators=(",", ":")))

    for number, word in enumerate(NUMBERS, 1):
        folder.speech(f"a_b1_u0_l1_danci_w_{number}.mp3", word)
    folder.picture("smallPlane.png", 170, 170, plane)
    folder.picture("smallCar.png", 120, 156, car)
