"""The homework sample's sentences to spell, whole and word by word."""

SENTENCES = {"bird": "Birds can fly.", "dog": "My dog plays in the park."}


def recipes(pack):
    lesson = pack.lesson
    lesson.speech("spell_intro.mp3", "Make the sentence.")
    for name, sentence in SENTENCES.items():
        lesson.speech(f"spell_{name}_line.mp3", sentence)
        for word in sentence.rstrip(".").lower().split():
            lesson.speech(f"spell_{word}.mp3", word)
