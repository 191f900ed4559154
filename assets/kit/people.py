"""Faces, the children of the lessons, and the app's mascot."""

from typing import NamedTuple

from .palette import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, darker, faded, lighter,
                      rgb)


class Person(NamedTuple):
    skin: tuple
    hair: tuple
    style: str  # "short", "curly", "bunches" or "bob"
    shirt: tuple


PEOPLE = {
    "amy": Person(rgb("FFDCBE"), rgb("A85B32"), "bunches", PINK),
    "ben": Person(rgb("FCD3AC"), rgb("3F3440"), "short", BLUE),
    "lily": Person(rgb("FFE0C4"), rgb("3F3440"), "bob", PURPLE),
    "tom": Person(rgb("D59A6A"), rgb("4E3226"), "curly", GREEN),
    "child": Person(rgb("FFDCBE"), rgb("7A4A2E"), "short", ORANGE),
    "teacher": Person(rgb("FCD3AC"), rgb("C9803C"), "bob", TEAL),
}


def eyes(c, x, y, size, mood="smile"):
    with c.at(x, y, size / 100):
        for side in (-1, 1):
            if mood == "joy" or (mood == "wink" and side > 0):
                c.arc(side * 22, -3, 7.5, -80, 80, INK, 4.5)
            elif mood in ("sleep", "blink"):
                c.arc(side * 22, -9, 7.5, 105, 255, INK, 4.5)
            else:
                c.oval(side * 22, -6, 6.5, 8.5, INK)
                c.disc(side * 22 + 2, -9.5, 2.6, WHITE)


def mouth(c, x, y, size, mood="smile"):
    with c.at(x, y, size / 100):
        if mood in ("joy", "laugh", "wink"):
            c.path("M-13 10 L13 10 C13 31 -13 31 -13 10 Z", darker(RED, 0.6), darker(RED, 0.6), 2)
            c.oval(0, 21.5, 7, 4, PINK)
        elif mood in ("talk", "sleep"):
            c.oval(0, 17, 6, 7.5 if mood == "talk" else 4, darker(RED, 0.6))
        else:
            c.path("M-9 20 Q0 11 9 20" if mood == "sad" else "M-11 12 Q0 24 11 12", None, INK, 4)


def cheeks(c, x, y, size):
    for side in (-1, 1):
        c.oval(x + side * size * 0.35, y + size * 0.11, size * 0.09, size * 0.06, faded(RED, 0.35))


def face(c, x, y, size, mood="smile"):
    """Moods: smile, laugh, joy, wink, talk, blink, sleep, sad."""
    cheeks(c, x, y, size)
    eyes(c, x, y, size, mood)
    mouth(c, x, y, size, mood)


def head(c, name, x, y, size, mood="smile"):
    skin, hair, style, _ = PEOPLE[name]
    with c.at(x, y, size / 120):
        if style == "bunches":
            for side in (-1, 1):
                c.oval(side * 57, 2, 15, 24, hair)
                c.disc(side * 51, -21, 8, YELLOW)
        if style == "bob":
            c.box(-57, -56, 114, 104, hair, 44)
        else:
            c.oval(0, -12, 51, 45, hair)
            for side in (-1, 1):
                c.disc(side * 47, 9, 9, darker(skin, 0.07))
        c.oval(0, 5, 46, 43, skin)
        if style == "curly":
            for curl in ((-42, -20), (-32, -37), (-12, -43), (12, -43), (32, -37), (42, -20), (-14, -31), (13, -32)):
                c.disc(*curl, 14, hair)
        elif style == "short":
            c.path("M-48 0 C-56 -66 56 -66 48 0 Q40 -10 36 -24 Q14 -10 -8 -20 L-4 -13 Q-24 -14 -34 -24 "
                   "Q-40 -10 -48 0 Z M-4 -54 Q2 -68 16 -66 Q10 -60 12 -52 Z", hair)
        else:
            c.path("M-49 6 C-56 -68 56 -68 49 6 Q22 -6 8 -30 Q-12 -6 -49 6 Z", hair)
        if style == "bob":
            c.star(34, -30, 11, YELLOW)
        face(c, 0, 15, 84, mood)


def avatar(c, name, x, y, size, mood="smile"):
    """Head and shoulders on a disc."""
    shirt = PEOPLE[name].shirt
    with c.at(x, y, size / 200):
        with c.clipped(-98, -98, 196, 196, 98):
            c.fill(lighter(shirt, 0.7))
            c.oval(0, 104, 62, 54, shirt)
            c.oval(0, 52, 17, 16, darker(PEOPLE[name].skin, 0.08))
            head(c, name, 0, -6, 138, mood)
        c.disc(0, 0, 95, None, WHITE, 8)


def child(c, name, x, y, size, mood="laugh"):
    """A whole, waving figure, `size` high."""
    skin, _, style, shirt = PEOPLE[name]
    with c.at(x, y, size / 220):
        for side in (-1, 1):
            c.line([(side * 13, 60), (side * 14, 100)], skin, 13)
            c.oval(side * 18, 103, 14, 7, darker(shirt, 0.45))
        for hand in ((-44, 48), (56, -2)):
            c.line([(hand[0] * 0.35, 16), hand], skin, 12)
            c.disc(*hand, 8, skin)
        if style in ("bunches", "bob"):
            c.polygon([(-17, 4), (17, 4), (33, 70), (-33, 70)], shirt, shirt, 10)
        else:
            c.box(-25, 46, 50, 32, darker(BLUE, 0.5), 7)
            c.box(-27, 0, 54, 58, shirt, 14)
        head(c, name, 0, -46, 118, mood)


def mascot(c, x, y, size, mood="laugh", colour=TEAL, arms=40):
    """Zorbi, a round creature with a star on its feeler. `arms` lifts both arms by that many degrees."""
    with c.at(x, y, size / 200):
        c.path("M0 -50 Q-2 -70 10 -80", None, darker(colour), 6)
        c.star(13, -83, 16, YELLOW)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.oval(28, 88, 21, 11, darker(colour))
                c.disc(44, -42, 17, colour)
                c.disc(45, -43, 9, lighter(colour, 0.6))
                with c.at(58, 28, turn=-arms):
                    c.line([(0, 0), (30, 0)], darker(colour, 0.1), 20)
        c.path("M0 -56 C52 -56 70 -14 70 26 C70 72 40 90 0 90 C-40 90 -70 72 -70 26 C-70 -14 -52 -56 0 -56 Z", colour)
        c.oval(0, 2, 53, 41, CREAM)
        c.oval(0, 67, 27, 15, lighter(colour))
        face(c, 0, 0, 104, mood)
