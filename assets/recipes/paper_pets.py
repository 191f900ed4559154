"""The sample paper's list, pictures and voices."""

import cairo
from PIL import Image, ImageChops, ImageFilter

from kit import scenes
from kit.canvas import Canvas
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
    """White paper with a hole in the shape of the thing, and a line wherever its colour changes or is dark."""
    fine = 3
    art = Canvas(c.w * fine, c.h * fine)
    scenes.thing(art, name, art.cx, art.cy, size * fine)
    pixels = Image.frombytes("RGBA", (art.w, art.h), bytes(art.surface.get_data()), "raw", "BGRA")

    lines = Image.new("L", pixels.size)
    for step in ((2, 0), (0, 2)):
        for band in ImageChops.difference(pixels, ImageChops.offset(pixels, *step)).split():
            lines = ImageChops.lighter(lines, band)
    lines = lines.point(lambda change: 255 * (change > 36)).filter(ImageFilter.GaussianBlur(fine))
    dark = Image.alpha_composite(Image.new("RGBA", pixels.size, "white"), pixels).convert("L").point(
        lambda light: 255 * (light < 80))
    lines = ImageChops.lighter(lines.point(lambda near: 255 * (near > 24)), dark).reduce(fine)

    c.fill(WHITE)
    with c.erasing():
        c.paste(art.surface, c.cx, c.cy, 1 / fine)
    c.ctx.set_source_rgba(*INK)
    c.ctx.mask_surface(cairo.ImageSurface.create_for_data(bytearray(lines.tobytes()), cairo.FORMAT_A8, c.w, c.h))


def recipes(pack):
    lesson = pack.folder("res/QJ_201802NewExercise/downLoadpets")
    lesson.copy("samples/paper/MidHomeWorkList.plist")
    for name, text in SPEECH.items():
        lesson.speech(f"{name}.mp3", text)
    lesson.speech("what_pet.mp3", "What pet do you have?", "ben")
    lesson.speech("i_have_a_cat.mp3", "I have a cat.", "amy")

    for name in ("cat", "dog", "rabbit", "fish"):
        thing = "goldfish" if name == "fish" else name
        lesson.thing(f"{name}.png", thing)
        lesson.picture(f"{name}_outline.png", 384, 384, colouring_picture, thing)
    lesson.scene("bird_scene.png", "park", "bird", size=(810, 520), radius=36)
    lesson.scene("rabbit_scene.png", "farm", "rabbit", size=(810, 520), radius=36)
    lesson.scene("cat_scene.png", "home", "amy", "cat", "ben", size=(810, 520), radius=36)
    lesson.head("ben.png", "ben")
