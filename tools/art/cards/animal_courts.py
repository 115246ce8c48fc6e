"""The animals of the meadow face: lion, cat and fox in red; bear, owl and raccoon in black."""

from courts import flower
from shapes import GOLD, around, circle, darker, ellipse, line, lit, mirrored, outlined, path, place

INK = "#33252a"
CREAM = "#fff6e6"


def _body(colour):
    return (path("M-64 164 C-62 134 -36 122 0 122 C36 122 62 134 64 164 Q64 174 54 174 H-54 Q-64 174 -64 164Z", lit(colour))
            + line("M-38 134 Q0 166 38 134", CREAM, 10) + circle(0, 156, 9, GOLD))


def _eyes(x, y):
    return mirrored(ellipse(x, y, 6, 7.5, INK)) + "".join(circle(side + 2, y - 3, 2.4, "#fff") for side in (-x, x))


def _muzzle(y, nose=INK):
    return (mirrored(line(f"M0 {y + 4} V{y + 9} Q6 {y + 17} 13 {y + 10}", INK, 2.4))
            + path(f"M-8 {y - 3} Q0 {y - 7} 8 {y - 3} Q6 {y + 5} 0 {y + 6} Q-6 {y + 5} -8 {y - 3}Z", nose))


def _crown(jewel):
    return outlined("#a86a0c", 2, path("M-26 52 L-34 18 L-15 32 L0 10 L15 32 L34 18 L26 52 Q0 46 -26 52Z", GOLD),
                    mirrored(circle(34, 17, 4.5, GOLD)), circle(0, 9, 5, GOLD), circle(0, 37, 5.5, jewel))


def _tiara(jewel):
    return (outlined("#a86a0c", 2, path("M-22 52 L-24 32 Q-12 40 0 20 Q12 40 24 32 L22 52 Q0 46 -22 52Z", GOLD),
                     mirrored(circle(24, 30, 4, "#fff")), circle(0, 18, 5, "#fff")) + ellipse(0, 40, 4, 5.5, jewel))


def _cap(colour):
    return (path("M6 40 C10 14 30 4 50 4 C46 22 32 38 6 40Z", GOLD) + path("M-32 56 C-28 22 18 16 30 54Z", lit(colour))
            + line("M-32 56 Q0 46 30 54", darker(colour), 8))


def _lion():
    return (_body("#e5395f") + place(0, 88, around(12, circle(0, -45, 18, "#c4621c")), circle(0, 0, 50, "#c4621c"))
            + mirrored(circle(34, 58, 12, "#f7b845"), circle(34, 58, 6, "#e08a4a")) + ellipse(0, 91, 43, 41, lit("#f9c04e", 0.12))
            + mirrored(ellipse(10, 110, 15, 13, CREAM), ellipse(30, 100, 7, 5, "#f58a5a")) + _eyes(18, 85) + _muzzle(102, "#7a3a22") + _crown("#e5395f"))


def _cat():
    fur = "#f3c9a4"
    return (_body("#ec4f86") + mirrored(path("M18 56 L50 26 Q60 52 50 80Z", darker(fur, 0.1)), path("M31 56 L48 39 Q52 54 48 68Z", "#f58aa0"))
            + ellipse(0, 92, 54, 43, lit(fur, 0.12)) + ellipse(0, 112, 26, 20, CREAM) + _eyes(22, 90) + _muzzle(104, "#ec5f86")
            + mirrored(line("M27 85 L34 81", INK, 2.4), ellipse(35, 105, 8, 5, "#f8909e"), line("M42 102 L72 96 M42 110 L70 114", "#8a6a58", 2))
            + line("M0 58 V72 M-11 59 V68 M11 59 V68", "#d8925a", 4) + _tiara("#ec4f86") + place(-45, 62, flower("#ec4f86", "#ffe070"), scale=0.8))


def _fox():
    fur = "#f07a28"
    return (_body("#d93048") + mirrored(path("M16 58 L54 16 Q66 48 48 82Z", darker(fur, 0.12)), path("M32 58 L51 33 Q55 50 47 68Z", "#5a2e22"))
            + path("M-64 102 C-48 80 -46 50 0 50 C46 50 48 80 64 102 Q36 134 0 138 Q-36 134 -64 102Z", lit(fur, 0.12))
            + mirrored(path("M62 103 C36 90 14 98 0 118 V137 Q36 133 62 103Z", CREAM)) + _eyes(21, 88) + _muzzle(115) + _cap("#d93048"))


def _bear():
    fur = "#8c5c3c"
    return (_body("#3558b8") + mirrored(circle(43, 54, 18, darker(fur, 0.1)), circle(43, 54, 10, "#d6a67c"))
            + ellipse(0, 92, 55, 46, lit(fur, 0.14)) + ellipse(0, 110, 25, 21, "#f0d4ae") + _eyes(23, 85) + _muzzle(104)
            + mirrored(line("M16 72 Q24 68 32 73", darker(fur, 0.45), 4)) + _crown("#3558b8"))


def _owl():
    plumage = "#7a72b8"
    eye = circle(22, 90, 25, CREAM) + circle(22, 90, 14, "#ffc53a") + circle(22, 90, 10, INK) + line("M33 80 L41 75 M35 85 L44 83", INK, 2.2)
    return (_body("#3a4a94") + mirrored(path("M20 54 Q44 50 58 32 Q64 56 50 76Z", darker(plumage, 0.2)))
            + ellipse(0, 92, 55, 45, lit(plumage, 0.15)) + mirrored(eye, line("M10 124 q6 7 12 0 M26 120 q6 6 11 -2", CREAM, 2.4))
            + circle(-19, 86, 3.5, "#fff") + circle(25, 86, 3.5, "#fff") + path("M-8 102 Q0 94 8 102 L0 119Z", "#f59a2a") + _tiara("#3aa0e0"))


def _raccoon():
    fur = "#98a2b2"
    return (_body("#1f7f86") + mirrored(path("M20 58 Q34 28 54 30 Q62 52 48 78Z", darker(fur, 0.3)), path("M34 58 Q40 42 49 41 Q52 54 46 66Z", CREAM))
            + path("M-62 104 C-52 80 -48 50 0 50 C48 50 52 80 62 104 Q40 136 0 136 Q-40 136 -62 104Z", lit(fur, 0.15))
            + mirrored(path("M5 84 C16 62 46 72 56 102 L20 112Z", CREAM), path("M6 92 C16 72 42 78 54 106 Q28 116 6 92Z", "#3c4256"),
                       circle(23, 92, 9.5, "#fff"))
            + ellipse(0, 118, 21, 17, CREAM) + _eyes(23, 92) + _muzzle(112) + _cap("#1f7f86"))


def animal(court, red):
    in_red, in_black = {"jack": (_fox, _raccoon), "queen": (_cat, _owl), "king": (_lion, _bear)}[court]
    return circle(0, 92, 80, "#ffe0e2" if red else "#d9ebfb") + (in_red() if red else in_black())
