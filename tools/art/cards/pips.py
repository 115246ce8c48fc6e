"""Suit signs, each about 100 units across and centred on the origin."""

from shapes import GOLD, circle, clipped, darker, ellipse, lighter, line, linear, lit, mirrored, path, polar, polyline, rect, star

SUITS = ["spade", "heart", "club", "diamond"]


def _disc(x, y, radius):
    return f"M{x - radius} {y} a{radius} {radius} 0 1 1 {2 * radius} 0 a{radius} {radius} 0 1 1 {-2 * radius} 0Z"


# Clubs keep deep gaps between their leaves and diamonds stay slim, so that neither passes for its twin in colour.
PLAIN = {
    "spade": "M0 -50 C12 -30 45 -14 45 11 C45 34 16 39 4 22 C5 36 10 44 18 50 H-18 C-10 44 -5 36 -4 22 "
             "C-16 39 -45 34 -45 11 C-45 -14 -12 -30 0 -50Z",
    "heart": "M0 47 C-14 26 -48 7 -48 -19 C-48 -50 -8 -54 0 -24 C8 -54 48 -50 48 -19 C48 7 14 26 0 47Z",
    "club": _disc(0, -28, 22) + _disc(-28, 12, 21) + _disc(28, 12, 21)
            + "M-5 -10 H5 L14 4 L4 12 C4 32 9 43 18 50 H-18 C-9 43 -4 32 -4 12 L-14 4Z",
    "diamond": "M0 -50 Q17 -23 39 0 Q17 23 0 50 Q-17 23 -39 0 Q-17 -23 0 -50Z",
}
ORNATE = {
    "spade": "M0 -51 C5 -26 44 -20 44 9 C44 32 16 36 4 19 C4 36 12 44 24 46 V50 H-24 V46 C-12 44 -4 36 -4 19 "
             "C-16 36 -44 32 -44 9 C-44 -20 -5 -26 0 -51Z",
    "heart": "M0 50 C-6 22 -47 12 -47 -19 C-47 -50 -6 -54 0 -20 C6 -54 47 -50 47 -19 C47 12 6 22 0 50Z",
    "club": "M0 -51 C24 -38 28 -18 7 -2 C24 -20 44 -12 50 10 C38 34 14 32 4 13 C4 34 12 44 24 46 V50 H-24 V46 "
            "C-12 44 -4 34 -4 13 C-14 32 -38 34 -50 10 C-44 -12 -24 -20 -7 -2 C-28 -18 -24 -38 0 -51Z",
    "diamond": "M0 -51 Q12 -17 43 0 Q12 17 0 51 Q-12 17 -43 0 Q-12 -17 0 -51Z",
}
PLUMP = {
    "spade": "M-6 -46 Q0 -52 6 -46 C20 -30 46 -16 46 8 C46 30 22 36 8 26 L15 41 Q17 49 9 49 H-9 Q-17 49 -15 41 L-8 26 "
             "C-22 36 -46 30 -46 8 C-46 -16 -20 -30 -6 -46Z",
    "heart": "M-7 42 C-24 30 -49 12 -49 -14 C-49 -46 -12 -52 0 -27 C12 -52 49 -46 49 -14 C49 12 24 30 7 42 Q0 47 -7 42Z",
    "club": _disc(0, -27, 23) + _disc(-27, 11, 22) + _disc(27, 11, 22) + _disc(0, 2, 12)
            + "M-4 8 H4 L13 41 Q15 49 7 49 H-7 Q-15 49 -13 41Z",
    "diamond": "M-7 -45 Q0 -53 7 -45 L37 -7 Q42 0 37 7 L7 45 Q0 53 -7 45 L-37 7 Q-42 0 -37 -7Z",
}
CUT = {
    "spade": "M0 -50 L45 2 V20 L32 32 H17 L5 22 L17 50 H-17 L-5 22 L-17 32 H-32 L-45 20 V2Z",
    "heart": "M0 48 L-48 -6 V-28 L-33 -44 H-16 L0 -26 L16 -44 H33 L48 -28 V-6Z",
    "club": "M-11 -50 H11 L22 -36 V-24 L6 -3 L22 -11 H37 L49 2 V18 L37 31 H21 L4 13 L16 50 H-16 L-4 13 L-21 31 H-37 "
            "L-49 18 V2 L-37 -11 H-22 L-6 -3 L-22 -24 V-36Z",
    "diamond": "M0 -51 L38 0 L0 51 L-38 0Z",
}


def smooth(outline, colour):
    sheen = ellipse(-26, -42, 62, 44, linear((0, "#ffffff", 0.2), (1, "#ffffff", 0.05)))
    return path(outline, lit(colour, 0.12)) + clipped(path(outline, "#000"), sheen)


def engraved(outline, colour):
    gilt = "#f0cd7a"
    scroll = line("M0 14 C4 -2 20 -10 23 0 C24 7 15 9 14 3 M0 6 C2 -8 10 -14 10 -18", gilt, 1.8)
    return (path(outline, colour, stroke="#c79a3e", stroke_width=3, stroke_linejoin="round")
            + clipped(path(outline, "#000"), rect(0, -55, 55, 110, darker(colour, 0.28)), mirrored(scroll))
            + path("M0 -22 Q5 -12 0 -2 Q-5 -12 0 -22Z", gilt) + star(0, 19, 5, gilt, 4))


def smiling(outline, colour):
    ink = darker(colour, 0.72)
    eye = circle(12, -4, 6, "#fff") + circle(11.5, -3.5, 3.8, ink) + ellipse(22, 6, 5, 3, "#ffd0d0", opacity=0.6)
    return (path(outline, darker(colour), transform="translate(0 3)") + path(outline, lit(lighter(colour, 0.1), 0.14))
            + mirrored(eye) + path("M-6 6 H6 C6 15 -6 15 -6 6Z", "#fff"))


def faceted(outline, colour):
    tones = [0.1, -0.16, -0.34, -0.2, -0.06, 0.12, 0.32, 0.55]
    facets = (path(polyline([(0, 0), polar(90, 45 * i), polar(90, 45 * i + 46)]),
                   lighter(colour, tone) if tone > 0 else darker(colour, -tone)) for i, tone in enumerate(tones))
    table = path(outline, lit(lighter(colour, 0.3)), transform="scale(0.5)", stroke="#fff", stroke_width=2)
    return (clipped(path(outline, "#000"), *facets) + table + line(outline, GOLD, 2.5)
            + star(-15, -17, 11, "#fff", 4, 0.2))
