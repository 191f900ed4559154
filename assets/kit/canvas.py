"""Drawing in pixels from the top left. Boxes are given by their corner, all else by its centre.

Every shape takes a `fill`, and `line` and `width` for an outline. A fill is a colour, None or a gradient().
"""

import contextlib
import io
import math
import re

import cairo
from PIL import Image

from . import emoji
from .palette import INK, SHADOW, WHITE, darker, faded, lighter

LATIN_FONT = "Quicksand"
CHINESE_FONT = "WenQuanYi Micro Hei"


def gradient(top, bottom, y0, y1):
    pattern = cairo.LinearGradient(0, y0, 0, y1)
    pattern.add_color_stop_rgba(0, *top)
    pattern.add_color_stop_rgba(1, *bottom)
    return pattern


def polar(x, y, radius, degrees):
    """The point at `degrees` clockwise from straight above (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.cx, self.cy = width / 2, height / 2
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.set_line_join(cairo.LINE_JOIN_ROUND)

    def save(self, file, as_jpeg=False):
        if not as_jpeg:
            self.surface.write_to_png(str(file))
            return
        png = io.BytesIO()
        self.surface.write_to_png(png)
        Image.open(png).convert("RGB").save(file, "JPEG", quality=90)

    @contextlib.contextmanager
    def at(self, x, y, scale=1, turn=0, flip=False):
        """Moves the origin; `turn` is in degrees, clockwise."""
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.rotate(math.radians(turn))
        self.ctx.scale(-scale if flip else scale, scale)
        yield
        self.ctx.restore()

    @contextlib.contextmanager
    def clipped(self, x, y, w, h, radius=0):
        self.ctx.save()
        self._rounded(x, y, w, h, radius)
        self.ctx.clip()
        yield
        self.ctx.restore()

    @contextlib.contextmanager
    def erasing(self):
        """Shapes drawn inside cut holes."""
        self.ctx.save()
        self.ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        yield
        self.ctx.restore()

    @contextlib.contextmanager
    def translucent(self, alpha):
        self.ctx.push_group()
        yield
        self.ctx.pop_group_to_source()
        self.ctx.paint_with_alpha(alpha)

    def fill(self, fill):
        self._source(fill)
        self.ctx.paint()

    def box(self, x, y, w, h, fill, radius=0, line=None, width=4):
        self._rounded(x, y, w, h, radius)
        self._finish(fill, line, width)

    def disc(self, x, y, radius, fill, line=None, width=4):
        self.oval(x, y, radius, radius, fill, line, width)

    def oval(self, x, y, rx, ry, fill, line=None, width=4):
        with self.at(x, y):
            self.ctx.scale(rx, ry)
            self.ctx.arc(0, 0, 1, 0, math.tau)
            self.ctx.close_path()
        self._finish(fill, line, width)

    def arc(self, x, y, radius, start, end, line, width=4):
        """Degrees clockwise from the top."""
        self.ctx.arc(x, y, radius, math.radians(start - 90), math.radians(end - 90))
        self._finish(None, line, width)

    def line(self, points, line, width=4):
        for point in points:
            self.ctx.line_to(*point)
        self._finish(None, line, width)

    def polygon(self, points, fill, line=None, width=4):
        for point in points:
            self.ctx.line_to(*point)
        self.ctx.close_path()
        self._finish(fill, line, width)

    def path(self, data, fill=None, line=None, width=4):
        """SVG path data with the absolute commands M, L, Q, C and Z, one segment to a letter."""
        ctx = self.ctx
        for command, text in re.findall(r"([MLQCZ])([^MLQCZ]*)", data):
            numbers = [float(number) for number in text.replace(",", " ").split()]
            if command == "Q":
                (x0, y0), (x1, y1, x2, y2) = ctx.get_current_point(), numbers
                numbers = [(x0 + 2 * x1) / 3, (y0 + 2 * y1) / 3, (x2 + 2 * x1) / 3, (y2 + 2 * y1) / 3, x2, y2]
            {"M": ctx.move_to, "L": ctx.line_to, "Z": ctx.close_path}.get(command, ctx.curve_to)(*numbers)
        self._finish(fill, line, width)

    def star(self, x, y, radius, fill, line=None, points=5, inner=0.52):
        """A plump star with round tips."""
        corners = [polar(x, y, radius * 0.86 * (inner if i % 2 else 1), 180 * i / points)
                   for i in range(2 * points)]
        if line:
            self.polygon(corners, line, line, radius * 0.28)
        self.polygon(corners, fill, fill, radius * (0.14 if line else 0.28))

    def sparkle(self, x, y, radius, fill=WHITE):
        with self.at(x, y, radius):
            self.path("M0 -1 Q.14 -.14 1 0 Q.14 .14 0 1 Q-.14 .14 -1 0 Q-.14 -.14 0 -1 Z", fill)

    def glow(self, x, y, radius, colour):
        pattern = cairo.RadialGradient(x, y, 0, x, y, radius)
        pattern.add_color_stop_rgba(0, *colour)
        pattern.add_color_stop_rgba(1, *faded(colour, 0))
        self.disc(x, y, radius, pattern)

    def board(self, fill, rim=None, radius=28, box=None, width=6, lip=8):
        """The house style: a rounded plate on a darker lip. Fills the canvas unless given a box."""
        x, y, w, h = box or (1, 1, self.w - 2, self.h - 2)
        rim = rim or lighter(fill)
        self.box(x, y + lip, w, h - lip, darker(rim if sum(rim) < sum(fill) else fill), radius)
        self.box(x, y, w, h - lip, rim, radius)
        self.box(x + width, y + width, w - 2 * width, h - lip - 2 * width, fill, max(radius - width, 0))

    def button(self, x, y, radius, fill):
        """A round, white-rimmed button that stays within `radius`; its face is centred on (x, y)."""
        self.disc(x, y + radius * 0.05, radius * 0.94, SHADOW)
        self.disc(x, y, radius * 0.94, WHITE)
        self.disc(x, y, radius * 0.84, gradient(lighter(fill, 0.18), fill, y - radius, y + radius * 0.3))
        self.arc(x, y, radius * 0.72, -62, -28, faded(WHITE, 0.55), radius * 0.07)

    def text(self, text, x, y, size, fill=INK, line=None, width=None, max_width=None):
        """One line, centred on its ink, and shrunk to `max_width` if need be."""
        ctx = self.ctx
        chinese = any(ord(letter) >= 0x2E80 for letter in text)
        ctx.select_font_face(CHINESE_FONT if chinese else LATIN_FONT, cairo.FONT_SLANT_NORMAL,
                             cairo.FONT_WEIGHT_NORMAL if chinese else cairo.FONT_WEIGHT_BOLD)
        ctx.set_font_size(size)
        if max_width and ctx.text_extents(text).width > max_width:
            size *= max_width / ctx.text_extents(text).width
            ctx.set_font_size(size)
        ink = ctx.text_extents(text)
        for colour, stroke in ((line, width or size * 0.2), (fill, size * 0.03)):
            if colour:
                ctx.move_to(x - ink.x_bearing - ink.width / 2, y - ink.y_bearing - ink.height / 2)
                ctx.text_path(text)
                self._finish(colour, colour, stroke)

    def emoji(self, name, x, y, size, turn=0, flip=False):
        pixels = math.ceil(math.hypot(*self.ctx.user_to_device_distance(size, 0)))
        self.paste(emoji.surface(name, pixels), x, y, size / pixels, turn, flip)

    def paste(self, surface, x, y, scale=1, turn=0, flip=False):
        with self.at(x, y, scale, turn, flip):
            self.ctx.set_source_surface(surface, -surface.get_width() / 2, -surface.get_height() / 2)
            self.ctx.paint()

    def _rounded(self, x, y, w, h, radius):
        r = min(radius, w / 2, h / 2)
        corners = ((x + w - r, y + h - r), (x + r, y + h - r), (x + r, y + r), (x + w - r, y + r))
        for quarter, (corner_x, corner_y) in enumerate(corners):
            self.ctx.arc(corner_x, corner_y, r, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.ctx.close_path()

    def _source(self, paint):
        if isinstance(paint, cairo.Pattern):
            self.ctx.set_source(paint)
        else:
            self.ctx.set_source_rgba(*paint)

    def _finish(self, fill, line, width):
        if fill:
            self._source(fill)
            self.ctx.fill_preserve()
        if line:
            self._source(line)
            self.ctx.set_line_width(width)
            self.ctx.stroke_preserve()
        self.ctx.new_path()
