"""The stained-glass figures of the midnight face: a sun court in red and a moon court in black."""

from shapes import GOLD, around, circle, darker, flipped, lighter, line, mirrored, outlined, path, place, ring, star

LEAD = "#1a1c48"
GILT = "#ffd05a"


def _panes(*halves):
    """Each (right half, colour) with its reflection, lit from the left."""
    return outlined(LEAD, 1.6, *(path(half, darker(colour, 0.14)) + flipped(path(half, lighter(colour, 0.12))) for half, colour in halves))


def _face(skin):
    eye = path("M7 80 L14 75 L23 79 L14 83Z", "#fff") + circle(14, 79, 3.2, LEAD) + line("M6 80 L14 75 L24 78 M6 71 L15 68 L24 71", LEAD, 2)
    return (_panes(("M0 108 H12 L15 128 L0 142Z", darker(skin, 0.12)))
            + path("M0 48 H27 L30 84 L20 106 L0 119 L-20 106 L-30 84 L-27 48Z", skin, stroke=LEAD, stroke_width=1.6)
            + path("M0 48 H27 L30 84 L20 106 L0 119 V97 L6 94 L0 78Z", LEAD, opacity=0.14) + mirrored(eye) + line("M-4 95 L0 97 L5 94", LEAD, 1.6))


def _king(robe, skin, hair, metal):
    return (_panes(("M0 52 H34 L44 112 L0 124Z", darker(hair, 0.15))) + _face(skin)
            + _panes(("M0 100 L18 98 L30 84 L32 112 L0 160Z", hair), ("M0 97 L12 96 L28 110 L0 104Z", lighter(hair, 0.4)),
                     ("M0 58 H32 L44 16 L26 34 L19 14 L10 30 L0 3Z", metal), ("M0 50 H34 L33 61 H0Z", metal), ("M0 28 L7 39 L0 49Z", robe))
            + line("M-5 110 H5", LEAD, 2))


def _queen(robe, skin, hair, metal):
    return (_panes(("M0 38 L30 42 L44 76 L40 104 L54 130 L30 146 L0 120Z", hair)) + _face(skin)
            + _panes(("M0 52 L24 66 L31 90 L36 56 L24 40 H0Z", hair), ("M0 52 L28 48 L40 24 L16 36 L0 8Z", metal), ("M0 28 L6 39 L0 49Z", robe),
                     ("M31 92 L36 102 L31 112 L26 102Z", metal), ("M0 136 L8 146 L0 158Z", metal))
            + path("M-9 104 L-3 101 L0 102 L3 101 L9 104 L0 110Z", "#d8285c") + mirrored(star(26, 17, 7, "#fff", 4, 0.3)))


def _jack(robe, skin, hair, metal):
    return (_panes(("M0 36 L8 34 L22 12 L0 2Z", robe), ("M30 66 L36 42 L66 20 L60 42 L52 46 L54 54 L44 58 L44 66Z", hair)) + _face(skin)
            + _panes(("M0 70 L8 62 L27 64 L25 100 L36 108 L38 58 L24 36 L0 28Z", metal), ("M0 38 L6 48 L0 58Z", robe))
            + line("M-7 105 L0 107 L8 104", LEAD, 2))


def stained_glass(court, red):
    robe, skin, hair, metal = ("#f0456e", "#ffd9bc", "#ff9a4a", GILT) if red else ("#3f9bea", "#e6e4ff", "#a9c4f5", "#d8f0ff")
    rays = around(20, path("M-6 -66 L0 -82 L6 -66Z", GOLD)) if red else around(16, star(0, -75, 5, "#cfe6ff", 4, 0.35))
    halo = place(0, 86, rays, circle(0, 0, 65, darker(robe, 0.5)), ring(0, 0, 65, metal, 2))
    mantle = _panes(("M0 120 H20 L66 134 L82 174 H0Z", robe), ("M18 118 L60 120 L76 142 L40 146Z", metal),
                    ("M0 144 L18 120 L40 146 L20 174 H0Z", darker(robe, 0.25)))
    return halo + mantle + {"jack": _jack, "queen": _queen, "king": _king}[court](robe, skin, hair, metal)
