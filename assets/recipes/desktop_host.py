"""The pictures that the desktop host hands to the library in place of the app's."""

import qrcode

from kit.palette import INK, WHITE


def qr_code(c, text):
    code = qrcode.QRCode(border=2)
    code.add_data(text)
    rows = code.get_matrix()
    cell = c.w / len(rows)
    c.box(0, 0, c.w, c.h, WHITE)
    for y, row in enumerate(rows):
        for x, dark in enumerate(row):
            if dark:
                c.box(x * cell, y * cell, cell, cell, INK)


def recipes(pack):
    host = pack.folder("desktopHost")
    host.head("userhead.png", "amy")
    host.picture("qrimage0.png", 200, 200, qr_code, "Well done!")
