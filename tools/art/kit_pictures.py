#!/usr/bin/env python3
"""Draws the colour pictures of assets/art/kit: coins, chests, rewards and menu emblems."""

from paint import (HEART, MATERIALS, SPADE, box, clipped, fill, gem, line, mirrored, oval, place, polar, polygon,
                   save, shadow, solid, sparkle, star, star_points, stops, turned, wedge, wire)

WHITE = "#fff"
INK = "#1f2638"
GOLD = MATERIALS["gold"]
GLINT = "#ffe27a"


def coin(x, y, radius, turn=0):
    emblem = place(fill(SPADE, "#fff3b0"), y=4) + fill(SPADE, "#c4770c")
    edge = 4 if radius > 60 else 7
    face = (fill(oval(0, 8, 100 + edge), GOLD.edge) + fill(oval(0, 8, 100), "#d98712") +
            line(oval(0, 0, 100), GOLD.edge, 2 * edge) + fill(oval(0, 6, 100), "#d98712") +
            fill(oval(0, -2, 99, 98), "gold") + fill(oval(0, 1, 76), "#fff0a0") + fill(oval(0, -2, 76), "#d68a12") +
            fill(oval(0, 1, 71), "#fcc232") + fill("M-66 27A71 71 0 0 1 46-53Z", WHITE, 0.2) +
            place(emblem, y=-1, scale=0.94, turn=turn) + line("M-80-38A88 88 0 0 1-34-83", WHITE, 7, 0.85))
    return place(face, x, y, radius / 100)


def flat_coin(x, y, radius, turn=0):
    side = "M-50 0V13A50 21 0 0 0 50 13V0A50 21 0 0 0-50 0Z"
    milling = "".join(f"M{dx} {5 + 21 * (1 - (dx / 50) ** 2) ** 0.5:.0f}v5" for dx in range(-42, 43, 12))
    return place(line(side, GOLD.edge, 5) + fill(side, "#e59617") + fill(side, "sheen") + line(milling, "#b86d0b", 2) +
                 fill(oval(0, 0, 50, 21), "#ffe476") + fill(oval(0, 0, 37, 14), "#e29a18") +
                 fill(oval(0, 1.5, 35, 12.5), "#fcc838"), x, y, radius / 50, turn)


def stack(x, y, radius, count):
    wobble = (0, 3, -2, 2, -3, 1)
    return "".join(flat_coin(x + wobble[i % 6], y - i * radius * 0.33, radius) for i in range(count))


def mound(x, y, rows, radius):
    """Coins heaped in rows of the given lengths, the top row first."""
    tilts = (-16, 10, -6, 20, -22, 4, 14)
    step = radius * 1.3
    coins = [(x + (i - (count - 1) / 2) * step, y + row * radius * 0.62)
             for row, count in enumerate(rows) for i in range(count)]
    backing = polygon([coins[0], coins[rows[0] - 1], coins[-1], coins[-rows[-1]]])
    return fill(backing, "#cf7c0c") + "".join(
        flat_coin(cx, cy + (i * 5 % 7) - 3, radius, tilts[i % 7]) for i, (cx, cy) in enumerate(coins))


def coins_small():
    return (shadow(160, 266, 140, 30) + stack(124, 222, 76, 6) + coin(214, 212, 66, 10) + sparkle(238, 104, 22, GLINT) +
            sparkle(78, 88, 16))


def coins_medium():
    return (shadow(160, 274, 158, 32) + stack(160, 190, 54, 8) + stack(68, 222, 54, 6) + stack(252, 220, 54, 5) +
            stack(96, 264, 54, 2) + stack(238, 266, 54, 2) + coin(164, 238, 56, -8) + sparkle(262, 82, 24, GLINT) +
            sparkle(54, 74, 16, GLINT) + sparkle(128, 54, 14))


def coins_large():
    body = "M100 122C50 156 26 206 38 248C48 284 100 290 160 290S272 284 282 248C294 206 270 156 220 122Z"
    collar = "M68 84Q84 76 100 90Q130 102 160 96Q190 102 220 90Q236 76 252 84Q250 112 218 134H102Q70 112 68 84Z"
    return (shadow(160, 288, 158, 28) + solid(oval(160, 84, 88, 24), "wood") + turned(body, "cloth") +
            line("M108 146Q84 166 74 192M212 146Q236 166 246 192", "#a96c2e", 5, 0.6) +
            mound(160, 30, (1, 2, 3, 4), 30) + solid(collar, "cloth") + wire("M100 132Q160 150 220 132", "red", 12) +
            fill(oval(160, 216, 50), "#96592a", 0.25) + place(fill(SPADE, "#854a1c"), 160, 214, 0.68) +
            stack(52, 282, 42, 3) + flat_coin(206, 288, 38) + coin(268, 264, 42, 14) + coin(262, 52, 22, 24) +
            sparkle(44, 56, 22, GLINT) + sparkle(294, 124, 15, GLINT) + sparkle(132, 40, 15))


def rivets(*centres):
    return "".join(fill(oval(x, y + 1, 5.5), GOLD.edge) + fill(oval(x, y, 4), "#fff6c2") for x, y in centres)


def chest_body():
    planks = "M66 278H334M70 314H330"
    strap = solid("M82 232H120L124 356H88Z", "gold") + rivets((103, 274), (105, 312))
    return (solid(polygon([(48, 226), (352, 226), (340, 360), (60, 360)], 14), "wood", 5) +
            line(planks, "#6f3512", 4) + place(line(planks, "#dd9550", 2, 0.6), y=4) +
            fill("M52 244H348V260H52Z", "#3a1604", 0.25) + mirrored(strap, 200) +
            solid(box(52, 340, 296, 26, 11), "gold") + solid(box(38, 220, 324, 28, 12), "gold") +
            mirrored(rivets((58, 233), (72, 352)), 200))


def chest_clasp(y):
    return place(solid("M-46-40H46V10Q46 44 0 60Q-46 44-46 10Z", "gold", 4, 3) +
                 fill("M-35-29H35V9Q35 35 0 48Q-35 35-35 9Z", "#b3213b") + star(0, 5, 34), 200, y)


def chest_closed():
    lid = "M46 216C42 140 66 98 116 98H284C334 98 358 140 354 216Z"
    planks = "M62 138H338M50 174H350"
    strap = solid("M80 212C78 150 88 108 112 93H146C124 112 118 152 120 212Z", "gold") + rivets((112, 132), (101, 174))
    return (shadow(200, 366, 194, 28) + chest_body() + solid(lid, "wood", 5) + line(planks, "#7d3d15", 4) +
            place(line(planks, "#eba765", 2, 0.6), y=4) + fill(box(148, 108, 104, 18, 9), "gloss") +
            mirrored(strap, 200) + solid(box(36, 196, 328, 26, 12), "gold") + mirrored(rivets((58, 208)), 200) +
            chest_clasp(224))


def chest_open():
    lid = "M66 208L44 92Q42 44 104 42H296Q358 44 356 92L334 208Z"
    lining = "M86 204L68 94Q68 66 106 64H294Q332 66 332 94L314 204Z"
    beams = "".join(wedge(200, 205, 200, angle - 5, angle + 5) for angle in range(-66, 67, 22))
    light = ('<radialGradient id="beam" gradientUnits="userSpaceOnUse" cx="200" cy="205" r="200">' +
             stops((0.3, "#fffbd6", 0.8), (1, "#ffe56b", 0)) + "</radialGradient>\n")
    return (light + shadow(200, 366, 194, 28) + solid(box(72, 26, 256, 60, 30), "wood", 5) + solid(lid, "gold", 5) +
            solid(lining, "wine", 3) + solid(box(176, 28, 48, 30, 9), "gold") + fill(oval(200, 176, 198, 160), "halo") +
            fill(beams, "beam") + mound(200, 138, (2, 4, 5, 6, 7), 31) + coin(150, 168, 30, -16) +
            gem(256, 176, 21, "blue") + gem(100, 206, 17, "red") + gem(206, 196, 16, "green") + chest_body() +
            chest_clasp(264) + coin(286, 104, 22, 20) + coin(112, 108, 17, -20) + sparkle(204, 98, 24) +
            sparkle(318, 172, 17) + sparkle(26, 150, 17, GLINT) + sparkle(374, 46, 20, GLINT))


def wand():
    rod = (turned(box(-16, 0, 32, 276, 15), "purple", 5) +
           line("M-13 112L13 96M-13 146L13 130M-13 180L13 164", GOLD.middle, 6) +
           turned(box(-20, 220, 40, 60, 14), "gold") + turned(box(-23, 52, 46, 24, 10), "gold"))
    return (fill(oval(250, 150, 148), "halo", 0.75) + place(rod + star(0, -6, 112), 246, 156, turn=42) +
            sparkle(90, 110, 34, GLINT) + sparkle(338, 300, 30, GLINT) + sparkle(146, 42, 18, "#8fdcff") +
            sparkle(256, 332, 18, "#ff9bd0") + sparkle(54, 192, 14, "#ff9bd0") + sparkle(372, 44, 16, "#8fdcff") +
            sparkle(222, 116, 20))


def gift():
    loop = solid("M128 84C108 22 52 14 54 54C56 82 96 88 128 84Z", "gold") + fill("M116 78C100 52 78 46 78 58S98 76 116 78Z", "#c4770c")
    return (shadow(128, 234, 116, 18) + solid(box(42, 112, 172, 120, 14), "red") + fill(box(42, 126, 172, 18), "#6b0f23", 0.3) +
            solid(box(109, 120, 38, 112), "gold", 3) + mirrored(loop, 128) + solid(box(28, 84, 200, 46, 12), "red") +
            solid(box(105, 84, 46, 46), "gold", 3) + solid(box(108, 60, 40, 32, 13), "gold") +
            line("M56 156V196", WHITE, 7, 0.35) + sparkle(230, 50, 17, GLINT))


def play_mark(x, y, size):
    return place(fill(polygon([(-36, -50), (52, 0), (-36, 50)], 14), WHITE), x, y, size / 100)


def video():
    bar = box(0, -36, 200, 36, 8)
    stripes = "".join(fill(f"M{x} 0l22-36h26l-22 36Z", GOLD.middle) for x in range(10, 200, 52))
    clapper = solid(bar, "navy", 7) + clipped("bar", bar, stripes)
    return place(solid(box(26, 96, 204, 136, 24), "purple", 7, 6) + fill(box(40, 106, 176, 40, 16), "gloss", 0.6) +
                 play_mark(130, 166, 96) + place(clapper, 28, 92, turn=-13), scale=0.5)


def no_ads():
    screen = (solid(box(104, 172, 48, 20, 5), "navy") + solid(box(52, 72, 152, 106, 16), "navy") +
              fill(box(60, 80, 136, 90, 10), "blue") + play_mark(134, 125, 84))
    return (fill(oval(128, 126, 104), "snow") + screen + line("M58 196L198 56", "#8f1730", 19) + wire(oval(128, 126, 106), "red", 22) +
            line("M58 196L198 56", "#ec4459", 12))


def calendar():
    days = "".join(fill(box(50 + 42 * column, 110 + 36 * row, 30, 26, 7), "#e3cfa0") for row in range(3) for column in range(4))
    return (solid(box(28, 40, 200, 190, 26), "paper", 4, 9) + solid("M28 94V66Q28 40 54 40H202Q228 40 228 66V94Z", "red") + days +
            mirrored(fill(oval(80, 64, 13), "#8f1730") + solid(box(72, 18, 16, 50, 8), "silver", 3), 128) + star(168, 180, 46))


def trophy():
    bowl = "M66 36H190C192 112 168 148 128 152C88 148 64 112 66 36Z"
    return (shadow(128, 238, 92, 14) + mirrored(wire("M70 56H32C26 100 50 122 88 124", "gold", 12), 128) +
            turned("M114 144H142Q136 180 162 194H94Q120 180 114 144Z", "gold") + turned(bowl, "gold") +
            turned(box(56, 22, 144, 20, 10), "gold") + solid(box(72, 194, 112, 42, 10), "walnut") +
            solid(box(102, 207, 52, 16, 5), "gold", 2) + star(128, 92, 36, "snow") + sparkle(88, 60, 15))


def medal():
    strap = solid("M44 14H100L152 112H98Z", "blue") + fill("M64 14H80L132 112H117Z", WHITE, 0.9)
    return (mirrored(strap, 128) + solid(box(104, 86, 48, 26, 8), "gold") +
            solid(polygon(star_points(128, 168, 80, 67, 14), 8), "gold", 4, 4) + fill(oval(128, 170, 56), "#fff0a0") +
            fill(oval(128, 167, 56), "#d68a12") + star(128, 170, 49))


def wheel():
    colours = ("red", "paper", "blue", "gold", "purple", "paper", "green", "gold")
    sectors = "".join(fill(wedge(128, 134, 92, 45 * i - 22.5, 45 * i + 22.5), colour) for i, colour in enumerate(colours))
    bulbs = "".join(fill(oval(*polar(128, 134, 100, 30 * i), 5.5), "#fffbe0") for i in range(12))
    return (solid(oval(128, 134, 110), "amber", 4, 4) + sectors + line(oval(128, 134, 90), GOLD.edge, 4) + bulbs +
            solid(oval(128, 134, 24), "gold") + place(fill(SPADE, "#c4770c"), 128, 133, 0.28) +
            solid("M128 64L109 28C102 2 154 2 147 28Z", "red") + fill(oval(128, 24, 6), WHITE))


def cards():
    outline = box(-56, -82, 112, 164, 13)

    def face(suit, colour, corner):
        corners = place(fill(suit, colour), -36, -60, corner) + place(fill(suit, colour), 37, 61, corner, 180)
        return solid(outline, "paper", 3, 3) + place(fill(suit, colour), scale=0.7) + corners

    back = solid(outline, "paper", 3, 3) + fill(box(-49, -75, 98, 150, 8), "blue") + line(box(-40, -66, 80, 132, 5), GLINT, 3)
    return (place(back, 86, 130, turn=-19) + place(face(HEART, "#d6283c", 0.28), 124, 116, turn=-2) +
            place(face(SPADE, INK, 0.24), 172, 138, turn=17))


def bag():
    return (shadow(128, 236, 116, 16) + place(solid(box(-32, -50, 64, 96, 9), "paper", 3) + place(fill(HEART, "#d6283c"), 8, -26, 0.3), 186, 72, turn=16) +
            solid(polygon([(46, 80), (210, 80), (226, 232), (30, 232)], 18), "purple") +
            fill(polygon([(56, 90), (200, 90), (203, 122), (53, 122)], 10), "gloss", 0.5) +
            mirrored(fill(oval(90, 108, 11), "#45208c"), 128) + wire("M90 106V62a38 38 0 0 1 76 0V106", "gold", 11) +
            star(128, 174, 44))


def chart():
    bars = "".join(solid(box(38 + 64 * i, 222 - height, 52, height, 10), material) + line(f"M{50 + 64 * i} {238 - height}V200", WHITE, 6, 0.35)
                   for i, (height, material) in enumerate(((62, "blue"), (96, "green"), (136, "gold"))))
    return (bars + solid(box(20, 214, 216, 20, 10), "silver") + wire("M36 116L84 74L112 88L164 42", "red", 12) +
            solid(polygon([(140, 24), (194, 14), (180, 68)], 6), "red"))


def goals():
    return (solid(box(40, 30, 176, 206, 22), "wood", 4, 6) + solid(box(56, 50, 144, 170, 10), "paper", 2) +
            line("M80 180H176M80 200H144", "#dcc796", 9) + solid(oval(128, 28, 17), "silver") +
            solid(box(88, 28, 80, 34, 11), "silver") + fill(oval(128, 25, 6), "#586a88") +
            wire("M88 120L116 148L170 90", "green", 21))


def gamepad():
    body = ("M78 62H178C216 62 230 96 240 164C246 208 208 216 188 190L170 168H86L68 190C48 216 10 208 16 164"
            "C26 96 40 62 78 62Z")
    buttons = "".join(solid(oval(*polar(182, 116, 22, 90 * i), 10), material, 2)
                      for i, material in enumerate(("gold", "red", "green", "snow")))
    return (mirrored(solid(box(54, 46, 50, 30, 12), "navy"), 128) + solid(body, "blue", 4, 8) +
            line("M44 92Q54 74 80 74", WHITE, 6, 0.5) + solid("M65 88h20v18h18v20H85v18H65v-18H47v-20h18Z", "snow", 3) +
            buttons + line("M116 144h4M136 144h4", "#164a9e", 9))


def chat():
    behind = "M140 104H204Q238 104 238 138V172Q238 202 212 206L218 234L180 206H140Q106 206 106 172V138Q106 104 140 104Z"
    front = "M62 28H154Q198 28 198 72V112Q198 156 154 156H92L44 192L52 155Q18 148 18 112V72Q18 28 62 28Z"
    return (solid(behind, "green", 4, 4) + solid(front, "blue", 4, 4) + fill(box(36, 38, 144, 34, 17), "gloss", 0.6) +
            "".join(fill(oval(x, 95, 14), WHITE) for x in (64, 108, 152)))


def cloud():
    return (solid("M66 200A50 50 0 0 1 58 101A68 68 0 0 1 188 92A54 54 0 0 1 188 200Z", "snow", 4, 7) +
            solid(polygon([(126, 86), (172, 138), (144, 138), (144, 180), (108, 180), (108, 138), (80, 138)], 6), "blue", 3))


def crown():
    tips = ((26, 86), (76, 66), (128, 42), (180, 66), (230, 86))
    return (solid("M56 180C44 84 212 84 200 180Z", "wine") + solid("M56 170L76 66L128 160L180 66L200 170Z", "amber") +
            turned("M48 196L26 86Q56 134 88 136Q116 104 128 42Q140 104 168 136Q200 134 230 86L208 196Z", "gold") +
            "".join(solid(oval(x, y, 12), "gold") for x, y in tips) + turned(box(38, 186, 180, 34, 14), "gold", 4, 3) +
            gem(128, 150, 21, "red") + mirrored(gem(76, 163, 11, "blue"), 128) +
            "".join(gem(x, 203, 7, "green") for x in (68, 108, 148, 188)))


def lock():
    return place(wire("M80 118V76a48 48 0 0 1 96 0V118", "silver", 26, 6) + solid(box(40, 108, 176, 124, 28), "gold", 6, 8) +
                 fill(oval(128, 156, 20), "#7a4506") + fill(polygon([(120, 160), (136, 160), (142, 206), (114, 206)], 6), "#7a4506"),
                 scale=0.5)


def badge(material, mark, colour=WHITE):
    return (solid(oval(128, 124, 112), material, 6, 7) + fill("M42 94C56 2 200 2 214 94C214 120 42 120 42 94Z", "gloss", 0.6) +
            place(line(mark, MATERIALS[material].edge, 32, 0.4), y=6) + line(mark, colour, 32))


def heart():
    outline = ("M128 226C92 192 18 150 18 88C18 22 102 10 128 70C154 10 238 22 238 88C238 150 164 192 128 226Z")
    return solid(outline, "red", 4, 7) + line("M42 88Q44 54 74 52", WHITE, 12, 0.7) + fill(oval(48, 114, 6), WHITE, 0.6)


def hourglass():
    glass = "M72 40H184C188 96 150 112 139 128C150 144 188 160 184 216H72C68 160 106 144 117 128C106 112 68 96 72 40Z"
    return (mirrored(wire("M52 36V220", "gold", 9, 3), 128) + solid(glass, "snow", 3) +
            fill("M86 76H170C160 102 136 110 128 128C120 110 96 102 86 76Z", "amber") + line("M128 122V180", "#f0a51e", 5) +
            fill("M80 214C84 190 112 184 128 166C144 184 172 190 176 214Z", "amber") + fill(glass, "sheen", 0.7) +
            solid(box(38, 16, 180, 26, 12), "wood") + solid(box(38, 212, 180, 26, 12), "wood", 4, 3))


def globe():
    sea = oval(128, 124, 108)
    land = ("M30 56C56 22 108 22 112 44C114 62 92 62 94 78C96 94 70 92 74 108C78 120 104 116 116 134C128 154 104 168 100 188"
            "C96 214 76 208 76 182C76 162 56 156 58 132C58 116 20 108 30 56Z"
            "M150 30C190 20 250 70 240 122C226 128 218 112 208 124C212 156 196 188 178 188C162 186 170 154 158 144"
            "C134 142 130 112 148 100C162 92 178 98 176 84C156 86 136 56 150 30Z")
    return (solid(sea, "blue", 4, 5) + clipped("sea", sea, solid(land, "green", 2)) + fill(sea, "sheen", 0.5) +
            line("M44 88A92 92 0 0 1 92 40", WHITE, 9, 0.65))


def empty_star():
    """The place of a star not given: its outline pressed into the paper, hollow."""
    outline = polygon(star_points(0, 0, 100, 53), 13)
    well = fill(outline, "#eadcb9") + clipped("wellshade", outline, place(line(outline, "#b99a62", 16, 0.45), y=6))
    return place(well + line(outline, "#c4a56c", 7), 128, 135, 1.3)


def bell():
    body = "M34 190C58 168 60 144 62 104C64 20 192 20 194 104C196 144 198 168 222 190Z"
    return (solid(oval(128, 32, 15), "gold") + solid(oval(128, 214, 26), "amber") + turned(body, "gold") +
            turned(box(26, 180, 204, 26, 13), "gold") + line("M22 92Q24 60 46 40M234 92Q232 60 210 40", GOLD.dark, 9))


PICTURES = {
    128: {"video": video(), "lock": lock(), "tick": place(badge("green", "M74 128L112 166L182 88"), scale=0.5)},
    256: {
        "coin": coin(128, 123, 116), "star": star(128, 135, 130), "star_blue": star(128, 135, 130, "blue"),
        "star_empty": empty_star(),
        "gift": gift(), "no_ads": no_ads(), "calendar": calendar(), "trophy": trophy(), "medal": medal(),
        "wheel": wheel(), "cards": cards(), "bag": bag(), "chart": chart(), "goals": goals(), "gamepad": gamepad(),
        "chat": chat(), "cloud": cloud(), "crown": crown(), "alert": badge("gold", "M128 62V134M128 186v0.1", "#7a4506"),
        "heart": heart(), "hourglass": hourglass(), "globe": globe(), "bell": bell(),
    },
    320: {"coins_small": coins_small(), "coins_medium": coins_medium(), "coins_large": coins_large()},
    400: {"chest_closed": chest_closed(), "chest_open": chest_open(), "wand": wand()},
}


def main():
    for size, pictures in PICTURES.items():
        for name, content in pictures.items():
            save(f"kit/{name}", size, size, content)


if __name__ == "__main__":
    main()
