"""The tiles, the bar and the tones of the three loading screens."""

import math

from kit import props
from kit.canvas import polar
from kit.palette import (BROWN, CREAM, GREEN, MIST, ORANGE, RED, SKY, TEAL, WHITE, YELLOW, darker, faded, lighter)
from kit.people import face
from kit.sound import RATE, frequency

SCALE = "C5 D5 E5 F5 G5 A5 B5 C6 D6".split()

# The first two formants of each vowel in a child's voice, in hertz.
O, E, I, A = (520, 950), (560, 2300), (340, 2900), (950, 1450)
# note, vowel, whether the syllable starts with a hiss
SYLLABLES = (("C4", O, False), ("D4", E, False), ("E4", I, False), ("F4", A, True), ("G4", O, True),
             ("A4", A, False), ("B4", I, True))

TILE, TILE_LIP, TILE_RADIUS = 306, 17, 48


def tile(c):
    c.box(1, TILE_LIP, TILE - 2, TILE - 1, darker(MIST, 0.08), TILE_RADIUS)
    tile_face(c, WHITE, MIST, 4)


def tile_face(c, fill, rim, width):
    c.box(width / 2, width / 2, TILE - width, TILE - width, fill, TILE_RADIUS - width / 2, rim, width)


def lion(c):
    for tuft in range(12):
        c.disc(*polar(c.cx, c.cy, 76, tuft * 30), 27, ORANGE)
    for side in (-1, 1):
        c.disc(c.cx + side * 46, c.cy - 48, 19, darker(ORANGE), YELLOW, 9)
    c.disc(c.cx, c.cy, 66, YELLOW)
    c.oval(c.cx, c.cy + 22, 27, 22, CREAM)
    face(c, c.cx, c.cy + 2, 118)
    c.oval(c.cx, c.cy + 8, 10, 7, BROWN)


def screen(c):
    c.board(lighter(SKY, 0.75), TEAL, 64, width=22, lip=14)
    for place, colour in enumerate((RED, YELLOW, GREEN)):
        c.disc(c.w - 170 + place * 42, c.h - 84, 13, colour)


def sing(track, note, formants, hiss):
    pitch, count = frequency(note), int(0.5 * RATE)
    harmonics = [(n, 0.5 / n ** 2 + sum(1 / (1 + ((n * pitch - formant) / 130) ** 2) / rank
                                         for rank, formant in enumerate(formants, 1))) for n in range(1, 11)]

    def sample(i):
        time = i / RATE
        phase = math.tau * pitch * time + 0.5 * math.sin(math.tau * 5.5 * time)
        swell = min(1, time / 0.04, (count - i) / (0.2 * RATE))
        return swell * sum(strength * math.sin(n * phase) for n, strength in harmonics)

    if hiss:
        track.whoosh(0.06, volume=0.3)
    track.add([sample(i) for i in range(count)], volume=0.6 / sum(strength for _, strength in harmonics))


def recipes(pack):
    loading = pack.folder("res/loading")
    loading.picture("white.png", TILE, TILE + TILE_LIP, tile)
    loading.picture("greenborder.png", TILE, TILE, tile_face, None, GREEN, 10)
    loading.picture("green.png", TILE, TILE, tile_face, GREEN, GREEN, 10)
    loading.picture("circle.png", 220, 220, lambda c: c.disc(c.cx, c.cy, 102, faded(YELLOW, 0.3), YELLOW, 12))
    loading.picture("lion.png", 210, 210, lion)
    loading.picture("loardbg.png", 816, 32, lambda c: c.box(2, 2, c.w - 4, c.h - 4, WHITE, 14, SKY, 4))
    loading.picture("loard.png", 802, 18, props.bar, GREEN)
    loading.picture("screen.png", 1002, 679, screen)
    loading.sound("click.mp3", lambda track: track.slide(500, 1100, 0.07).melody("C6", 0.05, "marimba"))

    for number, note in enumerate(SCALE, 1):
        pack.melody(f"gamePublic/audio/tonality{number}.mp3", note, 0.4, "piano")
    for number, syllable in enumerate(SYLLABLES, 1):
        pack.sound(f"gamePublic/syllableAudio/syllable{number}.mp3", sing, *syllable)
    # The homework opens 1.5 s after this starts.
    pack.sound("gamePublic/audio/ready_go.mp3", lambda track: track.say("Ready?").say("Go!", at=0.75)
               .melody("C5+G5+C6", 0.3, at=0.75, volume=0.1).fit(1.4))
