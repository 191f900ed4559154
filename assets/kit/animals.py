"""The animals whose emoji would not do for small children. Each fits a square of `size`."""

from .palette import (BROWN, CREAM, GREEN, GREY, INK, ORANGE, PINK, RED, SAND, WHITE, WOOD, YELLOW, darker, faded,
                      lighter, mix)


def _eye(c, x, y, radius):
    c.oval(x, y, radius * 0.85, radius, INK)
    c.disc(x + radius * 0.28, y - radius * 0.38, radius * 0.34, WHITE)


def _cheek(c, x, y):
    c.oval(x, y, 9, 6, faded(RED, 0.4))


def frog(c, x, y, size):
    with c.at(x, y, size / 200):
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                with c.at(58, 56, turn=28):
                    c.oval(0, 0, 24, 37, darker(GREEN))
                for toe in ((88, 78), (90, 90), (72, 91)):
                    c.line([(56, 86), toe], darker(GREEN), 11)
        c.oval(0, 42, 50, 48, GREEN)
        c.oval(0, 52, 27, 33, lighter(YELLOW, 0.6))
        c.oval(0, -22, 76, 48, GREEN)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                for toe in ((17, 91), (31, 92), (44, 91)):
                    c.line([(39, 40), (32, 80), toe], GREEN, 12)
                c.disc(39, -63, 29, GREEN)
                c.disc(39, -63, 20, WHITE)
                c.disc(7, -32, 2.2, darker(GREEN, 0.5))
                _cheek(c, 54, -16)
        for side in (-1, 1):
            _eye(c, side * 37, -62, 13)
        c.path("M-34 -18 Q0 -10 34 -18 C28 18 -28 18 -34 -18 Z", darker(RED, 0.6), darker(RED, 0.6), 3)
        c.oval(0, 2, 15, 7, PINK)


def duck(c, x, y, size):
    with c.at(x, y, size / 200):
        c.path("M-40 8 C-10 -2 30 22 64 4 Q80 -4 90 -16 C104 50 70 94 6 94 C-74 94 -88 30 -40 8 Z", YELLOW)
        c.path("M-10 38 C14 28 34 42 58 32 C56 76 -8 84 -10 38 Z", mix(YELLOW, ORANGE, 0.55))
        c.path("M-60 -42 Q-82 -34 -96 -40 C-98 -14 -74 -10 -56 -16 Z", ORANGE, ORANGE, 4)
        c.path("M-26 -78 Q-28 -92 -38 -94 M-22 -78 Q-18 -92 -8 -94", None, YELLOW, 7)
        c.disc(-24, -36, 47, YELLOW)
        _eye(c, -41, -45, 10)
        _cheek(c, -27, -22)


def dog(c, x, y, size):
    with c.at(x, y, size / 200):
        c.path("M36 76 Q80 72 80 26", None, BROWN, 14)
        for side in (-1, 1):
            c.oval(side * 41, 76, 21, 20, darker(WOOD, 0.15))
        c.oval(0, 50, 42, 45, WOOD)
        c.oval(0, 44, 19, 28, CREAM)
        for side in (-1, 1):
            c.oval(side * 19, 87, 16, 11, SAND)
        c.path("M-29 14 Q0 32 29 14", None, RED, 10)
        c.disc(0, 31, 7, YELLOW)
        c.oval(0, -36, 60, 54, WOOD)
        c.path("M-6 -89 Q0 -91 6 -89 Q8 -52 18 -34 L-18 -34 Q-8 -52 -6 -89 Z", CREAM)
        c.oval(0, -13, 32, 27, CREAM)
        c.box(-8, -12, 16, 21, PINK, 8)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.path("M34 -84 C66 -98 92 -52 84 -20 C78 0 56 -8 54 -32 Q52 -62 34 -84 Z", BROWN)
                c.path("M0 -24 L0 -16 Q8 -5 18 -15", None, INK, 3.5)
                _cheek(c, 41, -19)
        for side in (-1, 1):
            _eye(c, side * 27, -44, 10.5)
        c.oval(0, -27, 11, 7.5, INK)


def cat(c, x, y, size):
    stripe = darker(ORANGE, 0.3)
    with c.at(x, y, size / 200):
        c.path("M34 82 C96 86 66 36 86 22", None, stripe, 15)
        c.path("M-24 8 C-54 36 -60 94 -30 94 L30 94 C60 94 54 36 24 8 Z", ORANGE)
        c.oval(0, 48, 20, 27, CREAM)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.oval(19, 88, 15, 10, CREAM)
                c.polygon([(16, -70), (56, -92), (60, -44)], ORANGE, ORANGE, 10)
        c.oval(0, -28, 68, 51, ORANGE)
        c.oval(0, -8, 26, 19, CREAM)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                c.polygon([(36, -73), (51, -82), (53, -62)], PINK, PINK, 4)
                c.line([(8, -71), (7, -58)], stripe, 6)
                c.path("M0 -16 L0 -9 Q7 0 15 -8 M52 -18 L80 -23 M52 -8 L78 -3", None, INK, 3)
        for side in (-1, 1):
            _eye(c, side * 30, -35, 11)
        c.oval(0, -19, 7, 5, RED)


def rabbit(c, x, y, size):
    def fur(*oval):
        """Outlined, because it stands on white cards too."""
        c.oval(*oval, WHITE, GREY, 2.5)

    with c.at(x, y, size / 200):
        fur(46, 72, 15, 15)
        fur(0, 58, 40, 37)
        for flip in (False, True):
            with c.at(0, 0, flip=flip):
                fur(24, 88, 19, 10)
                c.path("M23 50 Q20 72 8 64", None, GREY, 2.5)
                with c.at(25, -59, turn=12):
                    fur(0, 0, 16, 39)
                    c.oval(0, 0, 7, 27, PINK)
        fur(0, 2, 52, 42)
        for side in (-1, 1):
            _eye(c, side * 23, -4, 9)
            _cheek(c, side * 35, 15)
        c.path("M-12 19 Q-6 27 0 18 Q6 27 12 19 M0 18 L0 11", None, INK, 3)
        c.oval(0, 9, 6, 4.5, PINK)


def goldfish(c, x, y, size):
    with c.at(x, y, size / 200):
        c.path("M44 0 Q66 -44 94 -44 Q82 0 94 44 Q66 44 44 0 Z", RED)
        c.path("M-42 -44 Q-14 -86 30 -68 L22 -32 Z M-26 46 Q-8 78 20 66 L16 36 Z", RED)
        c.path("M-94 0 C-84 -68 26 -72 60 0 C26 72 -84 68 -94 0 Z", ORANGE)
        c.path("M-22 10 Q4 -6 16 6 Q12 32 -22 10 Z", RED)
        c.path("M-80 14 Q-68 28 -52 17", None, INK, 4)
        _eye(c, -56, -12, 10)


ANIMALS = {animal.__name__: animal for animal in (cat, dog, duck, frog, goldfish, rabbit)}
