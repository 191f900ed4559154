"""The three reading games and their notice screen. They lie on a nearly white ground."""

from kit import props
from kit.icons import icon, icon_button
from kit.palette import BLUE, CREAM, GRASS, GREEN, GREY, MIST, ORANGE, RED, SKY, WHITE, YELLOW, darker, faded, lighter
from kit.people import face, mascot

RIM = lighter(BLUE, 0.35)


def board(c, fill, rim):
    # The game stretches it sideways, to between 0.8 and 2.3 times its width.
    c.board(fill, rim=rim, radius=40, lip=14)


def mark(c, symbol, colour):
    # At the right end of a wide picture, which keeps it off the last letters of a long answer.
    c.button(c.w - c.cy, c.cy, c.cy, colour)
    icon(c, symbol, c.w - c.cy, c.cy, c.cy)


def picture_box(c):
    c.board(WHITE, rim=YELLOW, radius=44, width=10, lip=12)
    c.box(22, 22, c.w - 44, c.h * 0.65, lighter(SKY, 0.55), 26)


def plate(c):
    c.disc(c.cx, c.cy, c.cx - 1, MIST)


def ring(c):
    c.disc(c.cx, c.cy, c.cx - 10, None, ORANGE, 18)


def score_face(c, colour, mood):
    c.disc(c.cx, c.cy, c.cx - 4, colour, darker(colour, 0.15), 6)
    face(c, c.cx, c.cy, c.w * 0.92, mood)


def card_back(c):
    c.board(YELLOW, rim=ORANGE, radius=36, width=8, lip=10)
    c.box(26, 26, c.w - 52, c.h - 62, None, 20, faded(WHITE, 0.8), 5)
    for x in (66, c.w - 66):
        for y in (68, c.h - 78):
            c.sparkle(x, y, 20)
    c.disc(c.cx, c.cy - 5, 122, CREAM)
    mascot(c, c.cx, c.cy - 8, 190, "wink")


def card_face(c):
    c.board(WHITE, rim=RIM, radius=36, width=8, lip=10)


def seal(c):
    with c.at(c.cx, c.cy, turn=15):
        c.disc(0, 0, 118, faded(WHITE, 0.85), RED, 12)
        c.disc(0, 0, 98, None, RED, 4)
        c.star(0, -36, 46, RED)
        c.text("GOOD", 0, 38, 50, RED)


def swish(track, start, end):
    track.whoosh(0.3).slide(start, end, 0.2, at=0.05, volume=0.2)


def wrong(track):
    track.melody("E4 C4:2", 0.11, "marimba")


def quiz(pack):
    pack.picture("board.png", 720, 160, board, WHITE, RIM)
    pack.picture("board2.png", 720, 160, board, lighter(GRASS, 0.65), GREEN)
    pack.picture("right.png", 490, 200, mark, "tick", GREEN)
    pack.picture("wrong.png", 490, 200, mark, "cross", RED)
    pack.sound("qin.mp3", swish, 300, 700)
    pack.sound("qout.mp3", swish, 700, 300)
    pack.melody("selectin.mp3", "C5 E5 G5", 0.1, "marimba")
    pack.melody("right.mp3", "G5 C6:2")
    pack.sound("wrong.mp3", wrong)


def speak(pack):
    pack.picture("grayBar.png", 1276, 59, props.bar, lighter(GREY, 0.45))
    pack.picture("whiteBar.png", 1276, 59, props.bar, GRASS)
    pack.picture("floorTile.png", 560, 600, picture_box)
    pack.picture("grayCircle.png", 250, 250, plate)
    pack.picture("yellowAnnulus.png", 250, 250, ring)
    pack.picture("yellowMicUp.png", 410, 410, icon_button, "microphone", darker(YELLOW, 0.04))
    pack.picture("yellowMicDown.png", 390, 390, icon_button, "microphone", ORANGE)
    pack.picture("faceGreen.png", 136, 136, score_face, GRASS, "joy")
    pack.picture("faceYellow.png", 136, 136, score_face, YELLOW, "smile")
    pack.sound("wordShow.mp3", lambda track: track.slide(400, 900, 0.1))
    pack.melody("dragRight.wav", "C5 E5 G5 C6:2", 0.08)
    pack.sound("dragWrong.mp3", wrong)
    pack.melody("micLight.mp3", "A5 E6", 0.08)
    pack.melody("faceIn.mp3", "E5 G5 E6", 0.07)
    pack.speech("veryGood.mp3", "Very good!")
    pack.speech("good.mp3", "Good!")
    pack.speech("exercise.mp3", "Keep practising!")


def cards(pack):
    pack.picture("back1.png", 130, 130, icon_button, "back", BLUE)
    pack.picture("back2.png", 130, 130, icon_button, "back", darker(BLUE, 0.12))
    pack.picture("cardYellow.png", 380, 440, card_back)
    pack.picture("cardWhite.png", 380, 440, card_face)
    pack.picture("seal.png", 270, 270, seal)
    pack.sound("cardin.wav", lambda track: track.whoosh(0.12))
    pack.sound("cardTurnBack.wav", lambda track: track.whoosh(0.25, volume=0.2))
    pack.sound("clickcard.wav", lambda track: track.slide(500, 800, 0.07))
    pack.sound("seal.wav", lambda track: track.slide(220, 70, 0.16, at=0.15, volume=0.8))
    pack.sound("wrong.mp3", wrong)
    pack.sound("allcardout.mp3", lambda track: track.melody("C5 E5 G5 C6:3", 0.1).whoosh(0.6, at=0))


def recipes(pack):
    quiz(pack.folder("res/bookQuestion"))
    speak(pack.folder("res/selectAndSpeak"))
    cards(pack.folder("res/turnOverTheCard"))
    pack.sound("res/spokenGame/yinXiao/SG_kaFeiZou.mp3", swish, 900, 200)
