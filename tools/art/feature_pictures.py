"""Draws the pictures of the daily rewards: the goal chests in three grades, their slots and the stamp."""

from kit_pictures import chest_closed, chest_open, crown, medal, trophy
from paint import MATERIALS, SPADE, box, pair, polar, fill, line, oval, place, polygon, save, shadow, solid, sparkle, star, star_points, wedge

# Each grade dresses the same chest in its own wood and trim.
GRADES = {1: ("wood", "bronze"), 2: ("blue", "silver"), 3: ("purple", "gold")}


def dressed(content, body, trim):
    """The chest with its wood and gold swapped for the grade's materials."""
    for old, new in (("wood", body), ("gold", trim)):
        content = content.replace(f"url(#{old})", f"url(#{new})")
        for shade_old, shade_new in zip(MATERIALS[old], MATERIALS[new]):
            content = content.replace(shade_old, shade_new)
    return content


def slot(body, trim):
    """The round bed a chest sits in on the goal dialog."""
    return (solid(oval(100, 104, 92), trim, 5) + solid(oval(100, 100, 78), "paper", 3) +
            fill(oval(100, 128, 60, 24), MATERIALS[body].light, 0.35) + sparkle(160, 38, 14))


def stamp():
    """A red seal: done for today."""
    ring = oval(100, 100, 84)
    tick = "M58 102L88 132L144 70"
    return (fill(ring, "#d12c45", 0.12) + line(ring, "#d12c45", 10) + line(oval(100, 100, 68), "#d12c45", 4) +
            line(tick, "#d12c45", 22) + place(star(0, 0, 14, "red"), 100, 172) + place(star(0, 0, 10, "red"), 60, 160) +
            place(star(0, 0, 10, "red"), 140, 160))


def token():
    """The goal point that flies to the bar."""
    return shadow(64, 118, 44, 6) + star(64, 64, 58, "gold")


def seal(material, ribbon):
    """A day's medal on the calendar: gold for a day won on the day, silver for one won later."""
    rim = polygon(star_points(64, 66, 58, 50, 16), 6)
    return (solid(rim, material, 4, 3) + fill(oval(64, 66, 40), MATERIALS[material].dark) +
            fill(oval(64, 64, 40), MATERIALS[material].middle) + star(64, 66, 30, material) +
            place(solid("M-34 0H34L28 16H-28Z", ribbon, 3), 64, 106))


def no_trophy():
    """The empty plinth of a month without a trophy yet."""
    return f'<g opacity="0.45">{dressed(trophy(), "walnut", "grey")}</g>\n'


def calendar_day(material):
    """The round tile of a day that may be played."""
    return solid(oval(64, 66, 56), material, 4, 4) + fill(oval(64, 48, 40, 18), "#fff", 0.35)


WHEEL_COLOURS = ("#ec4459", "#fff6e0", "#3d97f2", "#ffcb3d", "#43bf5a")


def wheel_face():
    """Five prize slots; slot i is centred a clockwise i x 72 degrees from the top."""
    sectors = "".join(fill(wedge(300, 300, 288, 72 * i - 36, 72 * i + 36), colour)
                      for i, colour in enumerate(WHEEL_COLOURS))
    spokes = "".join(line(f"M300 300L{pair(polar(300, 300, 288, 72 * i + 36))}", "#a8620a", 6) for i in range(5))
    return (solid(oval(300, 300, 296), "amber", 4) + sectors + spokes + line(oval(300, 300, 288), "#a8620a", 6) +
            fill(oval(300, 300, 200), "#fff", 0.08))


def wheel_hub():
    return solid(oval(80, 80, 70), "gold", 5, 4) + place(fill(SPADE, "#c4770c"), 80, 80, 0.7)


def wheel_pointer():
    return solid("M60 150L18 40Q12 10 60 10Q108 10 102 40Z", "red", 5, 4) + fill(oval(60, 42, 14), "#fff", 0.7)


def lamp(material, lit):
    glow = fill(oval(32, 32, 30), "halo") if lit else ""
    return glow + solid(oval(32, 32, 15), material if lit else "grey", 3)


def main():
    for grade, (body, trim) in GRADES.items():
        save(f"features/goal_chest_{grade}", 400, 400, dressed(chest_closed(), body, trim))
        save(f"features/goal_chest_{grade}_open", 400, 400, dressed(chest_open(), body, trim))
        save(f"features/goal_slot_{grade}", 200, 200, slot(body, trim))
    save("features/goal_stamp", 200, 200, stamp())
    save("features/goal_token", 128, 128, token())
    for grade, material in ((1, "bronze"), (2, "silver"), (3, "gold")):
        save(f"features/cup_{grade}", 256, 256, dressed(trophy(), "walnut", material))
    save("features/cup_0", 256, 256, no_trophy())
    save("features/seal_day", 128, 128, seal("gold", "red"))
    save("features/seal_later", 128, 128, seal("silver", "blue"))
    save("features/stamp_crown", 256, 256, crown())
    save("features/medal_big", 256, 256, medal())
    save("features/day_open", 128, 128, calendar_day("paper"))
    save("features/wheel_face", 600, 600, wheel_face())
    save("features/wheel_hub", 160, 160, wheel_hub())
    save("features/wheel_pointer", 120, 160, wheel_pointer())
    for index, (material, lit) in enumerate((("gold", False), ("snow", False), ("gold", True), ("snow", True))):
        save(f"features/lamp_{index}", 64, 64, lamp(material, lit))
    save("features/day_selected", 128, 128, calendar_day("blue"))


if __name__ == "__main__":
    main()
