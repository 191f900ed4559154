"""The homework sample's opening: its lead page and the dialogue to listen to."""

DIALOGUE = (
    ("ben", "Hello, Amy! Is this your dog?"),
    ("amy", "Yes, it is. He likes the park."),
    ("lily", "Look, Tom! This is my cat."),
    ("tom", "Hello, little cat!"),
)


def recipes(pack):
    lesson = pack.lesson
    lesson.scene("welcome.png", "farm", "cat2", "dog2", "rabbit2", size=(400, 300))
    lesson.speech("welcome.mp3", "Hello! Let's meet our animal friends.")
    for speaker, text in DIALOGUE:
        lesson.speech(f"listen_{speaker}.mp3", text, speaker)
