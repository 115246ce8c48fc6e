#!/usr/bin/env python3
"""Draws the frames, buttons and tintable shapes of assets/art/kit.

The frame, ribbon, buttons and rounded squares are stretched as nine-slices, so nothing varies
along their middles.
"""

from paint import MATERIALS, blurred, box, fill, line, mirrored, oval, place, polygon, radial, save, sparkle, vertical, wedge

WHITE = "#fff"


def frame():
    # The colour changes only across the stretched middle, so the fall-off is even at any height.
    body = vertical("body", (0, "#3f8ae8"), (0.39, "#3a82e0"), (0.67, "#2459b4"), (1, "#2153ab"))
    return (body + fill(box(0, 14, 256, 242, 56), "#12306e") + fill(box(0, 0, 256, 200, 56), "#7db8f8") +
            fill(box(0, 4, 256, 238, 56), "body"))


def ribbon():
    tail = (fill(polygon([(0, 38), (112, 38), (112, 150), (0, 150), (34, 94)], 6), "wine") +
            fill("M68 110H112V148Z", "#6b0f23"))
    band = vertical("band", (0, "#f65a69"), (1, "#d12c45"))
    return (band + mirrored(tail, 360) + fill(box(66, 8, 588, 120, 22), "#9c1a33") +
            fill(box(66, 0, 588, 100, 22), "#ff98a0") + fill(box(66, 3, 588, 119, 22), "band") +
            fill(box(80, 11, 560, 40, 14), WHITE, 0.09))


def close():
    cross = "M39 36L73 70M73 36L39 70"
    return (fill(oval(56, 59, 53), "#000", 0.28) + fill(oval(56, 53, 53), WHITE) + fill(oval(56, 53, 46), "red") +
            place(line(cross, "#a51c36", 12), y=3) + line(cross, WHITE, 12))


def face_gradient(material):
    colours = MATERIALS[material]
    # Gold starts deeper than its material so that a white caption stays readable.
    top, bottom = ("#ffcf45", "#ee9410") if material == "gold" else (colours.light, colours.dark)
    return vertical("face", (0, top), (0.85, bottom))


def button(material):
    return (face_gradient(material) + fill(box(0, 10, 200, 102, 44), MATERIALS[material].edge) +
            fill(box(0, 0, 200, 102, 44), "face") + line(box(1.5, 1.5, 197, 99, 42.5), WHITE, 3, 0.16) +
            fill("M50 8H150C170 8 184 20 184 33Q184 46 168 46H32Q16 46 16 33C16 20 30 8 50 8Z", "gloss", 0.7))


def round_button(material):
    return (face_gradient(material) + fill(oval(56, 58, 54), MATERIALS[material].edge) +
            fill(oval(56, 52, 53.5, 52), "face") + line(oval(56, 52, 52, 50.5), WHITE, 3, 0.16) +
            fill("M18 37C24 0 88 0 94 37C95 50 17 50 18 37Z", "gloss", 0.7))


def rays():
    beams = "".join(wedge(320, 320, 320, angle - half, angle + half)
                    for angle, half in ((i * 15, 2.5 if i % 2 else 5.5) for i in range(24)))
    return radial("beam", (0, WHITE), (0.35, WHITE, 0.7), (0.7, WHITE, 0.25), (1, WHITE, 0)) + fill(beams, "beam")


def glow():
    falloff = [(i / 10, WHITE, round((1 - (i / 10) ** 2) ** 2.5, 3)) for i in range(11)]
    return radial("soft", *falloff) + fill(oval(128, 128, 128), "soft")


def knob():
    return (vertical("face", (0.4, WHITE), (1, "#e6e9ef")) + blurred(fill(oval(36, 38, 30), "#000", 0.4)) +
            fill(oval(36, 35, 30), "face"))


def main():
    rounded = box(0, 0, 136, 136, 64)
    save("kit/frame", 256, 256, frame())
    save("kit/ribbon", 720, 150, ribbon())
    save("kit/close", 112, 112, close())
    for material in ("green", "blue", "gold", "red", "grey"):
        save(f"kit/button_{material}", 200, 112, button(material))
    for material in ("green", "blue", "gold"):
        save(f"kit/round_{material}", 112, 112, round_button(material))
    save("kit/rounded", 136, 136, fill(rounded, WHITE))
    save("kit/rounded_outline", 136, 136, line(box(5, 5, 126, 126, 59), WHITE, 10))
    save("kit/rounded_shaded", 136, 136, vertical("face", (0, WHITE), (1, "#c8c8c8")) + fill(rounded, "face"))
    save("kit/circle", 256, 256, fill(oval(128, 128, 128), WHITE))
    save("kit/ring", 128, 128, line(oval(64, 64, 59), WHITE, 10))
    save("kit/glow", 256, 256, glow())
    save("kit/rays", 640, 640, rays())
    save("kit/sparkle", 96, 96, sparkle(48, 48, 48))
    save("kit/confetti", 32, 20, fill(box(0, 0, 32, 20, 4), WHITE))
    save("kit/knob", 72, 72, knob())


if __name__ == "__main__":
    main()
