#!/usr/bin/env python3
"""Draws assets/art/icons: white line icons on a square of 128, tinted where they are used."""

from paint import CLUB, DIAMOND, HEART, SPADE, box, fill, line, oval, place, polar, polygon, save, sparkle, star_points

WHITE = "#fff"


def pen(*outlines, width=10):
    return line("".join(outlines), WHITE, width)


def dots(*centres, radius=6.5):
    return fill("".join(oval(x, y, radius) for x, y in centres), WHITE)


def suit(outline):
    return place(fill(outline, WHITE), 64, 64, 1.1)


def gear():
    tooth = ((38, -15), (52, -9), (52, 9), (38, 15))
    return polygon([polar(64, 64, radius, 45 * i + angle) for i in range(8) for radius, angle in tooth], 3)


DISC = oval(64, 64, 50)
SPEAKER = "M14 48H34L60 24V104L34 80H14Z"

ICONS = {
    "settings": pen(gear(), width=9) + pen(oval(64, 64, 16)),
    "bag": pen("M26 44H102L112 112H16Z", "M45 60V34a19 19 0 0 1 38 0V60"),
    "play": pen("M34 18L108 64L34 110Z"),
    "hint": pen("M48 92C48 76 28 70 28 47a36 35 0 0 1 72 0C100 70 80 76 80 92Z", "M51 113H77"),
    "undo": pen("M44 18L16 44L44 70", "M18 44H80a32 32 0 0 1 0 64H40"),
    "wand": (pen("M16 112L62 66", width=12) + place(pen(polygon(star_points(0, 0, 30, 15)), width=9), 84, 45, turn=45) +
             sparkle(30, 34, 16) + sparkle(100, 100, 15)),
    "pause": pen(box(28, 20, 24, 88, 5), box(76, 20, 24, 88, 5)),
    "home": pen("M12 62L64 15L116 62", "M26 52V112H52V78H76V112H102V52"),
    "close": pen("M28 28L100 100M100 28L28 100", width=13),
    "back": pen("M82 22L40 64L82 106", width=13),
    "forward": pen("M46 22L88 64L46 106", width=13),
    "up": pen("M22 84L64 42L106 84", width=13),
    "down": pen("M22 44L64 86L106 44", width=13),
    "plus": pen("M64 22V106M22 64H106", width=15),
    "check": pen("M20 68L50 98L108 32", width=14),
    "lock": pen(box(23, 55, 82, 59, 12), "M40 54V38a24 24 0 0 1 48 0V54", "M64 78V92"),
    "info": pen(DISC, "M64 60V90") + dots((64, 40), radius=7),
    "help": pen(DISC, "M48 50C48 30 81 30 81 50C81 62 64 61 64 73") + dots((64, 91)),
    "sound": pen(SPEAKER, "M80 47Q92 64 80 81", "M97 30Q126 64 97 98"),
    "sound_off": pen(SPEAKER, "M83 48L115 80M115 48L83 80"),
    "vibrate": pen(box(39, 16, 50, 96, 11)) + pen("M21 40L11 52L21 64L11 76L21 88", "M107 40L117 52L107 64L117 76L107 88",
                                                 width=8) + dots((64, 95), radius=5),
    "bell": pen("M18 94C30 82 31 72 31 54a33 33 0 0 1 66 0C97 72 98 82 110 94Z", "M52 111Q64 120 76 111", "M64 11V20"),
    "globe": pen(DISC) + pen(oval(64, 64, 22, 50), "M19 47H109M19 81H109", width=8),
    "user": pen(oval(64, 39, 24), "M20 112C20 70 108 70 108 112Z"),
    "edit": pen("M16 112L23 82L86 19Q92 13 98 19L109 30Q115 36 109 42L46 105Z", "M76 31L97 52"),
    "mail": pen(box(13, 26, 102, 76, 12), "M18 34L64 70L110 34"),
    "shield": pen("M64 13Q84 27 107 27C110 72 96 100 64 116C32 100 18 72 21 27Q44 27 64 13Z", "M46 63L60 77L84 50"),
    "cloud": pen("M36 100A24 24 0 0 1 33 52A31 31 0 0 1 93 52A24 24 0 0 1 92 100Z"),
    "restore": pen("M19 48A48 48 0 1 1 19 82", "M15 20V49H44", "M65 42V67L82 78"),
    "share": pen(oval(30, 64, 15), oval(95, 29, 15), oval(95, 99, 15), "M44 56L81 37M44 72L81 91"),
    "restart": pen("M107 47A46 46 0 1 0 108 80", "M112 18V48H82"),
    "calendar": pen(box(16, 24, 96, 88, 13), "M17 52H111M42 13V32M86 13V32") +
                dots((42, 72), (64, 72), (86, 72), (42, 92), (64, 92), radius=6),
    "trophy": pen("M37 16H91V52a27 28 0 0 1-54 0Z", "M64 82V110M40 112H88") +
              pen("M36 28H14C14 52 22 62 39 64M92 28H114C114 52 106 62 89 64", width=9),
    "chart": pen("M16 16V112H114") + pen("M44 90V68M72 90V30M100 90V50", width=15),
    "star": pen(polygon(star_points(64, 69, 54, 27), 3)),
    "cards": pen(box(48, 15, 64, 88, 10), "M46 30L20 37Q11 40 14 49L29 106Q32 115 41 113L72 105", width=9) +
             place(fill(SPADE, WHITE), 80, 58, 0.38),
    "hand": pen("M46 76V22a10 10 0 0 1 21 0V52Q85 44 87 58Q107 52 107 70V88Q107 116 80 116H68Q54 116 45 105L20 76"
                "C15 64 30 58 37 66Z", "M67 52V68M87 58V72", width=9),
    "speed": pen("M24 104A52 52 0 1 1 104 104Z", "M64 76L85 47") + dots((64, 77), radius=11) +
             dots((33, 72), (41, 49), (63, 39), (96, 72), radius=4.5),
    "size": pen("M76 18H110V52M108 20L76 52", "M52 110H18V76M20 108L52 76"),
    "clock": pen(DISC, "M64 35V66L85 79"),
    "book": pen("M64 32Q44 17 13 22V98Q44 94 64 109Q84 94 115 98V22Q84 17 64 32V107"),
    "cart": pen("M10 18H26L41 84H100L114 38H32") + dots((48, 107), (93, 107), radius=10),
    "video": pen(box(12, 24, 104, 80, 16)) + fill(polygon([(49, 41), (90, 64), (49, 87)], 6), WHITE),
    "exit": pen("M62 16H30Q18 16 18 28V100Q18 112 30 112H62", "M52 64H112M89 40L113 64L89 88"),
    "gift": pen(box(15, 42, 98, 24, 5), "M24 67V113H104V67", "M64 42V112") +
            pen("M64 41C56 6 26 12 35 31Q41 41 64 41C72 6 102 12 93 31Q87 41 64 41", width=8),
    "spade": suit(SPADE),
    "heart": suit(HEART),
    "club": suit(CLUB),
    "diamond": suit(DIAMOND),
}


def main():
    for name, content in ICONS.items():
        save(f"icons/{name}", 128, 128, content)


if __name__ == "__main__":
    main()
