"""The pictures and voices that the reading games' samples name: issue 1 for two of them, issue 2 for the cards."""

import json

# picture: (what it shows, what is said after the right answer)
QUIZ = {
    "dog.png": (("park", "dog"), "Yes, the dog is playing in the park."),
    "duck.png": (("pond", "duck"), "Yes, the duck lives by the pond."),
    "pig.png": (("farm", "pig2"), "Yes, it is a pig."),
    "a red apple.png": (("home", "amy", "apple"), "Yes, Amy has a red apple."),
}
EMOJI = {"fish": "tropical_fish", "I like apples": "apple"}


def game_data(pack, issue, game, sample):
    """The game's folder, with the sample's data file in it, and that data."""
    folder = pack.folder(f"updateRes/read_{issue}/intensiveReadingGame/{game}")
    source = f"samples/{sample}/nameInfo.txt"
    folder.copy(source)
    return folder, json.loads(pack.read(source))


def quiz(folder, questions):
    for question_audio, after_audio, *_, picture, text in questions.values():
        scene, praise = QUIZ[picture]
        folder.scene(picture, *scene, size=(840, 600), radius=40)
        folder.speech(question_audio, text)
        folder.speech(after_audio, praise)
    for answer in sorted({answer for entry in questions.values() for answer in entry[2:5]}):
        folder.speech(answer, answer.partition(".")[0])


def items(folder, names):
    for name in names:
        text = name.partition(".")[0]
        folder.thing(name, EMOJI.get(text, text), 440)
        folder.speech(f"{text}.mp3", text)


def recipes(pack):
    quiz(*game_data(pack, 1, "bookQuestion_gameRes", "quiz"))
    items(*game_data(pack, 1, "speakAndTurn_gameRes", "speak"))
    items(*game_data(pack, 2, "speakAndTurn_gameRes", "cards"))
