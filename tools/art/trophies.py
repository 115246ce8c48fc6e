#!/usr/bin/env python3
"""Draws assets/art/leveltrophy: 36 trophies in nine families of four, their pedestals and stars.

The layers stack in a box of 320 x 470: the trophy (320 x 360) at its top, the pedestal (320 x 120)
at its bottom, and up to six stars, shown at 42 x 42, in a row centred 58 above the bottom.
"""

from typing import Callable, NamedTuple

from paint import (CLUB, HEART, MATERIALS, SPADE, box, fill, gem, line, mirrored, oval, place, polar, polygon, save, solid,
                   sparkle, star, star_points, turned, wire)

WHITE = "#fff"
RANKS = 4

# Trophies are drawn upwards from the middle of their foot. Every head sits on the stem at
# y = -110 and reaches up to HEAD_TOP, where a star or crown can stand.
HEAD_TOP = -272


def emblem(suit, y, size, material):
    colours = MATERIALS[material]
    return place(place(fill(suit, colours.light), y=5) + fill(suit, colours.edge), 0, y, size / 100)


def gem_row(y, spacing, count, radius, material):
    return "".join(gem((i - (count - 1) / 2) * spacing, y, radius, material) for i in range(count))


def gem_ring(y, distance, count, radius, material):
    return "".join(gem(*polar(0, y, distance, 360 * i / count), radius, material) for i in range(count))


def goblet(metal, stone, jewelled):
    bowl = "M-66-260H66C72-170 46-122 0-108C-46-122-72-170-66-260Z"
    return (mirrored(wire("M62-236C112-246 108-164 44-152", metal, 12)) + turned(bowl, metal) +
            turned(box(-76, -272, 152, 20, 10), metal) + emblem(SPADE, -182, 62, metal) +
            (gem_row(-234, 36, 3, 9, stone) if jewelled else ""))


def shield(metal, stone, jewelled):
    outline = "M0-274Q40-252 82-256C88-176 62-128 0-100C-62-128-88-176-82-256Q-40-252 0-274Z"
    field = "M0-255Q32-238 66-240C68-180 48-142 0-119C-48-142-68-180-66-240Q-32-238 0-255Z"
    studs = mirrored(gem(72, -246, 11, stone) + gem(60, -164, 9, stone))
    return (turned(outline, metal) + solid(field, stone, 2) + fill("M0-255Q32-238 66-240C68-180 48-142 0-119Z", "#000", 0.12) +
            place(solid(CLUB, metal), 0, -192, 0.74) + (studs if jewelled else ""))


def cup(metal, stone, jewelled):
    bowl = "M-84-260H84C70-236 72-210 70-186C66-136 34-116 0-108C-34-116-66-136-70-186C-72-210-70-236-84-260Z"
    return (mirrored(wire("M72-232L120-246C126-186 100-156 52-146", metal, 12)) + turned(bowl, metal) +
            turned(box(-92, -272, 184, 18, 9), metal) + turned(box(-74, -242, 148, 20, 4), stone, 2) +
            place(solid(HEART, stone), 0, -174, 0.62) + (gem_row(-232, 29, 5, 8, "ice") if jewelled else ""))


def star_disc(metal, stone, jewelled):
    return (turned(polygon(star_points(0, -188, 92, 78, 16), 7), metal) + solid(oval(0, -188, 64), stone, 3) +
            star(0, -186, 64, metal) + (gem_ring(-188, 74, 8, 8, stone) if jewelled else ""))


def urn(metal, stone, jewelled):
    body = "M-48-258H48C38-236 50-230 66-220C102-190 62-124 0-108C-62-124-102-190-66-220C-50-230-38-236-48-258Z"
    return (mirrored(wire("M50-244C70-292 128-270 118-222C112-190 88-176 62-160", metal, 12) + solid(oval(62, -252, 10), metal)) +
            turned(body, metal) + turned(box(-60, -272, 120, 18, 9), metal) +
            mirrored(line("M16-122Q30-132 36-148M36-130Q52-142 58-160", MATERIALS[metal].edge, 3, 0.5)) +
            solid(oval(0, -186, 34), stone, 3) + star(0, -185, 30, metal) +
            (mirrored(gem(54, -194, 11, stone)) + gem_row(-240, 24, 3, 7, stone) if jewelled else ""))


def great_spade(metal, stone, jewelled):
    blade = "M0-280C26-244 88-218 88-168C88-124 36-112 12-136L20-104H-20L-12-136C-36-112-88-124-88-168C-88-218-26-244 0-280Z"
    inlay = "M0-256C28-226 72-206 72-168C72-134 30-128 0-160C-30-128-72-134-72-168C-72-206-28-226 0-256Z"
    return (turned(blade, metal) + turned(inlay, stone, 2) + star(0, -196, 30, metal) +
            (mirrored(gem(46, -168, 12, "red")) + gem(0, -140, 10, "red") if jewelled else ""))


def royal_cards(metal, stone, jewelled):
    def card(turn, mark):
        face = solid(box(-44, -176, 88, 132, 12), metal) + turned(box(-35, -167, 70, 114, 6), stone, 1.5)
        return place(face + place(solid(mark, metal), 0, -120, 0.5), 0, -98, turn=turn)

    return (card(-28, CLUB) + card(28, HEART) + card(0, SPADE) + turned("M-62-156Q0-136 62-156Q50-110 0-104Q-50-110-62-156Z", metal) +
            (gem_row(-130, 28, 3, 10, "ice") if jewelled else ""))


def crystals(metal, stone, jewelled):
    colours = MATERIALS[stone]

    def shard(height, half, turn):
        shoulder = -height + half * 1.2
        outline = polygon([(0, -height), (half, shoulder), (half * 0.6, 0), (-half * 0.6, 0), (-half, shoulder)])
        return place(solid(outline, stone) + fill(polygon([(0, -height), (-half, shoulder), (-half * 0.6, 0), (-half * 0.3, shoulder)]), WHITE, 0.45) +
                     fill(polygon([(0, -height), (half, shoulder), (half * 0.6, 0), (half * 0.3, shoulder)]), colours.edge, 0.4),
                     0, -116, turn=turn)

    claws = "M-74-176L-44-148L-28-172L0-146L28-172L44-148L74-176Q66-114 0-104Q-66-114-74-176Z"
    return (mirrored(shard(124, 22, 48) + shard(150, 27, 24)) + shard(166, 36, 0) + turned(claws, metal) +
            (gem_row(-130, 29, 3, 10, "ice") if jewelled else ""))


def brilliant(metal, stone, jewelled):
    colours = MATERIALS[stone]
    outline = polygon([(-56, -270), (56, -270), (94, -222), (0, -112), (-94, -222)], 4)
    facets = (fill("M-56-270L-36-222H-94ZM0-270L36-222H-36ZM-36-222H36L0-112Z", WHITE, 0.55) +
              fill("M56-270L94-222H36ZM36-222H94L0-112Z", colours.edge, 0.3) +
              line("M-92-222H92M-56-268L-36-222L0-268L36-222L56-268M-36-222L0-114L36-222", WHITE, 2.5, 0.9))
    return (solid(outline, stone) + facets + mirrored(wire("M6-110C60-116 100-160 96-218", metal, 12) + solid(oval(96, -222, 11), metal)) +
            turned("M-40-150L-18-134L0-160L18-134L40-150Q34-108 0-102Q-34-108-40-150Z", metal) + sparkle(-46, -240, 22) +
            (mirrored(gem(96, -222, 11, "red") + gem(72, -148, 10, "red")) + gem(0, -124, 10, "red") if jewelled else ""))


class Family(NamedTuple):
    head: Callable[[str, str, bool], str]
    metal: str
    stone: str
    cloth: str
    feathers: str
    burst: str = "navy"


FAMILIES = (
    Family(goblet, "bronze", "green", "red", "bronze"),
    Family(shield, "bronze", "blue", "blue", "bronze"),
    Family(cup, "silver", "red", "red", "red"),
    Family(star_disc, "silver", "blue", "blue", "silver"),
    Family(urn, "gold", "red", "red", "snow"),
    Family(great_spade, "gold", "jade", "jade", "gold", "jade"),
    Family(royal_cards, "gold", "red", "red", "snow", "blue"),
    Family(crystals, "gold", "purple", "purple", "gold"),
    Family(brilliant, "gold", "ice", "blue", "ice", "purple"),
)


def stem(family, stepped):
    column = "M-15-112H15C12-66 22-42 52-28H-52C-22-42-12-66-15-112Z"
    foot = turned(box(-66, -30, 132, 28, 9), family.metal)
    if stepped:
        foot = (turned(box(-60, -42, 120, 16, 7), family.metal) + turned(box(-80, -28, 160, 26, 8), family.metal) +
                gem_row(-15, 29, 5, 7, family.stone))
    return turned(column, family.metal) + foot


def bow(family):
    tail = solid("M4-94Q40-90 66-58L46-60L42-42Q24-76 0-84Z", family.cloth, 3)
    loop = solid("M0-94C20-118 50-120 50-100S20-80 0-94Z", family.cloth, 3)
    return mirrored(tail) + mirrored(loop) + gem(0, -94, 14, family.stone)


def laurel(material, pairs):
    leaf = solid("M0 0C-13-10-11-28 0-40C11-28 13-10 0 0Z", material, 2.5)
    branch = ""
    for i in reversed(range(pairs)):
        angle = 164 - 13.5 * i
        x, y = polar(0, -160, 116, angle)
        branch += place(leaf, x, y, turn=angle - 62) + place(leaf, x, y, 0.9, angle - 122)
    return mirrored(branch)


def wings(material, spread):
    feather = "M0 0C-20-30-24-76 0-120C16-84 20-40 0 0Z"
    fan = ((100, 0.7), (80, 0.84), (61, 0.98), (43, 1.14), (27, 1.3))
    wing = "".join(place(solid(feather, material, 3), scale=size, turn=turn) for turn, size in fan)
    coverts = "".join(place(solid(feather, material, 4), scale=size * 0.62, turn=turn) for turn, size in fan)
    return mirrored(place(wing + coverts, 52, -166, spread))


def sunburst(material):
    return (fill(oval(0, -196, 158), "halo") +
            solid(polygon(star_points(0, -200, 146, 96, 18), 3), material, 2.5))


def crown(family):
    points = "M-36 0L-48-46L-22-26L0-58L22-26L48-46L36 0Z"
    pearls = "".join(solid(oval(x, y, 7), "snow", 2.5) for x, y in ((-48, -48), (0, -62), (48, -48)))
    return place(solid("M-34-6C-44-56 44-56 34-6Z", family.cloth, 3) + turned(points, "gold", 3.5) + pearls +
                 turned(box(-41, -10, 82, 14, 6), "gold", 3) + gem(0, -24, 9, family.stone), 0, HEAD_TOP - 4)


def trophy(index):
    tier, rank = divmod(index, RANKS)
    family = FAMILIES[tier]
    # A new family starts plainer than the last one ended, but never as plain as that one began.
    splendour = rank + tier * 0.75
    layers = [
        sunburst(family.burst) if splendour >= 6.5 else "",
        wings(family.feathers, min(1, 0.7 + 0.05 * splendour)) if splendour >= 3.7 else "",
        laurel("green" if tier < 2 else family.metal, min(6, 2 + int(splendour))) if splendour >= 2 else "",
        stem(family, stepped=splendour >= 3),
        family.head(family.metal, family.stone, rank >= 1),
        bow(family) if rank >= 1 else turned(box(-27, -106, 54, 18, 9), family.metal),
        star(0, HEAD_TOP - 28, 40, family.metal) if rank == 2 else "",
        crown(family) if rank == 3 else "",
    ]
    glints = ((112, -312, 16), (-116, -316, 13), (132, -50, 14), (-134, -44, 11))
    layers += [sparkle(*glint, "#ffe27a") for glint in glints[:int(splendour / 2)]]
    return place("".join(layers), 160, 356)


def pedestal(step, cycle):
    """`step` (1 to 4) picks the material and trim; each completed `cycle` of trophies adds a jewel."""
    body, trim = (("wood", "bronze"), ("navy", "silver"), ("wine", "gold"), ("purple", "gold"))[step - 1]
    drawing = (solid(polygon([(-140, 16), (140, 16), (148, 102), (-148, 102)], 8), body) +
               turned(box(-124, 4, 248, 18, 8), trim, 3) + turned(box(-156, 96, 312, 20, 8), trim, 3) +
               fill(box(-134, 34, 268, 54, 14), "#140a1e", 0.68))
    if step >= 2:
        drawing += line(box(-134, 34, 268, 54, 14), MATERIALS[trim].middle, 3)
    if step >= 3:
        drawing += mirrored(solid(oval(138, 22, 11), trim, 3))
    if step == 4:
        drawing += mirrored(gem(138, 22, 9, "ice") + gem(138, 104, 10, "ice"))
    if cycle:
        width = 36 * cycle + 14
        drawing += solid(box(-width / 2, 88, width, 28, 14), trim, 3) + gem_row(102, 36, cycle, 14, ("green", "blue", "red")[cycle - 1])
    return place(drawing, 160)


def main():
    for index in range(len(FAMILIES) * RANKS):
        save(f"leveltrophy/Trophy_Base_{index + 1}", 320, 360, trophy(index))
    for step, material in enumerate(("bronze", "silver", "gold", "ice"), start=1):
        save(f"leveltrophy/Trophy_star_{step}", 96, 96, star(48, 50, 47, material))
        for cycle in range(4):
            mark = f"_{cycle}" if cycle else ""
            save(f"leveltrophy/Trophy_dz_{step}{mark}", 320, 120, pedestal(step, cycle))


if __name__ == "__main__":
    main()
