"""Small figures that several pictures use, centred on the origin unless they take a position."""

import random

from shapes import around, circle, darker, ellipse, glow, lighter, line, linear, mirrored, path, place, radial, ring, star

PETAL = "M0 0 C-16 -10 -17 -30 -6 -40 L0 -34 L6 -40 C17 -30 16 -10 0 0Z"


def scatter(seed, count, width, height):
    """The same (x, y, chance) points on every run; chance is uniform in 0..1."""
    dice = random.Random(seed)
    return [(dice.random() * width, dice.random() * height, dice.random()) for _ in range(count)]


def starfield(seed, count, width, height, size, colour="#ffffff"):
    return "".join(star(x, y, size * 3.2, colour, 4, 0.22, opacity=0.8) if chance > 0.94
                   else circle(x, y, size * (0.35 + 0.65 * chance), colour, opacity=0.2 + 0.6 * chance)
                   for x, y, chance in scatter(seed, count, width, height))


def crescent(fill):
    return path("M10 -39 A40 40 0 1 0 38 13 A31 31 0 0 1 10 -39Z", fill)


def blossom():
    return (around(5, path(PETAL, linear("#ffeef3", "#ff9dbb")), line("M0 0 V-14", "#d8487a", 1.5), circle(0, -15, 2, "#ffd65a"))
            + circle(0, 0, 4.5, "#d8487a"))


def snowflake():
    return circle(0, 0, 32, glow("#d8f0ff", 0.6)) + around(6, line("M0 0 V-27 M-7 -23 L0 -16 L7 -23 M-5 -9 H5", "#ffffff", 3.4))


def petal():
    return place(0, 29, path(PETAL, linear("#ffe6ee", "#ff86ac")), line("M0 -3 Q-2 -14 0 -24", "#f06a98", 0.8), scale=1.45)


def firefly():
    return circle(0, 0, 32, glow("#e4ff5a", 0.9)) + circle(0, 0, 8, radial("#ffffff", "#f4ff8a"))


def bubble():
    return (circle(0, 0, 29, radial((0.55, "#bfefff", 0.06), (1, "#bfefff", 0.5))) + ring(0, 0, 29, "#e8fbff", 2, opacity=0.8)
            + ellipse(0, -20, 9, 4.5, "#ffffff", transform="rotate(-40)", opacity=0.9) + line("M21 7 A22 22 0 0 1 7 21", "#ffffff", 2.4, opacity=0.5))


def leaf():
    colour = "#f07a1c"
    half = "M-0.4 -30 L7 -18 L12 -21 L10 -4 L20 -13 L21 -7 L30 -8 L25 4 L28 8 L14 16 L16 22 L-0.4 18Z"
    return mirrored(path(half, linear(lighter("#f9a825", 0.1), colour, "#d03f18")), line("M0 30 V-20 M0 14 L21 -2", darker(colour, 0.4), 1.6))
