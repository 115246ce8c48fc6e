"""The people of the classic and royal faces. A court picture spans x -92..92 and y 0..176."""

from shapes import GOLD, circle, clipped, darker, ellipse, flipped, lighter, line, lit, mirrored, outlined, path, place, radial, rect, star

INK = "#3a2418"
BUST = "M-86 164 C-84 136 -58 126 -22 118 H22 C58 126 84 136 86 164 Q86 174 74 174 H-74 Q-86 174 -86 164Z"


def _inked(*parts):
    return outlined(INK, 2, *parts)


def _head(skin):
    return _inked(path("M-13 104 H13 L16 128 Q0 142 -16 128Z", darker(skin, 0.12)), mirrored(ellipse(30, 83, 5, 8, skin)),
                  path("M-30 70 C-30 36 30 36 30 70 C31 100 18 116 0 116 C-18 116 -31 100 -30 70Z", lit(skin, 0.08)))


def _features(skin, brow, iris, brow_width=3, lashes=False):
    eye = (path("M6 79 Q13 70 21 78 Q14 84 6 79Z", "#fff") + circle(13, 77.5, 3.8, iris) + circle(13, 77.5, 2, "#111")
           + line("M6 78 Q13 70 21 77" + (" L25 74" if lashes else ""), INK, 2.2)
           + line("M6 68 Q14 63 23 68", brow, brow_width) + ellipse(19, 92, 7, 5, "#f0605a", opacity=0.28))
    glints = circle(-12, 76, 1.1, "#fff") + circle(14, 76, 1.1, "#fff")
    return mirrored(eye) + glints + line("M2 82 L5 92 Q1 96 -4 93", darker(skin, 0.35), 2)


def _king(red):
    robe, skin, hair = ("#cf2436", "#f8d2ae", "#b9622a") if red else ("#27407f", "#f4cfb0", "#e9ecf2")
    crown = ("M-33 56 L-44 16 L-22 34 L0 8 L22 34 L44 16 L33 56Z" if red
             else "M-33 56 L-42 22 L-27 34 L-20 14 L-9 31 L0 8 L9 31 L20 14 L27 34 L42 22 L33 56Z")
    beard = ("M-31 82 Q-26 100 0 96 Q26 100 31 82 C40 116 22 138 0 138 C-22 138 -40 116 -31 82Z" if red
             else "M-31 82 Q-26 100 0 96 Q26 100 31 82 C36 118 16 136 0 158 C-16 136 -36 118 -31 82Z")
    regalia = (rect(-71, 76, 7, 90, GOLD, 3) + circle(-67.5, 68, 12, GOLD) + star(-67.5, 49, 9, GOLD, 4) + circle(-67.5, 68, 5, robe)
               if red else path("M-75 132 V48 L-68 32 L-61 48 V132Z", lit("#c9d4e4")) + rect(-85, 128, 34, 8, GOLD, 4)
               + rect(-72, 136, 8, 30, GOLD, 3))
    ermine = "".join(path(f"M{x} {y} q4 7 0 9 q-4 -2 0 -9", INK) for x, y in [(44, 128), (33, 143), (22, 159)])
    return (_inked(path(BUST, lit(robe)), rect(-14, 130, 28, 44, GOLD),
                   mirrored(path("M20 116 Q46 118 60 130 Q40 148 32 174 H10 Q12 140 20 116Z", "#fffdf6")),
                   mirrored(path("M26 50 C46 58 40 82 46 96 C52 114 34 120 22 112Z", lit(hair, 0.12))))
            + mirrored(ermine) + _head(skin) + _features(skin, darker(hair, 0.25), "#4a78b0", 4.5)
            + _inked(path(beard, lit(hair, 0.12)), ellipse(0, 106, 7, 4, "#c05a55"),
                     mirrored(path("M0 96 C10 91 16 100 26 97 C22 110 6 107 0 101Z", lighter(hair, 0.2))),
                     path("M-30 44 C-34 14 34 14 30 44Z", darker(robe, 0.1)), path(crown, GOLD), rect(-36, 48, 72, 12, GOLD, 5),
                     circle(0, 7, 5, GOLD), mirrored(circle(43, 18, 4.5, GOLD)), regalia, ellipse(-67, 151, 11, 10, skin))
            + mirrored(line("M9 115 Q10 123 6 130 M20 110 Q21 117 17 124", darker(hair, 0.25), 1.5), circle(21, 54, 3.5, "#1f9a62"))
            + star(0, 38, 9, robe, 2, 0.7) + circle(0, 54, 4, robe))


def flower(petal, heart):
    return "".join(place(0, 0, circle(0, -8, 7.5, petal), turn=72 * i) for i in range(5)) + circle(0, 0, 5, heart)


def _queen(red):
    gown, skin, hair = ("#d92a4a", "#fbdcc0", "#f0b53e") if red else ("#3a3f94", "#dba67c", "#33263a")
    locks = ("M0 34 C40 30 48 64 46 86 C46 104 62 112 54 132 C48 148 26 144 20 130 H-1Z" if red
             else "M0 32 C34 30 46 52 42 72 C56 80 54 106 34 108 L-1 110Z")
    collar = "" if red else mirrored(path("M18 132 L60 130 Q72 116 66 106 Q70 92 58 86 L20 104Z", "#eef1ff"),
                                     path("M24 124 L64 106 M24 116 L56 90", "none", stroke="#aab2dc"))
    pearls = mirrored(*(circle(x, y, 2.8, "#fff") for x, y in [(16, 125), (12, 130), (6, 134)]))
    return (_inked(collar, path("M-78 164 C-76 138 -52 128 -18 122 H18 C52 128 76 138 78 164 Q78 174 68 174 H-68 Q-78 174 -78 164Z", lit(gown)),
                   mirrored(path(locks, lit(hair, 0.15))), path("M-16 120 L-36 128 Q-30 154 0 156 Q30 154 36 128 L16 120Z", skin))
            + line("M-37 129 Q-31 155 0 157 Q31 155 37 129", GOLD, 6) + mirrored(line("M54 140 Q48 156 50 172", GOLD, 3))
            + _head(skin) + pearls + _features(skin, darker(hair, 0.35), "#2f8a5e" if red else "#6a3c1c", 2.2, lashes=True)
            + path("M-9 101 Q-4 97 0 99 Q4 97 9 101 Q0 112 -9 101Z", "#cf2444") + line("M-8 101 Q0 104 8 101", "#8a1428", 1.2)
            + _inked(mirrored(path("M0 50 C6 62 24 60 31 82 C42 56 28 36 0 38Z", lit(hair, 0.15))),
                     path("M-28 46 L-37 20 Q-24 32 -18 16 Q-9 28 0 8 Q9 28 18 16 Q24 32 37 20 L28 46 Q0 36 -28 46Z", GOLD if red else lit("#dbe3f4")),
                     mirrored(circle(37, 18, 3.8, "#fff"), circle(18, 14, 3.8, "#fff"), circle(31, 97, 4, GOLD)), circle(0, 7, 4.5, "#fff"),
                     ellipse(0, 31, 4.5, 6, gown), star(0, 141, 7, gown, 2, 0.8))
            + line("M66 168 Q72 146 68 124", "#2c7d3c", 4)
            + _inked(path("M70 148 Q72 132 88 132 Q86 148 70 148Z", "#3fa452"), place(69, 116, flower("#f2586c" if red else "#fff", GOLD)),
                     ellipse(66, 160, 9, 8, skin)))


def _jack(red):
    coat, skin, hair = ("#d5342e", "#f8d2ae", "#6e3f20") if red else ("#1f5470", "#f6d0b0", "#d9a040")
    feather = path("M10 40 C16 10 48 0 78 8 C70 12 70 14 72 18 C62 18 60 22 62 27 C50 26 36 40 10 40Z", "#fff6e0" if red else "#7fd0e8")
    cap = ("M-34 58 C-62 50 -52 22 -8 20 C30 18 50 36 34 56Z" if red else "M-44 62 C-30 30 -10 14 8 16 C26 20 34 40 38 58Z")
    spear = rect(67, 70, 5, 100, "#9a6a36", 2) + path("M69.5 38 Q84 62 69.5 78 Q55 62 69.5 38Z", lit("#c9d4e4")) + rect(62, 76, 15, 6, GOLD, 3)
    stripes = mirrored(line("M40 128 Q34 150 36 172 M60 136 Q54 154 56 172", GOLD, 5))
    picture = (_inked(path(BUST, lit(coat)), mirrored(path("M22 48 C44 54 40 80 44 96 Q44 110 22 106Z", lit(hair, 0.15))))
               + stripes + _head(skin) + _features(skin, darker(hair, 0.3), "#6a3c1c" if red else "#3a7ab8")
               + path("M-10 101 Q0 104 10 100 Q2 113 -10 101Z", "#fff", stroke="#9a4034", stroke_width=1.8, stroke_linejoin="round")
               + _inked(mirrored(path("M0 134 L16 117 L34 124 L20 146Z", "#fffdf6")), circle(0, 149, 4, GOLD), circle(0, 163, 4, GOLD),
                        path("M-31 76 Q-36 50 -10 48 H26 Q36 60 31 76 Q26 62 18 58 Q0 66 -20 60 Q-28 66 -31 76Z", hair),
                        path(cap, lit(coat)), feather, path("M-36 52 Q0 40 36 48 V58 Q0 50 -35 62Z", GOLD), circle(14, 43, 6, "#1f9a62"),
                        spear, ellipse(69, 152, 10, 9, skin))
               + line("M20 36 Q38 16 66 10", INK, 1.2))
    return picture if red else flipped(picture)


def painted(court, red):
    return {"jack": _jack, "queen": _queen, "king": _king}[court](red)


def _profile(court, skin):
    nose = "L37 86 Q36 89 30 90" if court == "queen" else "L40 87 Q38 91 31 91"
    return (outlined(INK, 1.5, path(f"M-22 56 Q4 40 26 54 Q31 66 29 73 {nose} L32 96 L29 99 L31 102 L28 106 Q31 117 19 117 L10 115 L12 140 H-22 "
                                    "Q-12 112 -22 92Z", lit(skin, 0.07)))
            + path("M14 76 Q19 72 24 77 Q19 80 14 76Z", "#fff") + circle(21, 76.5, 2.3, INK)
            + line("M13 76 Q19 71 25 76 M12 69 Q20 65 27 69", INK, 1.8) + ellipse(13, 92, 8, 6, "#e0604f", opacity=0.3)
            + path("M23 99 L32 96 L29 99 L31 103Z", "#b52a38"))


def _curls(hair, *centres):
    return "".join(circle(x, y, 9, hair) + path(f"M{x - 4} {y} a4 4 0 1 1 4 4", "none", stroke=darker(hair, 0.4)) for x, y in centres)


def _sitter(court, red):
    robe, skin = ("#c22c34" if red else "#2f66a8"), "#f6d8b4"
    body = path("M-62 180 C-60 146 -38 132 -20 124 Q0 138 14 128 C36 138 52 152 54 180Z", lit(robe))
    if court == "king":
        hair = "#e8e4dc" if red else "#7a4a28"
        dress = (body + path("M-24 118 Q-4 134 20 128 L36 144 Q-6 162 -44 136Z", "#fffaf0")
                 + "".join(ellipse(x, y, 1, 3, INK) for x, y in [(-28, 135), (-14, 141), (2, 144)])
                 + path("M-26 54 H8 Q0 70 2 90 L-30 110 Q-38 80 -26 54Z", hair) + _curls(hair, (-31, 92), (-27, 109), (-12, 104))
                 + path("M0 80 Q8 100 22 102 L31 104 Q42 122 30 142 Q4 134 -4 104Z", hair) + path("M32 92 Q18 90 12 104 Q26 104 34 97Z", hair)
                 + path("M-29 56 L-38 22 L-21 36 L-12 16 L-1 34 L12 16 L20 36 L36 22 L29 56Z", GOLD) + rect(-31, 50, 62, 10, GOLD, 4)
                 + "".join(circle(x, 55, 3, robe) for x in (-18, 0, 18)))
    elif court == "queen":
        hair = "#a8481f" if red else "#e8c46a"
        dress = (body + circle(-38, 74, 17, hair) + _curls(hair, (-32, 98), (-28, 113))
                 + path("M27 56 C16 34 -34 36 -33 72 Q-32 98 -12 100 Q-2 92 0 78 Q18 72 27 56Z", lit(hair, 0.15))
                 + path("M16 56 Q0 70 -22 68 M0 70 Q-10 84 -24 84", "none", stroke=darker(hair, 0.35))
                 + path("M-26 52 L-34 28 L-18 36 L-12 18 L-2 33 L12 19 L14 37 L28 30 L22 50 Q0 42 -26 52Z", GOLD) + circle(-2, 40, 3, robe)
                 + "".join(circle(x, y, 3.2, "#fff") for x, y in [(-14, 118), (-8, 122), (-2, 124), (4, 125), (10, 124), (-3, 98)])
                 + path("M-24 125 Q0 142 17 129 L25 135 Q0 154 -34 131Z", GOLD))
    else:
        hair = "#4a2e1c" if red else "#c07a30"
        dress = (body + path("M-26 54 H22 Q14 66 4 66 Q6 90 -2 104 H-32 Q-38 76 -26 54Z", hair) + _curls(hair, (-27, 103), (-10, 103))
                 + "".join(ellipse(x, 127 + x * 0.1, 5, 9, "#fffaf0") for x in range(-22, 20, 8))
                 + path("M-34 60 C-52 40 -22 24 6 26 C34 26 48 44 28 56Z", lit(robe)) + path("M-33 56 L28 50 L29 58 L-32 65Z", GOLD)
                 + path("M10 48 C0 16 -40 14 -58 54 Q-46 44 -42 48 Q-36 38 -28 42 Q-12 36 10 48Z", "#fffaf0") + circle(10, 48, 5, GOLD))
    return _profile(court, skin) + outlined(INK, 1.5, dress)


def medallion(court, red):
    ground = "#7c1424" if red else "#16304a"
    sitter = _sitter(court, red)
    leaves = (place(0, 88, place(0, -80, ellipse(0, 0, 3.5, 9, GOLD, transform="rotate(55)")), turn=turn) for turn in range(56, 140, 11))
    return (mirrored(place(4, 0, *leaves)) + ellipse(0, 88, 76, 84, radial(lighter(ground, 0.22), ground))
            + clipped(ellipse(0, 88, 76, 84, "#000"), place(0, -6, sitter if red else flipped(sitter), scale=1.1))
            + ellipse(0, 88, 76, 83, "none", stroke="#8a5f18", stroke_width=8) + ellipse(0, 88, 76, 83, "none", stroke=GOLD, stroke_width=5))
