"""The song page's pictures, and the song and the video cover of the homework sample."""

from kit import props
from kit.canvas import gradient
from kit.icons import icon, icon_button
from kit.palette import (BLUE, BROWN, CREAM, GRASS, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RAINBOW, RED, SKY, WHITE,
                         YELLOW, darker, faded, lighter, mix)
from kit.scenes import cloud, flower

# A ball's mass, and so the height of its flight, follows from this width.
BALL = 358
BALLS = {"white": WHITE, "red": RED, "green": GREEN, "orange": ORANGE, "blue": BLUE, "yellow": YELLOW, "pink": PINK,
         "purple": PURPLE, "brown": BROWN, "black": INK}

# "My Animal Friends": one bar of introduction, then a bar to each line. The sample's captions follow these times.
BEAT = 0.5
BAR = 4 * BEAT
LINES = (
    ("Hello, little cat!", "G4:.5 C5:.5 C5:.5 D5:.5 E5:2", "C3 G3+E4"),
    ("Hello, little dog!", "A4:.5 D5:.5 D5:.5 E5:.5 F5:2", "D3 A3+F4"),
    ("Hop, rabbit, hop!", "G5 E5:.5 C5:.5 A5:2", "F3 A3+C4"),
    ("Jump, green frog!", "G5 F5 D5:2", "G3 B3+D4"),
    ("Come and play,", "E5 G5 C5:2", "A3 C4+E4"),
    ("my friends!", "D5 C5:3", "C3 G3+E4"),
)


def song(track):
    track.melody("C5:.5 E5:.5 G5:.5 E5:.5 D5 G4", BEAT, "bell", at=0, volume=0.2)
    for bar, (words, tune, chords) in enumerate(LINES, 1):
        track.melody(tune, BEAT, "flute", at=bar * BAR, volume=0.16, ring=0.05)
        track.melody(f"{chords} {chords}", BEAT, "piano", at=bar * BAR, volume=0.1)
        track.say(words, "amy", at=bar * BAR, volume=0.8)
    track.fit((len(LINES) + 1.5) * BAR)


def ball(c, colour):
    radius = c.cx - 4
    rim = GREY if colour == WHITE else darker(colour, 0.15)
    c.disc(c.cx, c.cy, radius, gradient(lighter(colour, 0.2), mix(colour, rim, 0.3), 0, c.h), rim, 6)
    c.arc(c.cx, c.cy, radius * 0.84, -62, -28, faded(WHITE, 0.6), 16)


def bank(c):
    """Shown at twice its size. The lake lies behind the captions, and suits both their white and their brown."""
    for x in range(0, c.w + 1, 90):
        c.oval(x, 46, 62, 30 + x % 180 / 9, GREEN if x % 180 else mix(GREEN, GRASS, 0.5))
    for x in range(45, c.w, 90):
        flower(c, x, 27, 16, WHITE if x % 180 == 45 else PINK)
    # No near shore: a tablet stretches this picture but not the captions' place, so no band could stay centred on them.
    c.box(0, 48, c.w, c.h, gradient(lighter(BLUE, 0.2), BLUE, 48, c.h))
    c.box(0, 46, c.w, 5, CREAM)
    for x, y in ((40, 170), (110, 202), (430, 200), (500, 166)):
        with c.at(x, y):
            c.path("M-20 0 Q-10 8 0 0 Q10 8 20 0", None, lighter(BLUE, 0.45), 3)


def sky(c):
    """As wide as a tablet; a phone shows its middle."""
    c.fill(gradient(SKY, lighter(SKY, 0.8), 0, c.h))
    with c.translucent(0.4):
        for ring, colour in enumerate(RAINBOW[:7]):
            c.arc(c.cx, 830, 300 - 14 * ring, -100, 100, colour, 14.5)
    for x, y, size in ((210, 190, 150), (520, 270, 120), (150, 690, 170), (570, 700, 170)):
        cloud(c, x, y, size)
    for x, y, colour in ((200, 390, PINK), (490, 150, PURPLE), (530, 470, ORANGE)):
        icon(c, "note", x, y, 50, lighter(colour, 0.3))


def recipes(pack):
    songs = pack.folder("gamePublic/game/songs")
    for name, colour in BALLS.items():
        songs.picture(f"songs_{name}Ball.png", BALL, BALL, ball, colour)
    songs.picture("songs_bg.png", 540, 226, bank)
    songs.picture("templet.png", 1440, 150, lambda c: c.fill(WHITE))
    songs.picture("tryAgain.png", 300, 300, icon_button, "again", ORANGE)
    songs.particles("ballPlist.plist", props.star, maxParticles=26, duration=0, lifetime=0.7, lifetimeVariance=0.2,
                    angleVariance=180, speed=520, speedVariance=200, gravityY=-700, spreadX=50, spreadY=50,
                    startSize=70, startSizeVariance=20, endSize=16, spinVariance=300, endColor="#FFFFFF00")

    lesson = pack.lesson
    lesson.sound("song_friends.mp3", song)
    lesson.picture("song_sky.png", 720, 960, sky)
    for pet in ("cat", "dog"):
        lesson.thing(f"song_{pet}.png", pet, 260)
    lesson.scene("video_cover.png", "farm", "pig2", "amy", "rabbit", size=(446, 260), radius=14)
    lesson.speech("video_intro.mp3", "Let's watch a video about the farm!")
