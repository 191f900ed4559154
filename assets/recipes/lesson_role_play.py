"""The homework sample's role-plays: a new rabbit, ducks at the pond, and feeding time on the farm."""

# Low enough to leave the chooser's title free on a 9:16 screen.
PICTURE = (540, 310)

LINES = (
    ("rabbit1", "ben", "Is this your rabbit?"),
    ("rabbit2", "amy", "Yes. Her name is Snowy."),
    ("rabbit3", "ben", "Hello!"),
    ("pond1", "lily", "Look, Tom! Can you see the duck on the pond?"),
    ("pond2", "tom", "Yes, I can."),
    ("pond3", "amy", "I can see a frog!"),
    ("pond4", "tom", "Great."),
    ("farm1", "lily", "What does the pig like?"),
    ("farm2", "ben", "The pig likes apples."),
    ("farm3", "lily", "What about the cat?"),
    ("farm4", "ben", "The cat likes fish."),
)


def recipes(pack):
    lesson = pack.lesson
    lesson.scene("role_rabbit.png", "meadow", "ben", "rabbit", "amy", size=PICTURE)
    lesson.scene("role_pond.png", "pond", "lily", "duck", "tom", size=PICTURE)
    lesson.scene("role_pig.png", "farm", "lily", "pig2", "ben", size=PICTURE)
    lesson.scene("role_cat.png", "home", "lily", "cat", "ben", size=PICTURE)
    lesson.speech("role_intro.mp3", "Amy has a new pet.")
    for name, speaker, text in LINES:
        lesson.speech(f"role_{name}.mp3", text, speaker)
