"""Pictures and speech of the homework sample's choice questions and look-and-listen pages."""

SPEECH = (
    ("choice_find_cat", "Find the cat.", "teacher"),
    ("choice_which_word", "Which word do you hear?", "teacher"),
    ("choice_what_is_it", "What is it?", "teacher"),
    ("choice_its_a_duck", "It's a duck.", "lily"),
    ("choice_fish_swims", "My fish can swim.", "tom"),
    ("choice_this_is_pig", "This is a pig.", "ben"),
    ("choice_its_a_frog", "No, it's a frog.", "amy"),
    ("choice_bird_flies", "The bird can fly.", "lily"),
    ("choice_passage", "Hello, I am Amy. I have a dog. His name is Max. We go to the park every day. "
                       "Max likes his ball. I throw it, and he runs after it. At home he sleeps under my bed. "
                       "I love my dog!", "amy"),
    ("choice_max_likes", "Max likes his ball.", "amy"),
    ("choice_long_ears", "It has long ears. It likes carrots.", "teacher"),
    ("choice_have_pet", "Do you have a pet?", "ben"),
    ("choice_have_cat", "Yes, I have a little cat.", "lily"),
    ("choice_hungry", "The rabbit is hungry.", "teacher"),
    ("choice_feed", "Give it a carrot.", "teacher"),
    ("choice_carrot", "carrot", "teacher"),
    ("choice_says_meow", "The cat says meow.", "lily"),
    ("choice_says_woof", "The dog says woof.", "ben"),
    ("choice_says_quack", "The duck says quack.", "amy"),
)


def recipes(pack):
    lesson = pack.lesson
    for name, text, voice in SPEECH:
        lesson.speech(f"{name}.mp3", text, voice)
    lesson.thing("choice_carrot.png", "carrot")
    lesson.scene("choice_hungry.png", "meadow", "rabbit")
    lesson.scene("choice_fed.png", "meadow", "rabbit", "carrot")
    lesson.scene("choice_duck.png", "pond", "duck")
