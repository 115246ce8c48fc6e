"""The win animations' thumbnails: little cards in each figure, as (x, y, scale, turn) about the centre."""

import math

import pips
from faces import CLASSIC
from motifs import starfield
from shapes import around, card_outline, card_shape, circle, glow, line, linear, path, place, polar, radial, rect, star
from tables import THUMBNAIL_HEIGHT, THUMBNAIL_WIDTH, little_card, save_thumbnail

FALLING = [(-30, -48), (78, -36), (-82, -10), (24, 8), (-34, 54), (80, 62), (-80, 106), (26, 116)]
BURSTS = [(-32, -62, 62, 11), (52, 52, 46, 9), (-62, 98, 30, 7)]


def _cascade():
    piles = [(x, -120, 0.17, 0) for x in (-81, -27, 27, 81)]
    return piles + [(x, y, 0.17, (x + y) * 7 % 70 - 35) for x, y in FALLING]


def _streaks():
    trail = linear((0, "#ffffff", 0), (1, "#ffffff", 0.4))
    return "".join(rect(x - 15, y - 84, 30, 84, trail) for x, y in FALLING)


def _wheel():
    return [(*polar(radius, turn), scale, turn) for radius, scale, step in [(86, 0.16, 22.5), (40, 0.11, 45)]
            for turn in (i * step for i in range(round(360 / step)))]


def _spiral():
    turns = [140 * math.sqrt(i + 0.6) for i in range(29)]
    spots = (polar(turn * 0.15, turn - 20) for turn in turns)
    return [(x + 8, y + 10, 0.06 + turn / 13000, turn - 20) for (x, y), turn in zip(spots, turns)]


def _heart():
    half = [(0, -42), (13, -65), (34, -81), (59, -83), (81, -68), (92, -43), (88, -15), (74, 9), (56, 31), (37, 53), (18, 75)]
    return [(side * x, y, 0.135, side * x * 0.15) for x, y in half for side in ((1, -1) if x else (1,))] + [(0, 97, 0.135, 0)]


def _wave():
    return [(x, level + 24 * math.sin(x / 30), 0.15, 26 * math.cos(x / 30)) for level in (-92, 0, 92) for x in range(-96, 97, 16)]


def _fireworks():
    return [(x + polar(radius, turn)[0], y + polar(radius, turn)[1], 0.045 + radius / 1000, turn)
            for x, y, radius, count in BURSTS for turn in (360 * i / count for i in range(count))]


def _sparks():
    return "".join(place(x, y, circle(0, 0, radius * 1.3, glow("#ffc850", 0.6)), star(0, 0, radius * 0.22, "#fff6c4", 8),
                         around(count, line(f"M0 {-radius * 0.3:.1f} V{-radius * 0.8:.1f}", "#ffd65a", 2)))
                   for x, y, radius, count in BURSTS)


def _token(suit):
    """A card reduced to its suit, as no more would show at this size."""
    return (card_shape(0, "#fffdf8") + card_outline(2, "#7c8496", 6)
            + place(102, 150, path(pips.PLAIN[suit], CLASSIC.colour(suit)), scale=1.4))


# The figure, its suits in turn, and the ground from centre to edge.
WINS = {
    "cascade": (_cascade, pips.SUITS, ("#229f66", "#0a4f36")),
    "wheel": (_wheel, pips.SUITS, ("#3a82e0", "#15306e")),
    "spiral": (_spiral, pips.SUITS, ("#8250cc", "#2e1a62")),
    "heart": (_heart, ["heart"], ("#e04a74", "#701238")),
    "wave": (_wave, pips.SUITS, ("#18a4b8", "#08466a")),
    "fireworks": (_fireworks, pips.SUITS, ("#2c3480", "#0c1034")),
}
FLOURISHES = {"cascade": _streaks, "fireworks": _sparks}


def draw():
    for name, (figure, suits, ground) in WINS.items():
        cards = (little_card(x, y, _token(suits[i % len(suits)]), scale, turn) for i, (x, y, scale, turn) in enumerate(figure()))
        save_thumbnail(f"wins/{name}", rect(0, 0, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, radial(*ground, reach=0.75)),
                       starfield(11, 46, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, 2, "#ffe9a8"),
                       place(THUMBNAIL_WIDTH / 2, THUMBNAIL_HEIGHT / 2, FLOURISHES[name]() if name in FLOURISHES else "", *cards))
