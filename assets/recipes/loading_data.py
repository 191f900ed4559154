"""What a host hands to the music and spell loading screens: the loading path of the homework sample."""

from kit import scenes
from kit.palette import CREAM, SHADOW, TEAL, darker
from kit.people import face, mascot

LAST_PICTURE = 10


def walk_to_the_dog(c, number):
    scenes.meadow(c, 0.66)
    scenes.tree(c, c.w * 0.08, c.h * 0.72, 300)
    ground, arrived = c.h * 0.9, number == LAST_PICTURE
    x = 130 + number * 56
    for place in (x, 910):
        c.oval(place, ground - 6, 90, 14, SHADOW)
    scenes.thing(c, "dog", 910, ground - 115, 230)
    mascot(c, x, ground - 125 - number % 2 * 40, 250, "joy" if arrived else "laugh")


def robot(c, mood):
    c.box(4, 4, c.w - 8, c.h - 8, CREAM, 44, darker(TEAL, 0.1), 8)
    face(c, c.cx, c.cy - 4, 130, mood)


def recipes(pack):
    music, spell = (pack.folder(f"res/loading-data/loading-{kind}") for kind in ("music", "spell"))
    music.copy("samples/homework/loading-music/loading.plist")
    for number in range(LAST_PICTURE + 1):
        music.picture(f"t{number}.jpg", 1080, 760, walk_to_the_dog, number)

    spell.copy("samples/homework/loading-spell/loading.plist")
    for mood in ("smile", "joy", "sleep"):
        spell.picture(f"{mood}.png", 170, 150, robot, mood)
