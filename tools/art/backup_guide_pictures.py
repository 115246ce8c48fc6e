"""Draws the pictures of the backup, guide, suit guide and rate screens."""

from paint import HEART, SPADE, box, fill, line, oval, place, polygon, save, shadow, solid, sparkle, star

CLOUD = "M-70 40C-110 40-112-14-76-22C-78-64-22-80 0-44C18-84 84-70 78-22C114-14 110 40 72 40Z"


def phone():
    """A phone with a card table on its screen: the progress on this device."""
    body = solid(box(-56, -96, 112, 192, 22), "navy", 5, 6)
    screen = fill(box(-44, -74, 88, 140, 8), "#1f9a62") + fill(box(-44, -74, 88, 40, 8), "#fff", 0.12)
    cards = (place(solid(box(-16, -22, 32, 44, 5), "paper", 3), -16, -4, turn=-10) +
             place(solid(box(-16, -22, 32, 44, 5), "paper", 3), 16, 0, turn=8) +
             place(fill(HEART, "#d12c45"), 16, 0, 0.2) + place(fill(SPADE, "#1c2b59"), -16, -4, 0.2))
    return shadow(100, 196, 70, 8) + place(body + screen + cards + fill(oval(0, 80, 8), "#fff", 0.5), 100, 100)


def sync():
    """A cloud between two phones with arrows both ways."""
    cloud = place(solid(CLOUD, "snow", 5, 5), 210, 90, 0.9)
    arrows = (line("M120 150Q150 120 170 130", "#2aa348", 10) + place(fill(polygon([(-14, -12), (16, 0), (-14, 12)], 3), "#2aa348"), 172, 131, turn=20) +
              line("M300 130Q270 120 250 150", "#f5ae1f", 10) + place(fill(polygon([(-14, -12), (16, 0), (-14, 12)], 3), "#f5ae1f"), 248, 152, turn=130))
    return (shadow(210, 250, 190, 10) + place(phone(), 10, 60, 0.8) + cloud + arrows +
            sparkle(200, 30, 12) + sparkle(330, 50, 9))


def finger():
    """A pointing hand whose fingertip is at the top middle."""
    hand = ("M-12-88C-12-100 12-100 12-88V-20C20-30 40-28 42-14C52-22 70-18 70-2C80-8 96-2 96 12V54"
            "C96 84 70 104 36 104H0C-22 104-40 92-52 72L-80 24C-88 10-72-6-58 4L-30 28V-88Z")
    cuff = solid(box(-26, 104, 110, 30, 8), "blue", 4)
    return place(solid(hand, "paper", 5, 3) + line("M12-20V30M42-14V34M70-2V38", "#c9ad7a", 4) + cuff, 100, 110)


def mini_card(suit, colour, x, y, turn=0):
    body = solid(box(-30, -42, 60, 84, 8), "paper", 3, 3) + place(fill(suit, colour), 0, 4, 0.36)
    return place(body, x, y, turn=turn)


def two_suits():
    """Spades and hearts side by side with a star: the offer of the harder game."""
    return (shadow(160, 200, 130, 10) + mini_card(SPADE, "#1c2b59", 110, 110, -14) + mini_card(HEART, "#d12c45", 200, 110, 12) +
            star(160, 40, 34) + sparkle(70, 40, 12) + sparkle(260, 60, 10))


def question():
    """The two suits under a question mark: keep them or not."""
    mark = ("M-24-30C-24-66 36-66 36-30C36-8 8-6 8 14V20M8 44V46")
    return (shadow(160, 200, 130, 10) + mini_card(SPADE, "#1c2b59", 100, 130, -14) + mini_card(HEART, "#d12c45", 220, 130, 12) +
            place(line(mark, "#a8620a", 26) + line(mark, "#ffcb3d", 16), 156, 84))


def settings_note():
    """A gear over the cards: the suits can change at any time in the settings."""
    teeth = polygon([pt for i in range(8) for pt in (
        (46 * __import__("math").cos(__import__("math").radians(45 * i - 12)), 46 * __import__("math").sin(__import__("math").radians(45 * i - 12))),
        (60 * __import__("math").cos(__import__("math").radians(45 * i - 6)), 60 * __import__("math").sin(__import__("math").radians(45 * i - 6))),
        (60 * __import__("math").cos(__import__("math").radians(45 * i + 6)), 60 * __import__("math").sin(__import__("math").radians(45 * i + 6))),
        (46 * __import__("math").cos(__import__("math").radians(45 * i + 12)), 46 * __import__("math").sin(__import__("math").radians(45 * i + 12))))], 3)
    gear = solid(teeth, "blue", 5, 4) + fill(oval(0, 0, 18), "#fff")
    return (shadow(160, 200, 130, 10) + mini_card(SPADE, "#1c2b59", 110, 120, -10) + mini_card(HEART, "#d12c45", 190, 128, 10) +
            place(gear, 240, 70, 0.8) + sparkle(60, 50, 12))


if __name__ == "__main__":
    save("backup/phone", 200, 200, phone())
    save("backup/sync", 420, 260, sync())
    save("guide/finger", 200, 260, finger())
    save("guide/suits_offer", 320, 210, two_suits())
    save("guide/suits_question", 320, 210, question())
    save("guide/suits_settings", 320, 210, settings_note())
