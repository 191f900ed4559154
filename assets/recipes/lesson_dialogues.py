"""The homework sample's picture dialogues and its lines to repeat."""

LINES = (
    ("dialogue_whose", "ben", "Whose rabbit is this?"),
    ("dialogue_mine", "amy", "It is my rabbit."),
    ("dialogue_eat", "ben", "What does it eat?"),
    ("dialogue_apples", "amy", "It likes apples and green grass."),
    ("dialogue_this_pig", "teacher", "This is a pig."),
    ("dialogue_pond", "teacher", "Now let's go to the pond."),
    ("dialogue_see", "lily", "What can you see?"),
    ("dialogue_duck", "amy", "I can see a duck."),
    ("dialogue_frog", "tom", "Look! A frog is jumping into the water."),
    ("dialogue_hello", "amy", "Hello!"),
    ("dialogue_have_fish", "teacher", "I have a little fish."),
    ("dialogue_swim", "teacher", "It can swim very fast in the sea."),
    ("dialogue_like_cats", "lily", "Do you like cats?"),
    ("dialogue_yes", "tom", "Yes, I do."),
    ("dialogue_play", "amy", "Let's play ball!"),
    ("dialogue_run", "ben", "Run, little dog!"),
)


def recipes(pack):
    lesson = pack.lesson
    lesson.scene("dialogue_rabbit.png", "meadow", "ben", "rabbit", "amy")
    lesson.scene("dialogue_pig.png", "farm", "pig2")
    lesson.scene("dialogue_duck.png", "pond", "lily", "duck")
    lesson.scene("dialogue_frog.png", "pond", "tom", "frog")
    lesson.scene("dialogue_fish.png", "sea", "tropical_fish")
    lesson.scene("dialogue_ball.png", "park", "amy", "ball", "dog", "ben")
    lesson.scene("dialogue_cat.png", "home", "lily", "cat", "tom")
    for name, voice, text in LINES:
        lesson.speech(f"{name}.mp3", text, voice)
