"""The card backs. Each is drawn about the card's centre, and has a trim that shows when cards are fanned."""

import pips
from motifs import blossom, crescent, scatter, starfield
from shapes import (CARD_HEIGHT, CARD_WIDTH, GOLD, around, card_outline, card_shape, circle, clipped, ellipse, glow, line,
                    linear, mirrored, path, pattern, place, polar, radial, rect, ring, save, star)

GILT = "#f6cf6a"


def _field(fill):
    return rect(-102, -150, CARD_WIDTH, CARD_HEIGHT, fill)


def _corners(*parts):
    return around(2, mirrored(*parts))


def _back(margin, trim, *parts):
    return (card_shape(1, margin) + clipped(card_shape(8, "#000"), place(CARD_WIDTH / 2, CARD_HEIGHT / 2, *parts))
            + card_outline(14, trim, 2) + card_outline(1, "#10202c", 2, opacity=0.45))


def _sapphire():
    lattice = pattern(22, 22, line("M0 0 L22 22 M22 0 L0 22", "#9cc4ff", 1.6, opacity=0.55), circle(11, 11, 2, "#d6e8ff", opacity=0.8))
    return _back("#ffffff", "#cfe2ff", _field(linear("#3d7fe8", "#1f4cae")), _field(lattice), circle(0, 0, 84, glow("#0d2466", 0.9)),
                 around(16, path("M-7 -46 L0 -60 L7 -46Z", GOLD)), circle(0, 0, 48, radial("#2a56b8", "#132a6c"), stroke=GOLD, stroke_width=5),
                 ring(0, 0, 40, GILT, 1.2), place(0, -1, path(pips.PLAIN["spade"], GOLD), scale=0.54),
                 around(2, star(0, -88, 13, GOLD, 4, 0.35)))


def _ruby():
    damask = pattern(34, 34, place(17, 17, around(4, path("M0 -2 Q8 -9 0 -16 Q-8 -9 0 -2Z", "#ff8a8a", opacity=0.35))))
    scroll = line("M0 -76 C6 -112 52 -122 52 -96 C52 -80 30 -80 32 -94 M52 -96 C62 -124 80 -118 78 -100 C76 -84 62 -76 70 -54", GILT, 3)
    return _back("#fff8ea", GILT, _field(radial("#d92b3e", "#8c1026", reach=0.75)), _field(damask), _corners(scroll),
                 around(2, path("M0 -128 Q12 -112 0 -94 Q-12 -112 0 -128Z", GOLD)),
                 path("M0 -80 Q22 -34 66 0 Q22 34 0 80 Q-22 34 -66 0 Q-22 -34 0 -80Z", "#700c20", stroke=GOLD, stroke_width=4),
                 place(0, 3, pips.faceted(pips.CUT["heart"], "#ff4664"), scale=0.55))


def _emerald():
    rays = around(36, line("M0 -40 V-190", GILT, 1.3, opacity=0.55))
    fan = place(0, -136, circle(0, 0, 40, "#07402f", stroke=GILT, stroke_width=2), around(16, line("M0 14 V39", GILT, 1.6)), circle(0, 0, 14, GOLD))
    return _back("#f7ecc8", GILT, _field(radial("#15946a", "#06402f", reach=0.75)), rays, around(2, fan),
                 _corners(path("M88 -136 H56 V-124 H66 V-114 H76 V-100 H88Z", GOLD)),
                 path("M0 -82 L68 0 L0 82 L-68 0Z", "#063527", stroke=GOLD, stroke_width=4), line("M0 -68 L56 0 L0 68 L-56 0Z", GILT, 1.2),
                 place(0, 0, pips.faceted(pips.CUT["diamond"], "#2ed08e"), scale=0.85))


def _starlight():
    phases = "".join(star(x, -122, 7 if x % 40 == 0 else 4, GILT, 4, 0.35) for x in range(-60, 61, 20))
    return _back("#eeeaff", GILT, _field(linear("#231a66", "#5a2f9e", "#231a66")), place(-102, -110, starfield(3, 70, 204, 220, 1.7)),
                 around(2, phases), circle(0, 0, 90, glow("#d8b4ff", 0.6)), ring(0, 0, 62, GILT, 1.6),
                 around(32, line("M0 -67 V-71", GILT, 1.6)), around(4, star(0, -69, 12, GOLD, 4, 0.3)),
                 place(0, 0, crescent(GOLD), scale=1.15), star(18, -12, 13, "#fff6d0"))


def _waves():
    def crest(x, y):
        return circle(x, y, 24, "#0f7f9c") + "".join(ring(x, y, radius, "#b8f2f2", 2) for radius in (23, 16, 9))

    sea = "".join(crest(x + 24 * (row % 2), row * 14 - 154) for row in range(24) for x in range(-120, 121, 48))
    fish = (path("M-2 -40 C22 -46 44 -22 36 8 L44 24 L32 18 L24 30 L27 8 C26 -8 14 -16 -2 -18 C-18 -20 -18 -37 -2 -40Z", linear("#ff9a3c", "#e8442a"))
            + path("M8 -17 L8 -3 L18 -12Z", "#f0702e") + circle(-4, -31, 2.4, "#20202c") + ellipse(19, -27, 7, 5, "#fff3e0"))
    return _back("#ffffff", "#ffffff", sea, _field(linear((0, "#1cc8d8", 0.2), (1, "#06305c", 0.45))),
                 circle(0, 0, 58, radial("#fffaf0", "#f2e4c4"), stroke="#0a4a6a", stroke_width=5), around(2, fish))


def _sunset():
    bunting = "".join(path(f"M{x} -136 h22 l-11 16Z", "#ffe9a8") for x in range(-88, 88, 22))
    glitter = "".join(line(f"M{-width} {y} H{width}", "#ffc46a", 3.5) for y, width in [(74, 36), (86, 27), (98, 30), (110, 16), (122, 8)])
    return _back("#fff4e4", "#ffe9a8", _field(linear("#d8356e", "#f9793c", "#ffd166", "#ffd166")),
                 place(0, 14, around(16, path("M0 0 L-18 -190 H18Z", "#fff", opacity=0.13)), circle(0, 30, 52, linear("#fffbd8", "#ffe27a"))), bunting,
                 path("M-102 30 L-76 4 L-44 66 H44 L76 -8 L102 26 V70 H-102Z", "#b83e6e"),
                 path("M-102 40 L-84 32 L-50 66 H48 L82 36 L102 48 V70 H-102Z", "#702a68"), rect(-102, 64, 204, 90, linear("#8c3474", "#35205e")), glitter,
                 line("M-54 -66 q8 -8 14 1 q6 -9 14 -3 M22 -86 q6 -6 10 1 q5 -7 11 -2", "#702a68", 2.6))


def _web():
    def thread(radius):
        (x, y), (sag_x, sag_y) = polar(radius, 30), polar(radius * 0.88, 15)
        return f"M0 {-radius} Q{sag_x:.1f} {sag_y:.1f} {x:.1f} {y:.1f}"

    silk = around(12, line("M0 0 V-190 " + " ".join(thread(radius) for radius in range(44, 180, 22)), "#c9d2ea", 1.5, opacity=0.7))
    legs = line("M7 -12 L20 -28 L17 -50 M9 -9 L32 -20 L42 -38 M9 -4 L34 2 L46 24 M7 0 L29 20 L27 50", GILT, 4)
    return _back("#e9ebf2", GILT, _field(radial("#4a4f6e", "#171a2a", reach=0.7)), silk, circle(0, 0, 80, glow("#0c0e1a", 1)), mirrored(legs),
                 ellipse(0, 18, 19, 24, GOLD), circle(0, -12, 12, GOLD), place(0, 18, path(pips.PLAIN["spade"], "#22253a"), scale=0.24),
                 mirrored(circle(4.5, -15, 2.4, "#22253a")))


def _blossom():
    lace = "".join(circle(x, -138, 11, "#fff0f5") + circle(x, -131, 2, "#e0588c") for x in range(-88, 89, 22))
    fallen = "".join(place(x - 102, y - 150, ellipse(0, 0, 3, 5, "#ffe0ea", opacity=0.6), turn=chance * 180) for x, y, chance in scatter(5, 36, 204, 300))
    flowers = [(-52, 72, 0.62), (4, 8, 0.95), (52, -62, 0.66), (-42, -52, 0.52), (52, 70, 0.5)]
    return _back("#ffffff", "#fff0f5", _field(linear("#f078a6", "#c23a7c")), fallen, circle(0, 0, 68, "#ffd9e4", opacity=0.3), around(2, lace),
                 line("M-100 116 Q-30 66 0 8 T84 -96", "#5a2838", 7), line("M0 8 Q-14 -30 -42 -52 M-24 46 Q20 48 52 70", "#5a2838", 4),
                 *(place(x, y, blossom(), scale=size, turn=x) for x, y, size in flowers))


BACKS = {"sapphire": _sapphire, "ruby": _ruby, "emerald": _emerald, "starlight": _starlight,
         "waves": _waves, "sunset": _sunset, "web": _web, "blossom": _blossom}


def draw():
    for name, back in BACKS.items():
        save(f"cards/backs/{name}", CARD_WIDTH, CARD_HEIGHT, back())
