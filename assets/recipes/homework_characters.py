"""The headset, the microphone and the hint sign. Their eyes are separate pictures, so that they can blink."""

from kit.icons import icon
from kit.palette import (BLUE, BROWN, CREAM, GREY, NAVY, ORANGE, RED, SHADOW, SKY, TEAL, WHITE, WOOD, YELLOW, darker,
                         faded, lighter)
from kit.people import cheeks, eyes, mouth

BLINK = ("smile", "blink")


def round_board(c):
    c.disc(148, 164, 142, SHADOW)
    c.disc(148, 154, 142, WHITE)
    c.disc(148, 154, 129, lighter(SKY, 0.7), SKY, 20)


def halo(c):
    for radius, alpha in ((174, 0.25), (160, 0.45)):
        c.disc(c.cx, c.cy, radius, faded(YELLOW, alpha))


def headset(c, beat):
    c.arc(110, 108, 72, -90, 90, NAVY, 14)
    c.disc(110, 116, 60, YELLOW)
    for side in (-1, 1):
        c.box(110 + side * 76 - 12, 96, 24, 44, darker(RED, 0.15), 12)
        c.box(110 + side * 63 - 12, 86, 24, 64, RED, 12)
    cheeks(c, 110, 118, 96)
    mouth(c, 110, 118, 96, ("smile", "talk", "laugh", "talk")[beat])
    for x, y, turn, colour in ((62, 188, 15, BLUE), (110, 199, 0, ORANGE), (158, 188, -15, TEAL))[:beat]:
        with c.at(x, y, turn=turn):
            icon(c, "note", 0, 0, 28, colour)


def microphone(c, mood):
    body = RED if mood == "laugh" else BLUE
    c.path("M5 96 C5 178 103 178 103 96 M54 160 L54 188 M28 190 L80 190", None, NAVY, 9)
    with c.clipped(13, 2, 82, 142, 41):
        c.fill(body)
        c.box(0, 50, c.w, 66, CREAM)
    for y, half in ((18, 14), (28, 22), (38, 25)):
        c.line([(54 - half, y), (54 + half, y)], lighter(body, 0.5), 4)
    cheeks(c, 54, 82, 84)
    mouth(c, 54, 82, 84, mood)


def sound_waves(c, waves, colour):
    """Faces left, towards the text of a bubble whose speaker is on the right, and keeps to its own right
    half, where the longest rows of text do not reach."""
    c.disc(70, c.cy, 5, colour)
    for wave in range(waves):
        c.arc(71, c.cy, 12 + 8 * wave, -130, -50, colour, 4.5)


def hint_sign(c, frame):
    """A light bulb whose board turns over from a question mark to "try again"."""
    c.glow(110, 66, 66, YELLOW)
    for side in (-1, 1):
        c.line([(110 + side * 12, 200), (110 + side * 18, 262)], BROWN, 8)
        c.oval(110 + side * 24, 266, 16, 8, RED)
        c.path(f"M{110 + side * 18} 130 Q{110 + side * 84} 128 {110 + side * 78} 188", None, BROWN, 7)
    c.box(88, 104, 44, 104, GREY, 14)
    c.path("M95 127 L125 127 M95 137 L125 137", None, darker(GREY), 3)
    c.path("M90 118 C88 100 60 94 60 62 C60 -2 160 -2 160 62 C160 94 132 100 130 118 Z", YELLOW, ORANGE, 3)
    cheeks(c, 110, 66, 90)
    mouth(c, 110, 66, 90, "smile" if frame < 3 else "talk")
    with c.at(110, 188):
        c.ctx.scale(1, (1, 0.65, 0.2, 0.3, 0.75, 1)[frame])
        c.board(CREAM, WOOD, 14, (-80, -42, 160, 86), width=4, lip=4)
        if frame < 3:
            c.text("?", 0, -1, 66, ORANGE)
        else:
            c.text("再试一次", 0, -1, 32, RED)
    for side in (-1, 1):
        c.disc(110 + side * 79, 188, 9, YELLOW, ORANGE, 2)


def recipes(pack):
    image = pack.folder("gamePublic/image")
    image.picture("circleboard.png", 296, 312, round_board)
    image.picture("circleyellow.png", 284, 284, lambda c: c.disc(c.cx, c.cy, 129, None, ORANGE, 21))
    image.picture("circleLight.png", 352, 352, halo)

    light, mic = image.folder("light"), image.folder("micphone")
    for beat in range(4):
        light.picture(f"headset_l{beat + 1}.png", 220, 228, headset, beat)
    for number, mood in enumerate(("smile", "talk", "laugh"), 1):
        mic.picture(f"microphone_mouth{number}.png", 108, 196, microphone, mood)
    for frame in range(6):
        light.picture(f"i13_paizi_{frame + 1:04}.png", 220, 350, hint_sign, frame)

    # Each pair of eyes is drawn off centre by as much as its fixed place differs from the face's.
    for number, mood in enumerate(BLINK, 1):
        light.picture(f"headset_eye_l{number}.png", 80, 40, eyes, 42, 23, 96, mood)
        mic.picture(f"microphone_eye{number}.png", 70, 110, eyes, 35, 22, 84, mood)
        light.picture(f"lighteye{number}.png", 130, 60, eyes, 65, 30, 180, mood)

    light.picture("sr_sound.png", 80, 52, sound_waves, 3, GREY)
    for waves in (1, 2, 3):
        light.picture(f"sr_sound{waves}.png", 80, 52, sound_waves, waves, darker(ORANGE, 0.1))
