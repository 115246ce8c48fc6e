"""Four styles of rank lettering. Each draws a rank into the box (0, 0, width, height)."""

import re

from shapes import element, group, line, place

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]

# Pen strokes on a 100 by 100 grid.
CURVED = {
    "A": "M0 100 L50 0 L100 100 M17 72 L83 72",
    "2": "M4 22 C10 -8 94 -8 94 28 C94 56 24 68 4 100 L98 100",
    "3": "M6 14 C24 -7 90 -6 90 24 C90 42 66 48 42 48 C70 48 96 54 96 73 C96 106 22 108 2 84",
    "4": "M74 100 L74 0 L-4 72 L104 72",
    "5": "M88 0 L18 0 L10 47 C44 30 96 38 96 68 C96 106 24 108 4 86",
    "6": "M82 4 C36 -10 2 20 2 62 C2 90 24 100 50 100 C78 100 98 88 98 68 C98 31 20 31 3 62",
    "7": "M2 0 L98 0 C68 30 46 60 38 100",
    "8": "M50 46 C-4 44 -4 0 50 0 C104 0 104 44 50 46 C-14 48 -14 100 50 100 C114 100 114 48 50 46",
    "9": "M18 96 C64 110 98 80 98 38 C98 10 76 0 50 0 C22 0 2 12 2 32 C2 69 80 69 97 38",
    "10": "M-3 12 L13 0 L13 100 M75 0 C52 0 49 26 49 50 C49 74 52 100 75 100 C98 100 101 74 101 50 C101 26 98 0 75 0",
    "J": "M80 0 L80 68 C80 108 12 108 6 78",
    "Q": "M48 0 C16 0 0 22 0 49 C0 76 16 98 48 98 C80 98 96 76 96 49 C96 22 80 0 48 0 M58 72 C72 92 84 106 102 108",
    "K": "M6 0 L6 100 M88 0 L8 58 M38 40 L94 100",
}
SERIFS = {
    "A": "M-8 100 L16 100 M80 100 L108 100",
    "2": "M98 100 L100 84 M4 22 L8 28",
    "3": "M6 14 L9 21 M2 84 L5 77",
    "4": "M54 100 L94 100",
    "5": "M4 86 L7 78",
    "6": "M82 4 L86 13",
    "7": "M2 0 L0 17",
    "9": "M18 96 L14 87",
    "10": "M0 100 L27 100",
    "J": "M52 0 L104 0 M6 78 L10 70",
    "K": "M-6 0 L22 0 M-6 100 L22 100 M70 0 L100 0 M76 100 L106 100",
}
ANGULAR = {
    "A": "M2 100 L2 34 L36 0 L64 0 L98 34 L98 100 M2 64 L98 64",
    "2": "M2 20 L2 15 L22 0 L78 0 L98 15 L98 38 L2 80 L2 100 L98 100",
    "3": "M2 13 L20 0 L78 0 L98 15 L98 34 L76 48 L46 48 L76 48 L98 62 L98 85 L78 100 L20 100 L2 87",
    "4": "M78 100 L78 0 L64 0 L0 62 L0 74 L100 74",
    "5": "M92 0 L4 0 L4 44 L76 44 L98 59 L98 85 L78 100 L20 100 L2 87",
    "6": "M82 0 L28 0 L2 20 L2 85 L22 100 L78 100 L98 85 L98 59 L78 44 L2 44",
    "7": "M2 0 L98 0 L98 16 L40 80 L40 100",
    "8": "M24 48 L4 34 L4 15 L24 0 L76 0 L96 15 L96 34 L76 48 L24 48 L2 62 L2 85 L22 100 L78 100 L98 85 L98 62 L76 48",
    "9": "M18 100 L72 100 L98 80 L98 15 L78 0 L22 0 L2 15 L2 41 L22 56 L98 56",
    "10": "M0 6 L8 0 L13 0 L13 100 M49 13 L61 0 L88 0 L100 13 L100 87 L88 100 L61 100 L49 87 Z",
    "J": "M48 0 L88 0 L88 85 L68 100 L24 100 L4 85 L4 74",
    "Q": "M0 17 L20 0 L72 0 L92 17 L92 81 L72 98 L20 98 L0 81 Z M56 70 L98 108",
    "K": "M2 0 L2 100 M92 0 L92 8 L40 48 L2 48 L40 48 L96 90 L96 100",
}
# The share of the box's width that a rank fills; only the ten needs all of it.
WIDTHS = {"10": 1, "A": 0.8, "Q": 0.84, "K": 0.78, "4": 0.7}
DIGIT_WIDTH = 0.66


def _penned(strokes, rank, width, height, pen, flatness, colour, **style):
    """Traces strokes with an oval pen, which gives thick stems and thin bars when it is flat."""
    if rank == "10":
        pen *= 0.9
    widening = 1 + max(0, height / width - 0.75) * 0.35
    span_x = min(1, WIDTHS.get(rank, DIGIT_WIDTH) * widening) * width - pen - 2
    span_y = height - pen * flatness
    left = pen / 2 + (2 if rank == "10" else 6)

    def fit(point):
        x, y = float(point[1]), float(point[2])
        return f"{left + x * span_x / 100:.1f} {pen / 2 + y * span_y / 100 / flatness:.1f}"

    traced = line(re.sub(r"(-?\d+) (-?\d+)", fit, strokes), colour, pen, **style)
    return group(traced, transform=f"scale(1 {flatness})")


def sans(rank, width, height, colour):
    size = height / 0.73
    font = {"font_family": "Lato", "font_weight": 900, "font_size": size, "fill": colour}
    if rank == "10":
        # The one gives up its foot so that both digits keep their weight.
        stem, flag = height * 0.19, width * 0.16
        one = element("path", fill=colour, d=f"M{flag + 2:.1f} 0 h{stem:.1f} V{height} h{-stem:.1f} V{stem * 1.4:.1f} "
                                             f"L2 {stem * 2.2:.1f} V{stem * 1.05:.1f}Z")
        squeeze = (width - flag - stem - 5) / (size * 0.57)
        zero = group(element("text", "0", y=height, **font), transform=f"scale({squeeze:.3f} 1)")
        return one + place(flag + stem + 6, 0, zero)
    squeeze = min(1, width / size / (0.86 if rank in "AQK" else 0.72))
    if rank == "Q":
        # A little smaller, to keep the tail in the strip.
        font["font_size"], height = size * 0.93, height * 0.93
    indent = {"J": 10, "K": 0}.get(rank, 3)
    return group(element("text", rank, x=indent, y=height, **font), transform=f"scale({squeeze:.3f} 1)")


def serif(rank, width, height, colour):
    return _penned(CURVED[rank] + " " + SERIFS.get(rank, ""), rank, width, height, 14 + height * 0.05, 0.46, colour)


def rounded(rank, width, height, colour):
    return _penned(CURVED[rank], rank, width, height, 11 + height * 0.07, 1, colour)


def angular(rank, width, height, colour):
    return _penned(ANGULAR[rank], rank, width, height, 10 + height * 0.06, 0.9, colour,
                   stroke_linecap="square", stroke_linejoin="miter", stroke_miterlimit=2)
