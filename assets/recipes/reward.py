"""The reward layer's character, taken apart into bones, with its movements and its light."""

import json

from kit.canvas import gradient, polar
from kit.palette import CREAM, TEAL, YELLOW, darker, faded, lighter
from kit.people import face

UNIT = 3.4  # pixels to one unit of the mascot's drawing
LIMB = darker(TEAL, 0.1)


def light(c):
    for ray in range(12):
        with c.at(c.cx, c.cy, turn=30 * ray):
            c.polygon([(0, 0), polar(0, 0, c.cx, -8), polar(0, 0, c.cx, 8)],
                      gradient(faded(YELLOW, 0), faded(YELLOW, 0.9), -c.cx * 0.98, 0))


def body(c):
    with c.at(c.cx, c.cy - 14 * UNIT, UNIT):
        for side in (-1, 1):
            c.disc(side * 44, -42, 17, TEAL)
            c.disc(side * 45, -43, 9, lighter(TEAL, 0.6))
        c.path("M0 -56 C52 -56 70 -14 70 26 C70 72 40 90 0 90 C-40 90 -70 72 -70 26 C-70 -14 -52 -56 0 -56 Z", TEAL)
        c.oval(0, 2, 53, 41, CREAM)
        c.oval(0, 67, 27, 15, lighter(TEAL))
        face(c, 0, 0, 104, "joy")


def feeler(c):
    with c.at(c.cx, c.h, UNIT):
        c.path("M0 0 Q-2 -24 6 -34", None, darker(TEAL), 6)
        c.star(7, -38, 16, YELLOW)


def arm(c):
    """Points up from the shoulder, which is a fifth of the way up the picture."""
    c.line([(c.cx, c.h * 0.8), (c.cx, c.cx)], LIMB, 20 * UNIT)
    c.disc(c.cx, c.cx, c.cx - 2, LIMB)


def foot(c):
    c.oval(c.cx, c.cy, c.cx - 1, c.cy - 1, darker(TEAL))


def bone(name, parent, x, y, z=0, frame=None, anchor_y=0.5):
    return {"name": name, "parent": parent, "x": x, "y": y, "z": z, "frame": f"marnu_{frame or name}.png",
            "anchorY": anchor_y}


def movement(duration, loop=False, **tracks):
    """Each track maps a property to its values at evenly spread moments."""
    def keys(properties):
        moments = list(zip(*properties.values()))
        return [{"time": round(duration * i / (len(moments) - 1), 3), **dict(zip(properties, values))}
                for i, values in enumerate(moments)]

    return {"duration": duration, "loop": loop, "tracks": {name: keys(track) for name, track in tracks.items()}}


def turns(*degrees):
    return {"rotation": degrees}


# The layer puts the character's origin 1024 points left of the screen's middle and 130 below its edge.
SKELETON = {
    "bones": [
        {"name": "root", "x": 1024, "y": 770},
        bone("body", "root", 0, 0),
        bone("feeler", "body", 0, 220, -1, anchor_y=0),
        bone("leftFoot", "body", -95, -255, -1, "foot"),
        bone("rightFoot", "body", 95, -255, -1, "foot"),
        bone("leftArm", "body", -205, -50, -1, "arm", 0.2),
        bone("rightArm", "body", 205, -50, 1, "arm", 0.2),
    ],
    "movements": {
        "huanhu": movement(0.8, root={"y": (0, 90, 120, 90, 0)}, feeler=turns(0, -14, 0, 14, 0),
                           leftArm=turns(-80, -40, -25, -40, -80), rightArm=turns(80, 40, 25, 40, 80)),
        "guodu": movement(0.4, leftArm=turns(-80, -130), rightArm=turns(80, 35)),
        "jiquan": movement(1.2, loop=True, body=turns(0, -3, 0, 3, 0), feeler=turns(0, 8, 0, -8, 0),
                           leftArm=turns(-130, -130), rightArm=turns(35, 25, 35, 45, 35)),
        "jiquanjizhong": movement(0.9, root={"scale": (1, 1.2, 1.15, 1)}, leftArm=turns(-130, -90, -40, -40),
                                  rightArm={"rotation": (35, 10, 25, 40), "scale": (1, 1.6, 1.3, 1)}),
    },
}


def recipes(pack):
    images = pack.folder("res/PublicImage/functionLayer")
    images.mixed_sheet("jiesuan_marnu0.plist", {
        "sucess_bg1.png": (400, 400, light),
        "marnu_body.png": (490, 530, body),
        "marnu_feeler.png": (170, 190, feeler),
        "marnu_arm.png": (92, 220, arm),
        "marnu_foot.png": (144, 76, foot),
    })
    images.data("jiesuan_marnu.ExportJson", json.dumps(SKELETON))

    audio = pack.folder("res/PublicAudio")
    audio.melody("functionLayer/pubshengli.mp3", "C5 C5 C5 E5:2 G5:2 E5 G5 C6+E6:5")
    audio.sound("functionLayer/pub_d_jizhang.mp3", lambda track: track.whoosh(0.08, volume=1).slide(600, 200, 0.08))
    audio.speech("functionLayer/pub_d_cheer1.mp3", "Hooray!", "amy")
    audio.speech("no_have_zorbi.mp3", "Well done!")
