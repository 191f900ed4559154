"""One-colour icons, designed in a square from -50 to 50."""

from .palette import WHITE

# name: (filled outline, stroked lines, stroke width)
_ICONS = {
    "play": ("M-22 -34 L36 0 L-22 34 Z", "", 14),
    "pause": ("", "M-19 -30 L-19 30 M19 -30 L19 30", 22),
    "stop": ("M-26 -26 L26 -26 L26 26 L-26 26 Z", "", 14),
    "cross": ("", "M-29 -29 L29 29 M29 -29 L-29 29", 18),
    "tick": ("", "M-35 3 L-11 27 L36 -26", 18),
    "next": ("", "M-34 0 L32 0 M4 -30 L34 0 L4 30", 17),
    "back": ("", "M34 0 L-32 0 M-4 -30 L-34 0 L-4 30", 17),
    "again": ("M38 -38 L38 -12 L12 -12 Z", "M33 14 C22 42 -22 44 -34 12 C-44 -24 0 -52 28 -22", 13),
    "speaker": ("M-42 -12 L-26 -12 L-4 -32 L-4 32 L-26 12 L-42 12 Z",
                "M14 -15 Q25 0 14 15 M29 -30 Q52 0 29 30", 9),
    "headset": ("M-36 6 L-24 4 L-24 36 Q-42 36 -36 6 Z M36 6 L24 4 L24 36 Q42 36 36 6 Z",
                "M-38 14 C-46 -56 46 -56 38 14", 10),
    "microphone": ("M-12 -30 C-12 -47 12 -47 12 -30 L12 -2 C12 15 -12 15 -12 -2 Z",
                   "M-29 -4 C-29 38 29 38 29 -4 M0 29 L0 44 M-15 44 L15 44", 8),
    "home": ("M0 -36 L40 0 L28 0 L28 35 L12 35 L12 10 L-12 10 L-12 35 L-28 35 L-28 0 L-40 0 Z", "", 9),
    "share": ("M8 -34 L42 -6 L8 22 L8 6 Q-24 4 -40 32 Q-38 -16 8 -18 Z", "", 8),
    "heart": ("M0 36 C-72 -10 -24 -58 0 -20 C24 -58 72 -10 0 36 Z", "", 8),
    "note": ("M-16 26 C-16 44 -42 44 -40 30 C-38 20 -24 18 -16 22 Z M34 18 C34 36 8 36 10 22 C12 12 26 10 34 14 Z "
             "M-16 -30 L34 -40 L34 -30 L-16 -20 Z", "M-16 26 L-16 -28 M34 18 L34 -38", 8),
    "pencil": ("M-38 38 L-33 16 L-16 33 Z M-23 5 L20 -38 L38 -20 L-5 23 Z", "", 7),
    "book": ("M-7 -24 Q-22 -36 -42 -30 L-42 26 Q-22 20 -7 32 Z M7 -24 Q22 -36 42 -30 L42 26 Q22 20 7 32 Z", "", 6),
}


def icon(c, name, x, y, size, colour=WHITE):
    filled, stroked, width = _ICONS[name]
    with c.at(x, y, size / 100):
        c.path(filled, colour, colour, width)
        c.path(stroked, None, colour, width)


def icon_button(c, name, colour):
    """A round button that fills the canvas."""
    radius = min(c.cx, c.cy)
    c.button(c.cx, c.cy, radius, colour)
    icon(c, name, c.cx, c.cy, radius)
