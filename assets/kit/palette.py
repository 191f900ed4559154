"""The colours of every picture, as (red, green, blue, alpha) from 0 to 1."""


def rgb(text):
    return (*(byte / 255 for byte in bytes.fromhex(text.lstrip("#"))), 1)


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(first, second))


def lighter(colour, amount=0.4):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.2):
    """Shades lean to a warm plum, which keeps yellows from turning muddy."""
    return mix(colour, rgb("5A2A3A"), amount)


def faded(colour, alpha):
    return (*colour[:3], alpha)


WHITE = rgb("FFFFFF")
BLACK = rgb("000000")
INK = rgb("43384F")
GREY = rgb("B9C0CC")
MIST = rgb("E8EEF5")
CREAM = rgb("FFF8E5")
SAND = rgb("FFE2A8")
WOOD = rgb("DDA15E")
BROWN = rgb("94603A")
RED = rgb("F5605C")
ORANGE = rgb("FF9A3C")
YELLOW = rgb("FFD23F")
GRASS = rgb("9BD968")
GREEN = rgb("52BE62")
TEAL = rgb("35C4B5")
SKY = rgb("BDE9FF")
BLUE = rgb("42A9F0")
NAVY = rgb("2E4482")
PURPLE = rgb("9D7BEA")
PINK = rgb("FF8FB3")
SHADOW = faded(INK, 0.16)

RAINBOW = (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PURPLE, PINK)
