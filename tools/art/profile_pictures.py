"""Draws the pictures of the name dialog and the statistics screen."""

from paint import SPADE, box, clipped, fill, mirrored, oval, place, polygon, save, shadow, solid, sparkle, turned


def portrait(x, y, radius):
    sitter = solid(oval(x, y + radius, radius * 0.72, radius * 0.68), "red", 3) + solid(oval(x, y - 9, radius * 0.4), "cloth", 3)
    return solid(oval(x, y, radius), "ice", 4) + clipped("portrait", oval(x, y, radius), sitter)


def pencil():
    return (solid(polygon([(-15, 50), (15, 50), (0, 86)], 3), "cloth", 3) + fill(polygon([(-6, 72), (6, 72), (0, 87)]), "#301608") +
            solid(box(-15, -88, 30, 36, 10), "red", 3) + turned(box(-15, -56, 30, 108, 2), "gold", 3) +
            turned(box(-16, -66, 32, 16, 3), "silver", 3))


def name_card():
    card = (solid(box(-135, -88, 270, 176, 22), "snow", 4, 8) + solid("M-135-48V-66Q-135-88-113-88H113Q135-88 135-66V-48Z", "blue") +
            "".join(place(fill(SPADE, "#fff"), x, -68, 0.22) for x in (-36, 0, 36)) + portrait(-70, 20, 46) +
            fill(box(-6, -8, 112, 18, 9), "#3d97f2") + fill(box(-6, 26, 74, 14, 7), "#a9cdf0"))
    return (shadow(160, 216, 140, 12) + place(card, 152, 108, turn=-5) + place(pencil(), 272, 116, turn=28) +
            sparkle(24, 22, 16, "#ffcb3d"))


def day_page():
    """A calendar leaf with room for the day of the month."""
    return (solid(box(10, 18, 108, 98, 16), "paper", 3, 5) + solid("M10 46V34Q10 18 26 18H102Q118 18 118 34V46Z", "red", 3) +
            mirrored(solid(box(33, 5, 10, 26, 5), "silver", 2), 64))


if __name__ == "__main__":
    save("profile/name_card", 330, 230, name_card())
    save("profile/day_page", 128, 128, day_page())
