"""Draws the pictures of the menus, the rule screens and the win screens."""

from paint import CLUB, HEART, SPADE, box, fill, line, oval, place, polygon, save, shadow, solid, sparkle, star

TIERS = (("bronze", 1), ("silver", 2), ("gold", 3))


def shield():
    return "M0-92C30-78 60-74 84-74C84 6 54 62 0 92C-54 62-84 6-84-74C-60-74-30-78 0-92Z"


def tier_badge(material, stars):
    """A shield with one, two or three stars: the tiers of difficulty."""
    spots = {1: [(0, 0)], 2: [(-30, 4), (30, 4)], 3: [(-40, 14), (0, -22), (40, 14)]}[stars]
    radius = {1: 44, 2: 30, 3: 27}[stars]
    return (shadow(100, 188, 70, 8) + place(solid(shield(), material, 5, 6) + place(fill(shield(), "#000", 0.16), scale=0.78) +
            "".join(star(x, y, radius) for x, y in spots), 100, 96))


def card(suit, colour, x, y, turn=0, face_up=True):
    """A small playing card with one pip, or its back."""
    body = solid(box(-44, -62, 88, 124, 12), "paper" if face_up else "blue", 3, 4)
    if face_up:
        body += place(fill(suit, colour), 0, 6, 0.5) + place(fill(suit, colour), -26, -40, 0.18)
    else:
        body += line(box(-32, -50, 64, 100, 8), "#fff", 4, 0.6)
    return place(body, x, y, turn=turn)


def arrow(x0, y0, x1, y1, colour="#2aa348"):
    return (line(f"M{x0} {y0}Q{(x0 + x1) / 2} {min(y0, y1) - 50} {x1} {y1}", colour, 12) +
            place(fill(polygon([(-20, -14), (20, 0), (-20, 14)], 3), colour), x1, y1, turn=40 if x1 > x0 else 140))


def rule_move():
    """A red card going onto a black card one higher."""
    return (shadow(150, 196, 120, 10) + card(SPADE, "#1c2b59", 86, 104) + card(HEART, "#d12c45", 214, 120, 8) +
            arrow(214, 50, 110, 70))


def rule_run():
    """A whole suit from King down to Ace, fanned, with a tick: it leaves the table."""
    cards = "".join(card(SPADE, "#1c2b59", 52 + i * 24, 100 + i * 2, -12 + i * 3) for i in range(8))
    return shadow(150, 196, 130, 10) + cards + place(solid(oval(0, 0, 36), "green", 4) +
                                                      line("M-18 0L-5 13L18-12", "#fff", 9), 250, 56) + sparkle(40, 30, 14, "#ffcb3d")


def rule_deal():
    """The stock dealing one card onto each pile."""
    stock = "".join(card(CLUB, "#000", 60 + i * 6, 70, 0, False) for i in range(3))
    piles = "".join(place(card(CLUB, "#1c2b59", 0, 0), 150 + i * 50, 150, 0.6) for i in range(3))
    return shadow(150, 196, 130, 10) + stock + piles + arrow(90, 20, 200, 100, "#3d97f2")


def rule_points():
    """Points: a star that climbs with a plus."""
    plus = place(solid("M-10-36H10V-10H36V10H10V36H-10V10H-36V-10H-10Z", "green", 4), 230, 56)
    return shadow(130, 196, 100, 10) + star(120, 110, 80) + plus + sparkle(40, 40, 16, "#ffcb3d") + sparkle(250, 160, 12, "#fff")


def rule_undo():
    """An undo arrow over a card: undoing costs a point."""
    return (shadow(150, 196, 110, 10) + card(HEART, "#d12c45", 120, 110, -6) +
            place(solid("M30-20H-10V-44L-56 0L-10 44V20H30Q60 20 60 50Q60-20 30-20Z", "amber", 5), 220, 80))


def pause_moon():
    """A sleeping moon over the cards: the game waits."""
    moon = solid("M20-70A76 76 0 1 0 70 40A60 60 0 1 1 20-70Z", "gold", 5, 4)
    return (shadow(150, 196, 110, 10) + card(SPADE, "#1c2b59", 100, 130, -12) + card(HEART, "#d12c45", 190, 134, 10) +
            place(moon, 150, 60, 0.7) + sparkle(60, 30, 14, "#fff") + sparkle(250, 40, 10, "#fff"))


def ring(colour, width=16):
    """The progress ring around the mode button, drawn whole; the game shows part of it."""
    return line("M80 8A72 72 0 1 1 79.9 8Z", colour, width)


if __name__ == "__main__":
    for index, colour in enumerate(("#ffcb3d", "#c4ccd8", "#43bf5a")):
        save(f"game/mode_ring_{index}", 160, 160, ring(colour))
    save("game/mode_track", 160, 160, ring("#000000", 18).replace('stroke-width="18"', 'stroke-width="18" stroke-opacity="0.28"'))
    for index, (material, stars) in enumerate(TIERS):
        save(f"game/tier_{index}", 200, 200, tier_badge(material, stars))
    save("game/rule_move", 300, 210, rule_move())
    save("game/rule_run", 300, 210, rule_run())
    save("game/rule_deal", 300, 210, rule_deal())
    save("game/rule_points", 300, 210, rule_points())
    save("game/rule_undo", 300, 210, rule_undo())
    save("game/pause", 300, 210, pause_moon())
