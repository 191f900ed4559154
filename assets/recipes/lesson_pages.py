"""The homework sample's opening: its lead page and the dialogue to listen to."""

from kit.palette import ORANGE, WHITE
from kit.scenes import scene

DIALOGUE = (
    ("ben", "Hello, Amy! Is this your dog?"),
    ("amy", "Yes, it is. He likes the park."),
    ("lily", "Look, Tom! This is my cat."),
    ("tom", "Hello, little cat!"),
)


def welcome(c):
    """Framed, because the lead page's backdrop is a meadow too."""
    c.board(WHITE, ORANGE, 30, width=5, lip=6)
    with c.clipped(15, 15, c.w - 30, c.h - 36, 17):
        scene(c, "farm", ("cat", 0.2, 0.69, 0.36), ("dog", 0.49, 0.67, 0.4), ("rabbit", 0.76, 0.69, 0.36))


def recipes(pack):
    lesson = pack.lesson
    lesson.picture("welcome.png", 400, 300, welcome)
    lesson.speech("welcome.mp3", "Hello! Let's meet our animal friends.")
    for speaker, text in DIALOGUE:
        lesson.speech(f"listen_{speaker}.mp3", text, speaker)
