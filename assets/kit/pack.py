"""How a recipe declares its files. Declaring is cheap: nothing is drawn until a file is out of date."""

import functools
import hashlib
import math
import plistlib
import posixpath
from pathlib import Path

from . import people, scenes
from .canvas import Canvas
from .sound import Track

KIT = Path(__file__).resolve().parent
PROJECT = KIT.parent.parent
HOMEWORK_LESSON = "res/kind2/pets"


def _digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


@functools.cache
def _kit_digest(medium):
    """Of the kit's code that a picture, a sound or plain data depends on."""
    names = {"picture": {file.name for file in KIT.glob("*.py")} - {"sound.py", "contact_sheet.py"},
             "sound": {"pack.py", "sound.py"}, "data": ()}[medium]
    return _digest(*((KIT / name).read_bytes() for name in sorted(names)))


def _shelve(sizes, gap=2):
    """Lays rectangles out in rows, tallest first, to fill roughly a square."""
    row_width = 1.2 * math.sqrt(sum(width * height for width, height in sizes.values()))
    boxes, x, y, bottom = {}, 0, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x and x + width > row_width:
            x, y = 0, bottom + gap
        boxes[name] = {"x": x, "y": y, "width": width, "height": height}
        x, bottom = x + width + gap, max(bottom, y + height)
    return boxes


class Recipe:
    """One recipe module: what it read and what it makes."""

    def __init__(self, source):
        self.source = source
        self.digest = _digest(source.read_bytes())
        self.outputs = []


class Output:
    """`inputs` decide the file's content; None stands for the whole recipe module."""

    def __init__(self, recipe, path, medium, inputs, write):
        self.recipe, self.path, self.write = recipe, path, write
        self._medium, self._inputs = medium, inputs

    @functools.cached_property
    def key(self):
        inputs = self.recipe.digest if self._inputs is None else self._inputs
        return _digest(self.path, _kit_digest(self._medium), inputs)


class Pack:
    """A folder of the resource root. Names are relative to it and include their extension."""

    def __init__(self, recipe, prefix=""):
        self._recipe, self._prefix = recipe, prefix

    def folder(self, name):
        return Pack(self._recipe, posixpath.join(self._prefix, name))

    @property
    def lesson(self):
        """The folder of the homework sample."""
        return Pack(self._recipe, HOMEWORK_LESSON)

    def picture(self, name, width, height, draw, *args, **options):
        """Calls draw(canvas, *args, **options)."""
        self._picture(name, (width, height), lambda c: draw(c, *args, **options))

    def thing(self, name, thing, size=400):
        """One thing on a clear ground."""
        self._picture(name, (size, size), lambda c: scenes.thing(c, thing, c.cx, c.cy, size * 0.86), ("thing", thing))

    def scene(self, name, backdrop, *things, size=(540, 326), radius=0):
        """The default size spans a phone, and on a tablet still ends above the first line of text."""

        def draw(c):
            with c.clipped(0, 0, c.w, c.h, radius):
                scenes.scene(c, backdrop, *things)

        self._picture(name, size, draw, ("scene", backdrop, things, radius))

    def head(self, name, person, size=200):
        self._picture(name, (size, size), lambda c: people.avatar(c, person, c.cx, c.cy, size), ("head", person))

    def word(self, word, thing=None, backdrop="park"):
        """WORD.png, WORD_scene.png and WORD.mp3."""
        self.thing(f"{word}.png", thing or word)
        self.scene(f"{word}_scene.png", backdrop, thing or word)
        self.speech(f"{word}.mp3", word)

    def sound(self, name, compose, *args, **options):
        """Calls compose(track, *args, **options)."""
        self._sound(name, lambda track: compose(track, *args, **options))

    def speech(self, name, text, voice="teacher"):
        self._sound(name, lambda track: track.say(text, voice), ("speech", text, voice))

    def melody(self, name, notes, beat=0.12, timbre="bell"):
        self._sound(name, lambda track: track.melody(notes, beat, timbre), ("melody", notes, beat, timbre))

    def sheet(self, name, width, height, frames):
        """A sprite sheet and its picture. `frames` maps each frame's name to draw(canvas)."""
        self.mixed_sheet(name, {frame: (width, height, draw) for frame, draw in frames.items()})

    def mixed_sheet(self, name, frames):
        """The same for frames of different sizes: each name maps to (width, height, draw, *args)."""
        boxes = _shelve({frame: entry[:2] for frame, entry in frames.items()})

        def draw(c):
            for frame, (width, height, draw_frame, *args) in frames.items():
                cell = Canvas(width, height)
                draw_frame(cell, *args)
                c.paste(cell.surface, boxes[frame]["x"] + width / 2, boxes[frame]["y"] + height / 2)

        texture = posixpath.splitext(name)[0] + ".png"
        self._picture(texture, (max(box["x"] + box["width"] for box in boxes.values()),
                                max(box["y"] + box["height"] for box in boxes.values())), draw)
        self.plist(name, {"texture": posixpath.basename(texture), "frames": boxes})

    def particles(self, name, draw, size=48, **settings):
        """A particle file and the picture of one particle; `settings` are the file's keys."""
        texture = posixpath.splitext(name)[0] + "_particle.png"
        self._picture(texture, (size, size), draw)
        self.plist(name, {"texture": posixpath.basename(texture), **settings})

    def plist(self, name, value):
        self.data(name, plistlib.dumps(value))

    def data(self, name, content):
        """A file with the given text or bytes."""
        content = content.encode() if isinstance(content, str) else content
        self._add(name, "data", content, lambda file: file.write_bytes(content))

    def copy(self, source, name=None):
        """Copies a file of the project, such as "samples/quiz/nameInfo.txt", if it is there."""
        if (PROJECT / source).is_file():
            self.data(name or Path(source).name, (PROJECT / source).read_bytes())

    def read(self, source):
        """The bytes of a file of the project. The recipe's files are rendered again when it changes."""
        content = (PROJECT / source).read_bytes()
        self._recipe.digest = _digest(self._recipe.digest, content)
        return content

    def _picture(self, name, size, draw, inputs=None):
        def write(file):
            canvas = Canvas(*size)
            draw(canvas)
            canvas.save(file, as_jpeg=name.endswith(".jpg"))

        self._add(name, "picture", inputs and (size, inputs), write)

    def _sound(self, name, compose, inputs=None):
        def write(file):
            track = Track()
            compose(track)
            track.save(file, as_mp3=not name.endswith(".wav"))

        self._add(name, "sound", inputs, write)

    def _add(self, name, medium, inputs, write):
        self._recipe.outputs.append(Output(self._recipe, posixpath.join(self._prefix, name), medium, inputs, write))
