#!/usr/bin/env python3
"""Draws the pictures of assets/art/ads: the ad break, the video button and the invitation to share."""

from kit_pictures import GLINT, WHITE, cards, coin, heart, hourglass, play_mark, stack, video
from paint import box, fill, line, oval, place, polygon, save, shadow, solid, sparkle, wire


def television():
    aerial = wire("M140 44L200 104L268 32", "silver", 8) + solid(oval(140, 44, 13), "red") + solid(oval(268, 32, 13), "red")
    feet = solid(polygon([(96, 330), (136, 330), (108, 378), (84, 378)], 8), "walnut") + \
        solid(polygon([(264, 330), (304, 330), (316, 378), (292, 378)], 8), "walnut")
    screen = (fill(box(50, 130, 244, 186, 40), "#301608") + solid(box(58, 138, 228, 170, 34), "blue", 0) +
              fill(box(72, 148, 200, 52, 24), "gloss", 0.6) + play_mark(176, 224, 116))
    controls = ("".join(solid(oval(332, y, 20), "gold", 3, 3) + line(f"M332 {y}l8-12", "#a8620a", 5) for y in (164, 222)) +
                line("M314 270h36M314 286h36M314 302h36", "#54280d", 6))
    return (aerial + feet + solid(oval(200, 108, 40, 26), "navy") + solid(box(26, 106, 348, 234, 44), "wood", 5, 7) +
            screen + controls + sparkle(350, 62, 26, GLINT) + sparkle(58, 66, 16, GLINT))


def watch_video(emblem):
    return place(video(), -6, 0, 1.8) + emblem


def invite():
    envelope = (solid(polygon([(110, 190), (260, 84), (410, 190)], 16), "amber") + solid(box(110, 180, 300, 180, 20), "amber") +
                place(cards(), 134, 30, 1.0) +
                solid("M110 190L260 290L410 190V340Q410 360 390 360H130Q110 360 110 340Z", "paper", 4, 6) +
                line("M120 352L228 270M400 352L292 270", "#d9c391", 5) + place(heart(), 214, 244, 0.36))
    return (shadow(260, 372, 230, 24) + envelope + stack(70, 344, 46, 4) + coin(440, 326, 46, 10) +
            sparkle(430, 96, 26, GLINT) + sparkle(78, 150, 18, GLINT) + sparkle(470, 200, 14, WHITE))


def main():
    save("ads/ad_break", 400, 400, television())
    save("ads/watch_video", 256, 256, watch_video(coin(200, 176, 48, 10)))
    save("ads/watch_video_resting", 256, 256,
         watch_video(place(hourglass(), 138, 108, 0.48)).replace("url(#purple)", "url(#grey)").replace("#45208c", "#626b7a"))
    save("ads/invite", 520, 400, invite())


if __name__ == "__main__":
    main()
