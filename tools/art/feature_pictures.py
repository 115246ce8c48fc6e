"""Draws the pictures of the daily rewards: the goal chests in three grades, their slots and the stamp."""

from kit_pictures import chest_closed, chest_open
from paint import MATERIALS, box, fill, line, oval, place, save, shadow, solid, sparkle, star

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


def main():
    for grade, (body, trim) in GRADES.items():
        save(f"features/goal_chest_{grade}", 400, 400, dressed(chest_closed(), body, trim))
        save(f"features/goal_chest_{grade}_open", 400, 400, dressed(chest_open(), body, trim))
        save(f"features/goal_slot_{grade}", 200, 200, slot(body, trim))
    save("features/goal_stamp", 200, 200, stamp())
    save("features/goal_token", 128, 128, token())


if __name__ == "__main__":
    main()
