"""The card faces and the overlays they share. Pictures are twice their size on the table."""

from dataclasses import dataclass
from typing import Callable

import lettering
import pips
from animal_courts import animal
from courts import medallion, painted
from glass_courts import stained_glass
from shapes import (CARD_HEIGHT, CARD_WIDTH, card_outline, card_shape, clipped, ellipse, group, line, linear, mirrored, path, place,
                    radial, rect, save, star)

WHITE = "#ffffff"
COURTS = ["jack", "queen", "king"]

# Left, top, width and height; the card view lays its images out to match.
RANK, RANK_LARGE = (8, 10, 112, 100), (6, 10, 116, 136)
SMALL_SUIT, SMALL_SUIT_LARGE = (122, 16, 72, 76), (122, 26, 76, 92)
MAIN = (10, 116, 184, 176)


@dataclass
class Face:
    name: str
    red: str
    black: str
    paper: str
    letter: Callable
    outlines: dict
    suit_colours: tuple
    finish: Callable
    court: Callable

    def colour(self, suit):
        return self.suit_colours[pips.SUITS.index(suit)]

    def rank(self, rank, box, colour):
        return place(2, 7, self.letter(rank, box[2] - 6, round(box[3] * 0.82) - 2, colour))

    def small_suit(self, suit):
        return place(35, 38, path(self.outlines[suit], self.colour(suit)), scale=0.69)

    def large_small_suit(self, suit):
        return place(36, 46, group(path(self.outlines[suit], WHITE), transform="scale(0.7 0.84)"))

    def main_suit(self, suit):
        # Low enough that its tip stays covered in a fan of large cards.
        return place(92, 95, self.finish(self.outlines[suit], self.colour(suit)), scale=1.36)

    def portrait(self, court, red):
        return place(92, 0, self.court(court, red))

    def card(self, rank, suit):
        """A whole card, as the card view stacks it."""
        red = suit in ("heart", "diamond")
        court = dict(zip("JQK", COURTS)).get(rank)
        return (self.paper + place(*RANK[:2], self.rank(rank, RANK, self.red if red else self.black))
                + place(*SMALL_SUIT[:2], self.small_suit(suit))
                + place(*MAIN[:2], self.portrait(court, red) if court else self.main_suit(suit)))


def _paper(fill, edge, *ornaments):
    return card_shape(1, fill) + clipped(card_shape(1, WHITE), *ornaments) * bool(ornaments) + card_outline(1.25, edge, 2.5)


def _foot(*parts):
    """An ornament in both lower corners, which fanned cards cover."""
    return place(CARD_WIDTH / 2, CARD_HEIGHT, mirrored(*parts))


CLASSIC = Face("classic", "#d3202f", "#1a2133", _paper(linear(WHITE, "#fefdfa", "#f1ede2"), "#747c80"),
               lettering.sans, pips.PLAIN, ("#1a2133", "#d3202f", "#126b43", "#ee6412"), pips.smooth, painted)
ROYAL = Face("royal", "#a81c2a", "#2a2018",
             _paper(radial("#fff9e6", "#fbf0d2", "#ebd5a2", reach=0.8), "#94743a", card_outline(6, "#cfa850", 1.6),
                    _foot(line("M88 -42 C76 -36 78 -24 85 -26 M60 -14 C66 -26 78 -24 76 -17 M89 -13 L78 -24", "#c39838", 2.2))),
             lettering.serif, pips.ORNATE, ("#2a2630", "#b81c2e", "#22603a", "#d0600a"), pips.engraved, medallion)
MEADOW = Face("meadow", "#e5395f", "#2c3a5a",
              _paper(linear(WHITE, "#f0fbf3"), "#44947a", ellipse(40, 310, 130, 52, "#d3f0c8"), ellipse(180, 314, 130, 46, "#b9e6b0"),
                     _foot(line("M84 -12 V-26", "#5fb56a", 2.5), star(84, -29, 8, WHITE, 6, 0.6), star(84, -29, 3.5, "#ffc53a", 6, 0.9)),
                     card_outline(4, "#c4ecd8", 4)),
              lettering.rounded, pips.PLUMP, ("#3a4f9c", "#ea3a62", "#22a04e", "#f58a12"), pips.smiling, animal)
MIDNIGHT = Face("midnight", "#ff94a6", "#e6f3ff",
                _paper(linear("#414b9c", "#2c3274", "#23265e"), "#8a6a24", card_outline(3.5, "#f4d070", 3.5),
                       _foot(line("M90 -40 V-24 L78 -12 H62", "#e8c060", 1.6), star(84, -120, 5, "#ffe9a8", 4, 0.3))),
                lettering.angular, pips.CUT, ("#cfe6ff", "#ff5f86", "#4fe0a0", "#ffbb3c"), pips.faceted, stained_glass)
FACES = [CLASSIC, ROYAL, MEADOW, MIDNIGHT]


def _draw_face(face):
    folder = f"cards/faces/{face.name}"
    save(f"{folder}/front", CARD_WIDTH, CARD_HEIGHT, face.paper)
    save(f"{folder}/thumbnail", CARD_WIDTH, CARD_HEIGHT, face.card("K", "heart"))
    for value, rank in enumerate(lettering.RANKS):
        save(f"{folder}/rank_{value}", *RANK[2:], face.rank(rank, RANK, WHITE))
        save(f"{folder}/rank_large_{value}", *RANK_LARGE[2:], face.rank(rank, RANK_LARGE, WHITE))
    for suit in pips.SUITS:
        save(f"{folder}/suit_{suit}", *MAIN[2:], face.main_suit(suit))
        save(f"{folder}/small_{suit}", *SMALL_SUIT[2:], face.small_suit(suit))
        save(f"{folder}/small_large_{suit}", *SMALL_SUIT_LARGE[2:], face.large_small_suit(suit))
    for court in COURTS:
        save(f"{folder}/{court}_red", *MAIN[2:], face.portrait(court, red=True))
        save(f"{folder}/{court}_black", *MAIN[2:], face.portrait(court, red=False))


def _glowing_frame(width, height):
    """A gold line with 12 units of glow outside it."""
    def stroke(colour, thickness, opacity=1):
        return rect(12, 12, width - 24, height - 24, "none", 10, stroke=colour, stroke_width=thickness, opacity=opacity)

    halo = "".join(stroke("#ffc629", thickness, 0.09) for thickness in range(23, 5, -2))
    return halo + stroke("#ffc21f", 5.5) + stroke("#fff6c4", 2)


def draw():
    for face in FACES:
        _draw_face(face)
    save("cards/shade", CARD_WIDTH, CARD_HEIGHT, card_shape(0, WHITE))
    save("cards/highlight", 252, 348, place(0, 0, rect(12, 12, 102, 150, "#ffe27a", 10, opacity=0.22), _glowing_frame(126, 174), scale=2))
    save("cards/hint_frame", 126, 126, _glowing_frame(126, 126))
