"""The table effects' particles and thumbnails, and the suit signs that a finished run throws up."""

import motifs
import pips
from shapes import path, place, radial, rect, save
from tables import THUMBNAIL_HEIGHT, THUMBNAIL_WIDTH, pair_of_cards, save_thumbnail

PARTICLE_SIZE = 64

# The particle, how far it may turn in the thumbnail, and the thumbnail's ground from centre to edge.
EFFECTS = {
    "none": (None, 0, ("#229f66", "#0a4f36")),
    "snow": (motifs.snowflake, 60, ("#3f78c0", "#162e66")),
    "petals": (motifs.petal, 360, ("#96488e", "#47205c")),
    "fireflies": (motifs.firefly, 0, ("#17524a", "#061f26")),
    "bubbles": (motifs.bubble, 0, ("#1596b8", "#07406c")),
    "leaves": (motifs.leaf, 360, ("#74482a", "#331a12")),
}


def _swarm(particle, spin):
    """One particle somewhere in each cell of a grid, so that none clump."""
    cells = [(column * 60 + 10, row * 53 + 8) for row in range(6) for column in range(4)]
    return "".join(place(left + x, top + y, particle(), scale=0.3 + 0.45 * chance, turn=spin * (x % 1))
                   for (left, top), (x, y, chance) in zip(cells, motifs.scatter(7, len(cells), 40, 36)))


def _draw_bursts():
    for suit, colour in zip(pips.SUITS, ("#27345c", "#e8304a", "#27345c", "#e8304a")):
        outline = pips.PLAIN[suit]
        rim = path(outline, "#fff3c4", stroke="#fff3c4", stroke_width=14, stroke_linejoin="round")
        save(f"cards/bursts/{suit}", PARTICLE_SIZE, PARTICLE_SIZE,
             place(PARTICLE_SIZE / 2, PARTICLE_SIZE / 2, rim, pips.smooth(outline, colour), scale=0.54))


def draw():
    _draw_bursts()
    for name, (particle, spin, ground) in EFFECTS.items():
        table = rect(0, 0, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, radial(*ground, reach=0.75))
        save_thumbnail(f"effects/{name}/thumbnail", table, _swarm(particle, spin) if particle else "", pair_of_cards(160, 0.33))
        if particle:
            save(f"effects/{name}/particle", PARTICLE_SIZE, PARTICLE_SIZE, place(PARTICLE_SIZE / 2, PARTICLE_SIZE / 2, particle()))
