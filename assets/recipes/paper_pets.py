"""The sample paper's list, pictures and voices."""

import cairo

from kit import emoji
from kit.palette import INK, WHITE

SPEECH = {
    "guide": "Listen, read and speak. Let's meet the pets!",
    "your_turn": "Now it is your turn.",
    "cat": "cat",
    "dog": "dog",
    "rabbit": "rabbit",
    "which_swims": "Which pet can swim?",
    "fish_swims": "A fish can swim.",
    "this_is_a_bird": "This is a bird.",
    "dog_likes_ball": "Max likes his ball.",
    "colour_the_fish": "Colour the fish orange.",
}


def colouring_picture(c, name, size=320):
    """White paper with a hole in the shape of the thing. Its outline and its dark details stay."""
    art = emoji.surface(name, size)
    left, top = c.cx - size / 2, c.cy - size / 2
    c.fill(WHITE)
    c.ctx.set_source_rgba(*INK)
    for dx, dy in ((5, 0), (-5, 0), (0, 5), (0, -5), (4, 4), (4, -4), (-4, 4), (-4, -4)):
        c.ctx.mask_surface(art, left + dx, top + dy)
    with c.erasing():
        c.paste(art, c.cx, c.cy)

    pixels = art.get_data()
    darkness = bytearray(max(0, pixels[i + 3] - max(pixels[i:i + 3])) ** 2 // 255 for i in range(0, len(pixels), 4))
    c.ctx.set_source_rgba(*INK)
    c.ctx.mask_surface(cairo.ImageSurface.create_for_data(darkness, cairo.FORMAT_A8, size, size), left, top)


def recipes(pack):
    lesson = pack.folder("res/QJ_201802NewExercise/downLoadpets")
    lesson.copy("samples/paper/MidHomeWorkList.plist")
    for name, text in SPEECH.items():
        lesson.speech(f"{name}.mp3", text)
    lesson.speech("what_pet.mp3", "What pet do you have?", "ben")
    lesson.speech("i_have_a_cat.mp3", "I have a cat.", "amy")

    for name, thing in (("cat", "cat2"), ("dog", "dog2"), ("rabbit", "rabbit2"), ("fish", "tropical_fish")):
        lesson.thing(f"{name}.png", thing)
    for name, thing in (("cat", "cat"), ("dog", "dog"), ("rabbit", "rabbit"), ("fish", "fish")):
        lesson.picture(f"{name}_outline.png", 384, 384, colouring_picture, thing)
    lesson.scene("bird_scene.png", "park", "bird", size=(810, 520))
    lesson.scene("rabbit_scene.png", "farm", "rabbit2", size=(810, 520))
    lesson.scene("cat_scene.png", "home", "amy", "cat2", "ben", size=(810, 520))
    lesson.head("ben.png", "ben")
