#!/usr/bin/env python3
"""Draws the icons of the invented games that the sandbox advertises."""

from paint import (box, clipped, fill, gem, line, mirrored, oval, place, polygon, save, shadow, solid, sparkle, star,
                   turned, vertical, wire)

INK = "#1c2b59"


def eye(x, y, radius):
    return (solid(oval(x, y, radius), "paper", 2) + fill(oval(x + radius * 0.1, y, radius * 0.58), INK) +
            fill(oval(x - radius * 0.12, y - radius * 0.26, radius * 0.2), "#fff"))


def cloud(x, y, scale):
    return place(fill(box(-40, -4, 80, 22, 11), "#fff") + fill(oval(-12, -6, 17) + oval(14, -2, 13), "#fff"), x, y, scale)


def pond():
    bubbles = "".join(fill(oval(x, y, r), "#fff", 0.2) + line(oval(x, y, r), "#fff", 2.5, 0.8)
                      for x, y, r in [(218, 82, 9), (200, 48, 13), (226, 30, 6)])
    weeds = "".join(wire(f"M{x} 262q-16-22 0-40t0-{height}", "green", 10, 3) for x, height in [(34, 36), (58, 14), (222, 20)])
    return (bubbles + weeds + solid(polygon([(80, 134), (24, 90), (38, 134), (24, 178)], 10), "red") +
            solid("M96 90Q116 40 162 80Z", "red") + solid(oval(136, 134, 72, 58), "gold", lip=3) +
            line("M104 86Q88 134 104 182", "#fff", 10, 0.7) + solid("M140 146Q104 140 112 174Q136 174 140 146Z", "red", 3) +
            eye(170, 118, 17) + line("M176 154Q188 162 200 150", "#a8620a", 5))


def comet():
    rocket = (solid("M-20 52Q-26 92 0 122Q26 92 20 52Z", "gold", 3) + mirrored(solid("M26 4Q64 28 58 72L22 50Z", "red")) +
              turned("M0-100C42-62 46 8 26 56H-26C-46 8-42-62 0-100Z", "silver") +
              solid("M0-100Q19-82 28-56H-28Q-19-82 0-100Z", "red", 3) + solid(oval(0, -16, 19), "ice", 5))
    sky = "".join(sparkle(*each) for each in [(42, 48, 15), (98, 28, 8), (226, 132, 10), (30, 120, 7)])
    return sky + solid(oval(224, 230, 52), "jade") + fill(oval(204, 214, 11) + oval(234, 200, 7), "#159a72") + place(rocket, 130, 122, turn=40)


def quarry():
    return (fill(oval(128, 124, 128), "halo") + shadow(128, 218, 108, 20) + gem(66, 172, 42, "green") + gem(190, 172, 42, "blue") +
            gem(128, 114, 70, "red") + sparkle(190, 56, 22) + sparkle(50, 80, 14) + sparkle(100, 80, 14))


def orchard():
    feathers = "".join(line(f"M{x} {y}q8 10 16 0", "#b87a38", 3.5) for x, y in [(108, 162), (132, 162), (120, 180)])
    return (star(36, 48, 14) + star(222, 70, 11) + wire("M-10 222Q128 204 266 218", "walnut", 18) +
            solid("M66 42L102 60Q128 52 154 60L190 42Q206 110 198 150C190 226 66 226 58 150Q50 110 66 42Z", "wood") +
            fill(oval(128, 170, 40, 34), "cloth") + feathers +
            mirrored(solid("M62 128Q96 160 72 198Q40 170 62 128Z", "walnut", 3) + solid(box(96, 200, 22, 16, 8), "gold", 3), 128) +
            eye(99, 104, 27) + eye(157, 104, 27) + solid(polygon([(115, 122), (141, 122), (128, 148)], 5), "gold", 3) +
            solid("M208 206Q204 170 240 168Q244 200 208 206Z", "green", 3))


def regatta():
    def waves(y, material):
        return solid(f"M-32 {y}" + "q16-14 32 0t32 0" * 5 + "V280H-32Z", material, 2)

    boat = (wire("M0-138V0", "wood", 6, 3) + solid("M10-122Q70-70 74-16H10Z", "paper", 3) +
            solid("M-10-102Q-52-62-62-16H-10Z", "gold", 3) + solid(polygon([(3, -148), (36, -138), (3, -128)]), "red", 2) +
            solid("M-80 0H86Q72 44 44 44H-46Q-70 44-80 0Z", "red") + line("M-70 13H76", "#fff", 6))
    return (solid(oval(46, 46, 20), "gold", 2) + cloud(212, 62, 0.8) + waves(186, "ice") + place(boat, 126, 176, turn=-5) +
            waves(216, "blue"))


def toadstool():
    cap = "M26 128C26 10 230 10 230 128Q128 156 26 128Z"
    spots = oval(82, 86, 18, 14) + oval(146, 62, 16, 11) + oval(186, 106, 17, 14) + oval(128, 114, 13, 10) + oval(44, 122, 12)
    return (cloud(34, 40, 0.7) + solid(oval(128, 272, 180, 66), "green", 3) + shadow(128, 226, 80, 14) +
            solid("M84 124H172Q190 190 180 222Q128 234 76 222Q66 190 84 124Z", "paper") +
            solid("M100 224V190a19 19 0 0 1 38 0V226Z", "wood", 3) + fill(oval(130, 202, 3), "gold") +
            solid(oval(159, 174, 10), "ice", 3) + solid(cap, "red", lip=4) + clipped("cap", cap, fill(spots, "paper")))


GAMES = {
    "pond": (pond, "#5fe0e6", "#1478c8"),
    "comet": (comet, "#7a4be0", "#1c2066"),
    "quarry": (quarry, "#ffb347", "#e0562a"),
    "orchard": (orchard, "#1f4f8f", "#2fa58c"),
    "regatta": (regatta, "#4fb4ff", "#e2f6ff"),
    "toadstool": (toadstool, "#a5e9fb", "#fff3b0"),
}

if __name__ == "__main__":
    tile = box(2, 2, 252, 252, 54)
    for name, (draw, top, bottom) in GAMES.items():
        scene = clipped("tile", tile, fill(tile, "sky") + draw() + line(tile, "#fff", 8, 0.35))
        save(f"sandbox/{name}", 512, 512, vertical("sky", (0, top), (1, bottom)) + place(scene, scale=2))
