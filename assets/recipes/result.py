"""The result screen with its counting machine, and the share card. Both lie on a nearly black layer."""

from kit import props
from kit.canvas import gradient, polar
from kit.icons import icon_button
from kit.palette import (BLUE, CREAM, GREEN, GREY, INK, MIST, NAVY, ORANGE, PURPLE, RAINBOW, RED, TEAL, WHITE, YELLOW,
                         darker, faded, lighter, mix, rgb)
from kit.people import face, mascot

# frame on the result screen, picture on the share card, metal, rim, face
MEDALS = (
    ("gold", "jinpai", YELLOW, ORANGE, "joy"),
    ("silver", "yinpai", rgb("DDE5EF"), rgb("9AA9BF"), "laugh"),
    ("copper", "tongpai", rgb("F0AE78"), rgb("BF7340"), "smile"),
)


def rays(c, radius, count):
    for ray in range(count):
        with c.at(c.cx, c.cy, turn=360 * ray / count):
            light = gradient(faded(YELLOW, 0), faded(YELLOW, 0.75), -radius, 0)
            c.polygon([(0, 0), polar(0, 0, radius, -7), polar(0, 0, radius, 7)], light)


def confetti_ring(c):
    for place in range(16):
        x, y = polar(c.cx, c.cy, c.cx - (20 if place % 2 else 50), place * 22.5)
        if place % 2:
            c.sparkle(x, y, 17, CREAM)
        else:
            c.star(x, y, 17, RAINBOW[place // 2])


def medal(c, x, y, radius, metal, rim, mood):
    with c.at(x, y, radius / 100):
        for bump in range(18):
            c.disc(*polar(0, 0, 85, bump * 20), 15, rim)
        c.disc(0, 0, 84, metal, lighter(metal, 0.6), 5)
        c.disc(0, 0, 69, mix(metal, rim, 0.6))
        c.star(0, 3, 64, lighter(metal, 0.45), inner=0.58)
        face(c, 0, 3, 58, mood)
        c.sparkle(-58, -58, 17)


def screen_medal(c, *look):
    # High in its frame, so that the ribbon covers only its lower edge.
    medal(c, c.cx, 150, 148, *look)


def card_medal(c, *look):
    rays(c, c.cx, 14)
    for turn, colour in ((20, RED), (-20, BLUE)):
        with c.at(c.cx, c.cy - 20, turn=turn):
            c.polygon([(-58, 0), (58, 0), (58, 310), (0, 265), (-58, 310)], colour)
    medal(c, c.cx, c.cy - 20, 215, *look)


def ribbon(c):
    # The medal's word is centred 11 points left of and 58 above the frame's centre.
    for flip in (False, True):
        with c.at(c.cx - 11, c.cy - 58, flip=flip):
            c.polygon([(220, -20), (345, -20), (312, 30), (345, 80), (220, 80)], darker(RED, 0.2))
            c.polygon([(220, 50), (272, 50), (220, 80)], darker(RED, 0.6))
    c.box(c.cx - 11 - 274, c.cy - 58 - 54, 548, 108, RED, 14)
    c.box(c.cx - 11 - 262, c.cy - 58 - 44, 524, 88, None, 8, lighter(RED, 0.3), 3)


def lettering(c, text):
    c.text(text, c.cx, c.cy, 70, CREAM, darker(RED, 0.45), max_width=c.w - 24)


def machine(c):
    c.board(PURPLE, radius=110, box=(c.cx - 235, 4, 480, 260), width=8)
    c.board(BLUE, radius=64, box=(1, 140, c.w - 2, c.h - 141), width=9, lip=14)
    c.box(c.cx - 292, 180, 584, 210, NAVY, 32)
    for bulb in range(13):
        for y in (164, 412):
            c.disc(c.cx + (bulb - 6) * 44, y, 9, YELLOW if bulb % 2 else WHITE)


def lever(c, direction):
    # The lever's place follows the screen's width and the machine's size does not. So the handle clears the machine on
    # a narrow phone, and its axle, which runs behind the machine, still reaches it on a tablet.
    with c.at(c.cx + 42, c.cy - direction * 67):
        c.box(-c.cx - 42, -16, c.cx + 42, 32, darker(BLUE), 8)
        c.line([(0, 0), (0, direction * 135)], MIST, 16)
        c.disc(0, 0, 28, BLUE, darker(BLUE), 6)
        c.disc(0, direction * 138, 36, RED)
        c.disc(-11, direction * 138 - 12, 9, lighter(RED, 0.6))


def reel(c, digit):
    c.board(CREAM, WHITE, 24)
    c.text(str(digit), c.cx, c.cy - 4, 160, darker(ORANGE, 0.05))


def coin(c):
    c.disc(c.cx, c.cy, c.cx * 0.92, YELLOW, ORANGE, c.w * 0.07)
    c.star(c.cx, c.cy * 1.03, c.cx * 0.58, ORANGE)


def coin_plate(c):
    c.box(3, 10, c.w - 6, c.h - 20, NAVY, 59, PURPLE, 5)


def logo(c):
    mascot(c, 60, c.cy, 116)
    c.text("Zorbi", 220, c.cy + 4, 72, WHITE)


def card_title(c):
    c.text("我完成了今天的作业", c.cx, 92, 88, YELLOW, darker(ORANGE, 0.5))
    c.text("I did it!", c.cx, 212, 84, WHITE)
    for side in (-1, 1):
        props.gold_star(c, c.cx + side * 210, 210, 34)


def card_board(c):
    c.box(0, 0, c.w, c.h, WHITE, 36)
    # The place of the host's QR code.
    c.box(792.5 - 82, c.h - 178.5 - 82, 164, 164, MIST, 12)


def scan_caption(c):
    c.box(0, 0, c.w, c.h, ORANGE, c.cy)
    c.text("扫码一起学", c.cx, c.cy, 26, WHITE)


def fanfare(track):
    """Starts softly, because the spoken praise plays at the same time."""
    track.rest(0.7).melody("G4 C5 E5 G5:2 E5 C5+E5+G5+C6:6", 0.12, "piano", volume=0.16)


def recipes(pack):
    result = pack.folder("res/Account")
    result.mixed_sheet("Account.plist", {
        "apertureIn.png": (720, 720, rays, 360, 12),
        "apertureOut.png": (660, 660, confetti_ring),
        **{f"{name}.png": (300, 420, screen_medal, *look) for name, _, *look in MEDALS},
        "red.png": (720, 230, ribbon),
        "Ex.png": (480, 100, lettering, "Excellent!"),
        "good.png": (480, 100, lettering, "Good job!"),
        "try_harder.png": (480, 100, lettering, "Keep going!"),
        "fuselage.png": (640, 456, machine),
        "startLight.png": (260, 260, props.glow, faded(CREAM, 0.6)),
        "high.png": (560, 230, lever, -1),
        "low.png": (560, 230, lever, 1),
        "coinBg.png": (370, 138, coin_plate),
        "coin.png": (80, 80, coin),
    })
    twinkle = tuple(enumerate((("laugh", YELLOW), ("joy", lighter(YELLOW))), 1))
    result.mixed_sheet("star.plist", {f"loadingstar{n}.png": (176, 176, props.star, *look) for n, look in twinkle})
    result.mixed_sheet("stars.plist", {f"stars{n}.png": (84, 84, props.star, None, fill) for n, (_, fill) in twinkle})
    result.mixed_sheet("qjnumber.plist", {f"qjnumber_{n + 1:03}.png": (176, 186, reel, n) for n in range(10)})

    result.picture("close.png", 150, 150, icon_button, "home", TEAL)
    result.picture("share.png", 150, 150, icon_button, "share", ORANGE)
    result.picture("shared.png", 150, 150, icon_button, "share", darker(ORANGE))
    result.picture("shareLight.png", 250, 250, props.glow)
    result.picture("upon.png", 400, 128, props.pill, GREEN)
    result.picture("updown.png", 400, 128, props.pill, mix(GREEN, INK, 0.45))
    result.picture("havastartlight.png", 270, 110, props.glow)

    # The screen sets these systems' speed to almost nothing, so acceleration has to carry the particles.
    result.particles("1.plist", props.sparkle, maxParticles=36, duration=2.5, lifetime=1.3, lifetimeVariance=0.3,
                     angleVariance=180, radialAcceleration=150, spreadX=30, spreadY=30, startSize=16,
                     startSizeVariance=6, spinVariance=120, startColor="#FFF8E5FF", endColor="#FFD23F00")
    result.particles("5555.plist", coin, 64, maxParticles=40, duration=0.9, lifetime=1.2, lifetimeVariance=0.2,
                     angleVariance=180, radialAcceleration=220, gravityY=-90, spreadX=40, spreadY=10, startSize=15,
                     startSizeVariance=4, spinVariance=240, endColor="#FFFFFF40")

    card = pack.folder("gamePublic/image/cosShare")
    card.picture("logo.png", 320, 120, logo)
    card.picture("biaoti.png", 900, 280, card_title)
    for _, name, *look in MEDALS:
        card.picture(f"{name}.png", 680, 680, card_medal, *look)
    card.picture("dexing.png", 84, 84, props.star, "joy")
    card.picture("wenandise.png", 920, 376, card_board)
    card.picture("btn.png", 169, 46, scan_caption)
    card.picture("xian.png", 3, 110, lambda c: c.fill(lighter(GREY)))

    audio = pack.folder("gamePublic/audio")
    audio.speech("excellent.mp3", "Excellent!")
    audio.speech("good.mp3", "Good job!")
    audio.speech("well_done.mp3", "Well done!")
    audio.sound("hurrah.mp3", fanfare)
    audio.sound("handle.mp3", lambda track: track.slide(420, 140, 0.16).melody("C4 E4 G4 C5 E5 G5", 0.05, "marimba"))
    audio.melody("coin.mp3", "B5 E6:3", 0.07)
    audio.melody("showcoin.mp3", "C6 E6 G6 E6 G6 C7 G6 C7+E6:4", 0.07)
