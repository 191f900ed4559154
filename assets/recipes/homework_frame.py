"""What surrounds every question: the top board, the star jar, Next, the score and the two overlays."""

from kit import props
from kit.canvas import gradient
from kit.icons import icon_button
from kit.palette import (BLUE, CREAM, GREY, INK, MIST, NAVY, ORANGE, RED, SHADOW, SKY, WHITE, WOOD, YELLOW, darker,
                         faded, lighter, mix)
from kit.people import mascot
from kit.scenes import cloud

TEXTS = {
    "iscontinue": "是否继续上次的作业？",
    "lasttime": "上次做到第",
    "lasttime2": "题",
    "restart": "重新开始",
    "continue": "继续做题",
    "hint": "游戏还没准备好\n请稍后再来吧",
}


def top_board(c):
    # Question pictures reach 14 points up under the lower edge.
    for drop, colour in ((3, SHADOW), (0, BLUE)):
        with c.translucent(colour[3]):
            for x in range(0, c.w + 1, 60):
                c.oval(x, 165 + drop, 34, 16, faded(colour, 1))
    c.box(0, 0, c.w, 171, gradient(lighter(BLUE, 0.3), BLUE, 0, 165))
    for x, y, size in ((270, 36, 90), (560, 138, 70), (820, 38, 76)):
        cloud(c, x, y, size, faded(WHITE, 0.22))


def jar(c, star_size=0, shine=False):
    c.box(14, 30, 92, 100, faded(WHITE, 0.55), 30, WHITE, 5)
    c.box(28, 12, 64, 22, WOOD, 8, darker(WOOD), 3)
    if shine:
        c.glow(60, 82, 58, YELLOW)
    if star_size:
        props.gold_star(c, 60, 80, star_size, "joy")
    else:
        c.star(60, 83, 30, lighter(BLUE, 0.35), inner=0.58)
    c.arc(46, 62, 22, -88, -45, WHITE, 4)
    if shine:
        c.sparkle(106, 30, 14)
        c.sparkle(12, 112, 11)


def wings(c, lift):
    for flip in (False, True):
        with c.at(c.cx, c.cy + 10, flip=flip), c.at(30, 0, turn=-lift):
            c.path("M0 0 Q20 -34 78 -28 Q80 -12 64 -8 Q66 8 48 6 Q42 22 0 0 Z", WHITE, SKY, 4)


def score_board(c):
    c.board(WHITE, YELLOW, 36, width=7)
    with c.clipped(1, 1, c.w - 2, c.h, 36):
        c.box(0, 0, c.w, 62, YELLOW)
    c.text("得分", c.cx, 33, 36, darker(ORANGE, 0.55))


def leave_board(c):
    c.board(WHITE, CREAM, 56, (1, 130, c.w - 2, c.h - 131), lip=10)
    mascot(c, c.cx, 165, 320, "sad", arms=-40)
    c.text("作业还没做完，要退出吗？", c.cx, 420, 54, INK)
    c.text("点一点旁边的空白处，接着做题", c.cx, 510, 36, darker(GREY, 0.3))
    # The overlay writes its white confirm label 278 points below the centre.
    c.board(ORANGE, radius=60, box=(70, c.cy + 278 - 54, c.w - 140, 116))


def resume_board(c):
    c.box(0, 0, c.w, c.h, WHITE, 44)
    row = c.h * 0.74
    with c.clipped(0, 0, c.w, c.h, 44):
        c.box(0, 0, c.w, 20, ORANGE)
        c.box(c.cx, row, c.cx, c.h, CREAM)
        c.path(f"M0 {row} L{c.w} {row} M{c.cx} {row} L{c.cx} {c.h}", None, MIST, 3)
    for x in (c.w * 0.17, c.w * 0.83):
        props.gold_star(c, x, c.cy, 34, "smile")


def recipes(pack):
    pack.plist("gamePublic/ch_utf8.xml", TEXTS)

    image = pack.folder("gamePublic/image")
    image.picture("topBoard.png", 1080, 184, top_board)
    image.picture("clarity.png", 160, 160, lambda c: None)  # Close's tap area
    image.picture("close.png", 104, 104, icon_button, "cross", RED)
    image.picture("progressGrap.png", 746, 19, props.bar, MIST)
    image.picture("ProgressRed.png", 746, 19, props.bar, RED)
    image.picture("nextGrap.png", 400, 108, props.pill, mix(GREY, NAVY, 0.25), "跳过", "next")
    image.picture("nextYellow.png", 400, 108, props.pill, ORANGE, "下一题", "next")
    image.picture("nextYellow1.png", 400, 108, props.pill, ORANGE, "跳过", "next")
    image.picture("close_tx.png", 780, 780, leave_board)
    image.picture("continue.png", 840, 480, resume_board)
    image.picture("icon_return.png", 130, 130, icon_button, "back", ORANGE)
    image.picture("icon_return2.png", 130, 130, icon_button, "back", darker(ORANGE, 0.12))

    image.picture("star_jar.png", 120, 136, jar)
    stars = image.folder("star")
    for number, (size, shine) in enumerate(((30, False), (44, True), (37, False)), 1):
        stars.picture(f"xingxing_{number}.png", 120, 136, jar, size, shine)
    for number, mood in enumerate(("laugh", "joy", "wink", "smile"), 1):
        stars.picture(f"star{number}.png", 170, 170, props.star, mood)
    stars.picture("starlight.png", 240, 240, props.glow)
    stars.picture("wing1.png", 240, 140, wings, 0)
    stars.picture("wing2.png", 240, 140, wings, 25)
    stars.particles("star.plist", props.sparkle, maxParticles=40, lifetime=0.6, lifetimeVariance=0.2,
                    angleVariance=180, speed=150, speedVariance=60, spreadX=30, spreadY=30, startSize=52,
                    startSizeVariance=16, endSize=8, spinVariance=180, startColor="#FFD23FFF", endColor="#FF9A3C00")

    pack.picture("gamePublic/score/score.png", 210, 222, score_board)
    pack.picture("gamePublic/score/score_icon.png", 76, 76, props.star, "joy")

    audio = pack.folder("gamePublic/audio")
    audio.melody("right.mp3", "E5 G5 C6+E6:3", 0.09)
    audio.sound("wrong.mp3", lambda track: track.melody("E4 C4:2", 0.16, "marimba", volume=0.55))
    audio.sound("starfly.mp3", lambda track: track.whoosh(0.9, volume=0.25)
                .melody("C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7:3", 0.09, at=0, volume=0.16))
    audio.sound("speak_pubShowPicEfc.mp3", lambda track: track.whoosh(0.35).slide(300, 800, 0.18, at=0.42)
                .melody("G5 C6", 0.1, "marimba"))
