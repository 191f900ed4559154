"""The homework sample's list, and the words, children and places that all its questions share."""

WORDS = (
    ("cat", "cat", "home"),
    ("dog", "dog", "park"),
    ("fish", "tropical_fish", "sea"),
    ("bird", "bird", "park"),
    ("rabbit", "rabbit", "farm"),
    ("duck", "duck", "pond"),
    ("frog", "frog", "pond"),
    ("pig", "pig2", "farm"),
    ("apple", "apple", "home"),
    ("ball", "ball", "park"),
)


def recipes(pack):
    lesson = pack.lesson
    lesson.copy("samples/homework/HomeWorkList.plist")
    for word, thing, backdrop in WORDS:
        lesson.word(word, thing, backdrop)
    for name in ("amy", "ben", "lily", "tom"):
        lesson.head(f"{name}.png", name)
    lesson.scene("park.png", "park", "amy", "dog", "ben")
    lesson.scene("home.png", "home", "lily", "cat", "tom")
    lesson.scene("farm.png", "farm", "pig2", "cow2", "rabbit")
