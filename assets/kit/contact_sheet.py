"""Many pictures on one page, each with its name and size."""

import math

import cairo

from .canvas import Canvas
from .palette import INK, rgb

CELL, CAPTION, COLUMNS = 200, 36, 9


def write_contact_sheet(file, pictures):
    sheet = Canvas(CELL * COLUMNS, (CELL + CAPTION) * max(1, math.ceil(len(pictures) / COLUMNS)))
    sheet.fill(rgb("C9D3DC"))
    for place, path in enumerate(pictures):
        picture = cairo.ImageSurface.create_from_png(str(path))
        w, h = picture.get_width(), picture.get_height()
        with sheet.at(CELL * (place % COLUMNS + 0.5), (CELL + CAPTION) * (place // COLUMNS)):
            sheet.paste(picture, 0, CELL / 2, min(1, (CELL - 10) / max(w, h)))
            sheet.text(path.stem, 0, CELL + 8, 14, INK, max_width=CELL - 6)
            sheet.text(f"{w} x {h}", 0, CELL + 25, 12, INK)
    sheet.save(file)
