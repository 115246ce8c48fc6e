"""The house style shared by the kit and the trophies: outlines as path data, and ways to paint them."""

import math
import re
from pathlib import Path
from typing import NamedTuple

ART = Path(__file__).resolve().parents[2] / "assets" / "art"


class Material(NamedTuple):
    light: str
    middle: str
    dark: str
    edge: str


MATERIALS = {
    "gold": Material("#fff09a", "#ffcb3d", "#f09c14", "#a8620a"),
    "amber": Material("#f7b62c", "#e8991a", "#cf7c0c", "#a8620a"),
    "silver": Material("#ffffff", "#d9e2ee", "#9fb0c8", "#586a88"),
    "bronze": Material("#ffd0a0", "#e0914f", "#b0602a", "#6f3814"),
    "wood": Material("#d98c45", "#b5652a", "#8a4519", "#54280d"),
    "walnut": Material("#8a5230", "#6a391d", "#4a2410", "#301608"),
    "cloth": Material("#f3d29a", "#dcaa62", "#b87a38", "#77461a"),
    "paper": Material("#ffffff", "#fffaf0", "#f1e2bd", "#a98d58"),
    "snow": Material("#ffffff", "#f4faff", "#c4e0fa", "#4a86cc"),
    "red": Material("#ff7480", "#ec4459", "#d12c45", "#8f1730"),
    "wine": Material("#c42a44", "#ab1f38", "#8f1730", "#6b0f23"),
    "green": Material("#7ae07c", "#43bf5a", "#2aa348", "#17702f"),
    "blue": Material("#6cc0ff", "#3d97f2", "#2474dc", "#164a9e"),
    "navy": Material("#4a64a8", "#2e437f", "#1c2b59", "#111a3a"),
    "purple": Material("#c795ff", "#9a5cf0", "#7139cf", "#45208c"),
    "grey": Material("#cdd3db", "#a9b1bd", "#8d96a5", "#626b7a"),
    "ice": Material("#f2feff", "#a5e9fb", "#54b9ec", "#2670b4"),
    "jade": Material("#b5f7d4", "#43d09a", "#159a72", "#0b5f4a"),
}

# Suits fill a square of 100 around the origin.
SPADE = ("M0-50C14-30 46-14 46 10C46 32 20 38 6 24C7 36 12 43 19 50H-19C-12 43-7 36-6 24"
         "C-20 38-46 32-46 10C-46-14-14-30 0-50Z")
HEART = "M0 46C-16 30-50 10-50-18C-50-48-12-54 0-26C12-54 50-48 50-18C50 10 16 30 0 46Z"
DIAMOND = "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z"
CLUB = ("M-17-12A23 23 0 1 1 17-12A23 23 0 1 1 6 22C7 35 12 43 19 50H-19C-12 43-7 35-6 22"
        "A23 23 0 1 1-17-12Z")


def number(value):
    return f"{round(value, 2) + 0:g}"


def pair(point):
    return f"{number(point[0])} {number(point[1])}"


def polar(x, y, radius, degrees):
    """A point at a clockwise angle from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    across, down = width - 2 * r, height - 2 * r
    arc = f"a{r:g} {r:g} 0 0 1"
    return (f"M{pair((x + r, y))}h{across:g}{arc} {r:g} {r:g}v{down:g}{arc} {-r:g} {r:g}"
            f"h{-across:g}{arc} {-r:g} {-r:g}v{-down:g}{arc} {r:g} {-r:g}Z")


def oval(x, y, rx, ry=None):
    arc = f"a{pair((rx, ry or rx))} 0 1 0"
    return f"M{pair((x - rx, y))}{arc} {number(2 * rx)} 0{arc} {number(-2 * rx)} 0Z"


def polygon(points, rounding=0):
    """A closed outline whose corners are rounded from `rounding` away."""
    if not rounding:
        return "M" + "L".join(map(pair, points)) + "Z"

    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return pair([a + (b - a) * share for a, b in zip(corner, other)])

    corners = [f"{towards(corner, points[i - 1])}Q{pair(corner)} {towards(corner, points[(i + 1) % len(points)])}"
               for i, corner in enumerate(points)]
    return "M" + "L".join(corners) + "Z"


def star_points(x, y, outer, inner, tips=5):
    return [polar(x, y, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)]


def wedge(x, y, radius, start, end):
    return (f"M{x} {y}L{pair(polar(x, y, radius, start))}"
            f"A{radius} {radius} 0 0 1 {pair(polar(x, y, radius, end))}Z")


def paint_of(colour):
    return f"url(#{colour})" if colour[0] != "#" and colour != "none" else colour


def fade(opacity):
    return "" if opacity == 1 else f' opacity="{opacity}"'


def fill(outline, colour, opacity=1):
    """`colour` is a hex colour or the name of a material or gradient."""
    return f'<path d="{outline}" fill="{paint_of(colour)}"{fade(opacity)}/>\n'


def line(outline, colour, width, opacity=1):
    return f'<path d="{outline}" fill="none" stroke="{paint_of(colour)}" stroke-width="{number(width)}"{fade(opacity)}/>\n'


def solid(outline, material, edge=4, lip=0):
    """A bevelled piece with a dark contour and, with `lip`, a visible thickness below."""
    colour = MATERIALS[material].edge
    contour = f'<path d="{outline}" fill="{colour}" stroke="{colour}" stroke-width="{2 * edge}"/>\n'
    face = f'<path d="{outline}" fill="url(#{material})" filter="url(#bevel)"/>\n'
    return (place(contour, y=lip) if lip else "") + contour + face


def turned(outline, material, edge=4, lip=0):
    """A solid that looks round, as if turned on a lathe."""
    return solid(outline, material, edge, lip) + fill(outline, "sheen")


def wire(outline, material, width, edge=4):
    """A round rod along an open outline."""
    colours = MATERIALS[material]
    return (line(outline, colours.edge, width + 2 * edge) + line(outline, colours.dark, width) +
            place(line(outline, colours.middle, width * 0.7), y=-width * 0.12) +
            place(line(outline, colours.light, width * 0.25), y=-width * 0.22))


def place(content, x=0, y=0, scale=1, turn=0):
    steps = [f"translate({pair((x, y))})" if x or y else "", f"rotate({number(turn)})" if turn else "",
             f"scale({round(scale, 3):g})" if scale != 1 else ""]
    return f'<g transform="{" ".join(filter(None, steps))}">\n{content}</g>\n' if any(steps) else content


def mirrored(content, axis=0):
    """The content and its reflection in the vertical line at `axis`."""
    return f'{content}<g transform="matrix(-1 0 0 1 {2 * axis} 0)">\n{content}</g>\n'


def clipped(name, outline, content):
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath>\n<g clip-path="url(#{name})">\n{content}</g>\n'


def blurred(content):
    return f'<g filter="url(#blur)">\n{content}</g>\n'


def shadow(x, y, rx, ry):
    return fill(oval(x, y, rx, ry), "shade")


def sparkle(x, y, radius, colour="#fff"):
    return place(fill("M0-50C4-14 14-4 50 0C14 4 4 14 0 50C-4 14-14 4-50 0C-14-4-4-14 0-50Z", colour), x, y, radius / 50)


def star(x, y, radius, material="gold"):
    """A plump star with a lit and a shaded side to each arm."""
    points = star_points(0, 0, 100, 53)
    inner = star_points(0, 0, 80, 41)
    colours = MATERIALS[material]
    facets = "".join(fill(polygon([(0, 0), inner[i], inner[i + 1]]), colours.dark, 0.5) +
                     fill(polygon([(0, 0), inner[i], inner[i - 1]]), "#fff", 0.32) for i in range(0, 10, 2))
    return place(solid(polygon(points, 13), material, 5 if radius > 60 else 8, 5) + facets, x, y, radius / 100)


def gem(x, y, radius, material):
    """A cut stone seen from above."""
    colours = MATERIALS[material]
    rim = [polar(0, 0, 20, 60 * i) for i in range(6)]
    return place(line(polygon(rim), colours.edge, 6) + fill(polygon(rim), colours.middle) +
                 fill(polygon([(0, 0), *rim[1:4]]), colours.dark) +
                 fill(polygon([(0, 0), rim[5], rim[0]]), "#fff", 0.6) +
                 fill(polygon([polar(0, 0, 11, 60 * i) for i in range(6)]), colours.light), x, y, radius / 20)


def stops(*entries):
    """Each entry is an offset, a colour and optionally an opacity."""
    return "".join(f'<stop offset="{offset}" stop-color="{colour}"' +
                   (f' stop-opacity="{opacity[0]}"/>' if opacity else "/>") for offset, colour, *opacity in entries)


def vertical(name, *entries):
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops(*entries)}</linearGradient>\n'


def radial(name, *entries):
    return f'<radialGradient id="{name}">{stops(*entries)}</radialGradient>\n'


def inner_edge(name, offset, colour, opacity):
    return (f'<feOffset in="SourceAlpha" dy="{offset}"/><feGaussianBlur stdDeviation="0.7" result="moved"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="moved" operator="out" result="{name}"/>')


DEFINITIONS = {
    **{name: vertical(name, (0, m.light), (0.5, m.middle), (1, m.dark)) for name, m in MATERIALS.items()},
    "gloss": vertical("gloss", (0, "#fff", 0.5), (1, "#fff", 0.1)),
    "shade": radial("shade", (0.5, "#000", 0.26), (1, "#000", 0)),
    "halo": radial("halo", (0, "#fffbd6"), (0.45, "#ffe56b", 0.7), (1, "#ffd23d", 0)),
    # Laid over a turned shape, this makes it look round and polished.
    "sheen": '<linearGradient id="sheen">' +
             stops((0, "#fff", 0), (0.2, "#fff", 0.55), (0.42, "#fff", 0), (0.6, "#301000", 0), (0.88, "#301000", 0.2),
                   (1, "#301000", 0.06)) + "</linearGradient>\n",
    "blur": '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="2"/></filter>\n',
    "bevel": '<filter id="bevel" y="-40%" height="180%" color-interpolation-filters="sRGB">' +
             inner_edge("lit", 3.5, "#fff", 0.5) + inner_edge("dim", -4.5, "#301000", 0.16) +
             '<feMerge><feMergeNode in="lit"/><feMergeNode in="dim"/></feMerge>'
             '<feComposite in2="SourceGraphic" operator="atop"/></filter>\n',
}


def save(name, width, height, content):
    """Writes assets/art/<name>.svg with just the shared definitions it uses."""
    used = set(re.findall(r"url\(#(\w+)\)", content))
    definitions = "".join(text for key, text in DEFINITIONS.items() if key in used)
    path = ART / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                    f'viewBox="0 0 {width} {height}" stroke-linecap="round" stroke-linejoin="round">\n' +
                    (f"<defs>\n{definitions}</defs>\n" if definitions else "") + content + "</svg>\n")
