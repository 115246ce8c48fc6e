"""The table backgrounds. Scenery stays low and dim, away from the cards and the status texts."""

import math

import pips
from backs import BACKS
from faces import CLASSIC
from motifs import bubble, crescent, scatter, starfield
from shapes import (CARD_HEIGHT, CARD_WIDTH, around, card_outline, card_shape, circle, clipped, darker, ellipse, glow, group, lighter, line,
                    linear, mirrored, mix, path, pattern, place, polar, polyline, radial, rect, ring, save)

WIDTH, HEIGHT = 1080, 1920
THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT = 240, 320


def _wash(fill):
    return rect(0, 0, WIDTH, HEIGHT, fill)


def _vignette(opacity):
    return _wash(radial((0.3, "#000000", 0), (1, "#000000", opacity), at=(0.5, 0.45), reach=0.78))


def _nap(opacity):
    """Short light and dark fibres."""
    def fibres(seed, colour):
        strokes = "".join(f"M{x:.0f} {y:.0f}l{polar(4, turn * 360)[0]:.0f} {polar(4, turn * 360)[1]:.0f}" for x, y, turn in scatter(seed, 900, 135, 135))
        return line(strokes, colour, 1.2, opacity=opacity)

    return _wash(pattern(135, 135, fibres(1, "#ffffff"), fibres(2, "#000000")))


def _ridge(level, swell, phase):
    return lambda x: level + swell * (math.sin(x / 230 + phase) + 0.4 * math.sin(x / 97 + 2 * phase))


def _hill(ridge, fill):
    return path(polyline((x, ridge(x)) for x in range(0, WIDTH + 1, 15)) + f"V{HEIGHT} H0Z", fill)


def _felt():
    suits = "".join(place(*polar(104, 90 * i), path(pips.PLAIN[suit], "#000"), scale=0.95) for i, suit in enumerate(pips.SUITS))
    emblem = place(540, 1230, suits, ring(0, 0, 196, "#000", 5), around(48, circle(0, 216, 4, "#000")), opacity=0.07)
    return _wash(radial("#229f66", "#187f52", "#0a4f36", at=(0.5, 0.42), reach=0.78)) + _nap(0.045) + emblem


def _plank(index):
    left, width = index * 180, 180
    tone = mix("#5c361c", "#7a4a26", index * 0.618 % 1)
    joint, knot_x, knot_y = 300 + index * 770 % 1400, left + 50 + index * 37 % 80, 250 + (index * 530 + 900) % 1500

    def grain(start, chance):
        def sway(y):
            away = start - knot_x
            bulge = math.copysign(26 * math.exp(-abs(away) / 50 - ((y - knot_y) / 90) ** 2), away)
            return start + 7 * math.sin(y / 210 + index + start / 70) + bulge

        return line(polyline((sway(y), y) for y in range(0, HEIGHT + 1, 40)), "#2a1508" if chance > 0.3 else "#c08a50", 1 + 3 * chance, opacity=0.17)

    knot = "".join(ellipse(knot_x, knot_y, size, size * 2.6, "#2a1508", opacity=0.14) for size in (19, 12, 6))
    board = rect(left, 0, width, HEIGHT, tone)
    return (board + clipped(board, knot, *(grain(left + x, chance) for x, _, chance in scatter(index, 20, width, 1)))
            + line(f"M{left} 0 V{HEIGHT} M{left} {joint} h{width}", "#1e0f06", 4, opacity=0.75)
            + line(f"M{left + 4} 0 V{HEIGHT} M{left} {joint + 4} h{width}", "#d8a468", 2, opacity=0.2))


def _wood():
    return "".join(_plank(index) for index in range(6)) + _vignette(0.55)


def _peaks(level, rise, seed, fill):
    summits = [(i * 108 + x - 54, level - rise * (0.55 + 0.45 * chance if i % 2 else 0.35 * chance))
               for i, (x, _, chance) in enumerate(scatter(seed, 12, 50, 1))]
    shadows = "".join(path(polyline([top, foot, (top[0] + 30, level + 90), (top[0] - 12, top[1] + 70)]), "#000", opacity=0.12)
                      for top, foot in zip(summits[1::2], summits[2::2]))
    return path(polyline(summits) + f"V{HEIGHT} H-60Z", fill) + shadows


def _night():
    haze = (circle(x, 0, 330, glow("#8a6ae0", 0.2)) for x in range(-700, 701, 175))
    galaxy = place(540, 860, *haze, place(-800, -130, starfield(8, 260, 1600, 260, 1.7)), turn=-52)
    moon = place(830, 1160, circle(0, 0, 240, glow("#bcd0ff", 0.3)), place(0, 0, crescent("#f2ecc8"), scale=1.7, opacity=0.85))
    return (_wash(linear("#0a1034", "#18246a", "#30408e", "#6a58a4")) + galaxy + group(starfield(4, 230, WIDTH, 1500, 2.8), opacity=0.75) + moon
            + _peaks(1590, 210, 2, linear("#39428a", "#1c2258")) + _peaks(1720, 170, 6, linear("#1b2158", "#0e1236"))
            + _hill(_ridge(1790, 24, 1), "#090c26"))


def _kelp(x, height, colour):
    stem = [(x + 20 * math.sin(rise / 70 + x), HEIGHT - rise) for rise in range(0, int(height), 14)]
    blades = (place(*point, path("M0 0 Q-20 -40 0 -84 Q16 -40 0 0Z", colour), turn=34 if i % 2 else -34) for i, point in enumerate(stem[::-4]))
    return line(polyline(stem), colour, 8) + "".join(blades)


def _sea():
    shafts = "".join(path(f"M{x} 0 h{width} L{x * 1.7 - 120 + width * 2.4} 1500 h{-width * 2.4}Z", linear((0, "#b4f4ff", 0.13), (1, "#b4f4ff", 0)))
                     for x, width in [(40, 70), (210, 120), (420, 50), (560, 110), (790, 70)])
    fish = path("M-26 0 Q-2 -18 20 -2 L34 -12 L30 0 L34 12 L20 2 Q-2 18 -26 0Z", "#58c0d8")
    shoal = "".join(place(520 + x, 1130 + y + x * 0.3, fish, scale=0.6 + 0.5 * chance, turn=12, opacity=0.24) for x, y, chance in scatter(12, 16, 400, 200))
    bubbles = "".join(place(150 + x, 900 + y, bubble(), scale=0.2 + 0.35 * chance, opacity=0.35) for x, y, chance in scatter(3, 12, 110, 620))
    far = "".join(_kelp(x, height, "#08476a") for x, height in [(110, 620), (300, 380), (760, 360), (950, 560)])
    near = "".join(_kelp(x, height, "#042a42") for x, height in [(30, 720), (190, 440), (870, 400), (1040, 680)])
    return (_wash(linear("#0d6f92", "#0a527c", "#073a60", "#052846")) + shafts + shoal + bubbles + far + _hill(_ridge(1730, 36, 2), "#06385a")
            + near + _hill(_ridge(1830, 26, 5), "#031f34"))


def _velvet():
    ornament = mirrored(path("M0 -78 Q22 -46 0 -8Z M0 4 C10 -40 54 -44 50 -14 C48 0 34 0 34 -10 C22 -16 12 0 0 18Z "
                             "M0 26 C18 12 42 22 34 44 C26 32 14 34 0 74Z", "#ff9aa8"))
    damask = pattern(216, 240, *(place(x, y, ornament) for x, y in [(108, 120), (0, 0), (216, 0), (0, 240), (216, 240)]))
    return _wash(radial("#8e1e3c", "#6a132e", "#36081a", at=(0.5, 0.45), reach=0.78)) + group(_wash(damask), opacity=0.075) + _nap(0.025)


def _pines(level, size, seed, colour):
    ridge = _ridge(level, 44, seed)
    pine = mirrored(path("M-0.5 -100 L12 -70 L6 -71 L20 -44 L11 -46 L28 -16 L16 -18 L34 10 V34 H-0.5Z", colour))
    count = int(34 / size)
    stands = ((WIDTH * i / (count - 1) + shift, chance) for i, (shift, _, chance) in enumerate(scatter(seed, count, 20, 1)))
    return "".join(place(x, ridge(x) + 6, pine, scale=size * (0.7 + 0.5 * chance)) for x, chance in stands) + _hill(ridge, colour)


def _forest():
    mist = linear((0, "#8fd0c0", 0), (0.6, "#8fd0c0", 0.13), (1, "#8fd0c0", 0))
    layers = [(1250, 0.9, "#27645f"), (1430, 1.3, "#1b4f4e"), (1620, 1.9, "#11393b"), (1840, 2.6, "#082326")]
    return (_wash(linear("#0e2f3a", "#1d5558", "#3f8478", "#3f8478")) + circle(330, 1040, 420, glow("#e4f4c0", 0.25)) + circle(330, 1040, 74, "#dcefc8", opacity=0.4)
            + "".join(rect(0, level - 260, WIDTH, 380, mist) + _pines(level, size, i + 1, colour) for i, (level, size, colour) in enumerate(layers)))


def _dunes():
    cactus = line("M0 0 V-170 M0 -60 H-26 Q-44 -60 -44 -80 V-120 M0 -86 H24 Q42 -86 42 -106 V-140", "#26122e", 24)
    sands = [(1400, 30, 0.5, "#8e4252"), (1500, 50, 3, "#70324e"), (1630, 56, 5.4, "#502446")]
    clouds = "".join(ellipse(x, y, width, 26, glow("#ffb08a", 0.35)) for x, y, width in [(260, 1060, 380), (860, 940, 320), (760, 1190, 420)])
    return (_wash(linear((0, "#1e1848", 1), (0.35, "#47265f", 1), (0.58, "#853a62", 1), (0.74, "#c4624e", 1)))
            + group(starfield(9, 90, WIDTH, 760, 2.4), opacity=0.55) + clouds + circle(690, 1370, 420, glow("#ffc070", 0.5)) + circle(690, 1370, 104, "#f2ac6a")
            + "".join(_hill(_ridge(level, swell, phase), linear(colour, darker(colour, 0.35))) for level, swell, phase, colour in sands)
            + place(150, 1830, cactus, scale=1.5) + place(930, 1820, cactus, scale=1.1) + _hill(_ridge(1780, 20, 1.6), "#26122e"))


def _slate():
    def tile(column, row):
        x, y = column * 156 + 78 * (row % 2), row * 135
        tone = mix("#2c3848", "#37465a", (column * 7 + row * 13) * 0.618 % 1)
        corners = [(x + dx, y + dy) for dx, dy in (polar(86, 60 * i) for i in range(-2, 4))]
        return path(polyline(corners) + "Z", linear(lighter(tone, 0.03), darker(tone, 0.08))) + line(polyline(corners[:4]), "#8ea4c0", 1.5, opacity=0.2)

    return _wash("#212a37") + "".join(tile(column, row) for row in range(16) for column in range(8)) + _vignette(0.55)


# The picture, and the colour of the marks on empty piles.
TABLES = {"felt": (_felt, "#c8f5dc"), "wood": (_wood, "#ffdcae"), "night": (_night, "#c6d2ff"), "sea": (_sea, "#b4f0ff"),
          "velvet": (_velvet, "#ffd68a"), "forest": (_forest, "#c8f0dc"), "dunes": (_dunes, "#ffd0b4"), "slate": (_slate, "#c4d6ee")}


def _area(colour, *marks):
    return (card_shape(2, "#000000", opacity=0.16) + card_outline(2.5, colour, 4, opacity=0.42)
            + place(CARD_WIDTH / 2, CARD_HEIGHT / 2, *marks, opacity=0.3) * bool(marks))


def _crown_mark(colour):
    return (path("M-42 22 L-52 -26 L-22 -4 L0 -40 L22 -4 L52 -26 L42 22Z", colour) + rect(-42, 29, 84, 12, colour, 5)
            + mirrored(circle(53, -30, 7, colour)) + circle(0, -44, 8, colour))


def _stock_mark(colour):
    return (rect(-18, -36, 62, 88, colour, 9) + line("M-31 36 V-40 Q-31 -49 -22 -49 H28 M-44 22 V-53 Q-44 -62 -35 -62 H14", colour, 5))


def backdrop(name):
    """The lower part of a background, where its scenery is, at thumbnail size."""
    scale = THUMBNAIL_WIDTH / WIDTH
    return group(TABLES[name][0](), transform=f"translate(0 {THUMBNAIL_HEIGHT - HEIGHT * scale:.2f}) scale({scale:.5f})")


def little_card(x, y, picture, scale, turn=0):
    shadow = place(3, 8, card_shape(0, "#000", opacity=0.25))
    return place(x, y, place(-CARD_WIDTH / 2, -CARD_HEIGHT / 2, shadow, picture), scale=scale, turn=turn)


def pair_of_cards(y, scale):
    return (little_card(120 - 70 * scale, y, BACKS["sapphire"](), scale, -12)
            + little_card(120 + 70 * scale, y, CLASSIC.card("A", "spade"), scale, 10))


def save_thumbnail(name, *parts):
    save(name, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, clipped(rect(0, 0, THUMBNAIL_WIDTH, THUMBNAIL_HEIGHT, "#000", 20), *parts))


def draw():
    for name, (picture, colour) in TABLES.items():
        save(f"tables/{name}/card_bg_l", WIDTH, HEIGHT, picture())
        save(f"tables/{name}/area_bg", CARD_WIDTH, CARD_HEIGHT, _area(colour))
        save(f"tables/{name}/area_foundation", CARD_WIDTH, CARD_HEIGHT, _area(colour, _crown_mark(colour)))
        save(f"tables/{name}/area_hand", CARD_WIDTH, CARD_HEIGHT, _area(colour, _stock_mark(colour)))
        save_thumbnail(f"tables/{name}/thumbnail", backdrop(name), pair_of_cards(70, 0.27))
