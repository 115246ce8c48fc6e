#!/usr/bin/env python3
"""Draws the game's own emblem for the loading screen, and the window icon made from it."""

from paint import HEART, SPADE, box, fill, line, oval, place, save, shadow, solid, sparkle

INK = "#1f2638"
RED = "#d12c45"
PAPER = "#fffaf0"


def card(x, y, turn, suit, colour):
    face = (fill(box(-62, -88, 124, 176, 14), "#000", 0.18) + fill(box(-60, -90, 120, 176, 14), PAPER) +
            line(box(-60, -90, 120, 176, 14), "#c9b68a", 3) + place(fill(suit, colour), 0, 0, 0.8))
    return place(face, x, y, 1, turn)


def spider(x, y, scale):
    legs = ""
    for side in (-1, 1):
        for rise, reach, drop in ((-30, 58, -52), (-10, 66, -14), (10, 64, 22), (28, 54, 58)):
            legs += line(f"M{side * 10} {rise * 0.5}Q{side * reach * 0.7} {rise - 6} {side * reach} {drop}", INK, 7)
    body = (fill(oval(0, 18, 22, 28), INK) + fill(oval(0, -16, 15, 14), INK) +
            fill(oval(-6, 12, 6, 8), "#fff", 0.25) + fill(oval(-5, -19, 3.5), RED) + fill(oval(5, -19, 3.5), RED))
    thread = line("M0-30V-120", INK, 3, 0.8)
    return place(thread + legs + body, x, y, scale)


def emblem():
    glow = fill(oval(200, 200, 200, 190), "halo", 0.8)
    cards = card(140, 236, -16, SPADE, INK) + card(260, 236, 16, HEART, RED) + card(200, 222, 0, SPADE, INK)
    return (glow + shadow(200, 330, 130, 18) + cards + spider(200, 88, 0.75) + sparkle(92, 118, 14) +
            sparkle(318, 96, 10) + sparkle(330, 300, 12))


def icon():
    ground = solid(box(16, 16, 368, 368, 80), "green", 6)
    return ground + place(emblem(), 20, 14, 0.9)


def main():
    save("game/logo", 400, 400, emblem())
    save("game/icon", 400, 400, icon())


if __name__ == "__main__":
    main()
