"""SVG elements as strings, and the paints they share."""

import math
import re
import zlib
from pathlib import Path

ART = Path(__file__).resolve().parents[3] / "assets" / "art"
CARD_WIDTH, CARD_HEIGHT, CARD_RADIUS = 204, 300, 18

# Gradients, patterns and clips by id; a saved picture takes those it refers to.
_definitions = {}


def _text(value):
    return f"{round(value, 2):g}" if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    listed = "".join(f' {name.replace("_", "-")}="{_text(value)}"' for name, value in attributes.items())
    return f"<{tag}{listed}>{content}</{tag}>\n" if content else f"<{tag}{listed}/>\n"


def define(tag, content, **attributes):
    name = f"d{zlib.crc32(element(tag, content, **attributes).encode()):x}"
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _stops(colours):
    """Each colour is "#rrggbb" (spread evenly) or (offset, colour, opacity)."""
    stops = [c if isinstance(c, tuple) else (i / (len(colours) - 1), c, 1) for i, c in enumerate(colours)]
    return "".join(element("stop", offset=at, stop_color=c, stop_opacity=alpha) for at, c, alpha in stops)


def linear(*colours, to=(0, 1)):
    return define("linearGradient", _stops(colours), x2=to[0], y2=to[1])


def radial(*colours, at=(0.5, 0.5), reach=0.5):
    return define("radialGradient", _stops(colours), cx=at[0], cy=at[1], r=reach)


def glow(colour, opacity):
    return radial((0, colour, opacity), (0.4, colour, opacity * 0.42), (0.7, colour, opacity * 0.1), (1, colour, 0))


def pattern(width, height, *parts):
    return define("pattern", "".join(parts), width=width, height=height, patternUnits="userSpaceOnUse")


def mix(first, second, share):
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.25):
    return mix(colour, "#ffffff", share)


def darker(colour, share=0.25):
    return mix(colour, "#000000", share)


def lit(colour, share=0.2):
    """The colour as lit from above."""
    return linear(lighter(colour, share), colour, darker(colour, share))


GOLD = linear("#ffe891", "#f5b92f", "#d68d14")


def path(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(outline, colour, width, **more):
    style = {"stroke_linecap": "round", "stroke_linejoin": "round"} | more
    return path(outline, "none", stroke=colour, stroke_width=width, **style)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ring(x, y, radius, colour, width, **more):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def rect(x, y, width, height, fill, radius=0, **more):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **more)


def card_shape(inset, fill, **more):
    radius = max(CARD_RADIUS - inset * 0.8, 4)
    return rect(inset, inset, CARD_WIDTH - 2 * inset, CARD_HEIGHT - 2 * inset, fill, radius, **more)


def card_outline(inset, colour, width, **more):
    return card_shape(inset, "none", stroke=colour, stroke_width=width, **more)


def group(*parts, **attributes):
    return element("g", "".join(parts), **attributes)


def outlined(colour, width, *parts):
    return group(*parts, stroke=colour, stroke_width=width, stroke_linejoin="round")


def place(x, y, *parts, scale=1, turn=0, **more):
    return group(*parts, transform=f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({scale:.3g})", **more)


def flipped(*parts):
    return group(*parts, transform="scale(-1 1)")


def mirrored(*parts):
    """The parts and their reflection in x = 0."""
    return "".join(parts) + flipped(*parts)


def around(count, *parts):
    return "".join(place(0, 0, *parts, turn=360 * i / count) for i in range(count))


def clipped(shape, *parts):
    return group(*parts, clip_path=define("clipPath", shape))


def polar(radius, degrees):
    """Clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polyline(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


def star(x, y, radius, fill, points=5, waist=0.45, **more):
    corners = (polar(radius * (waist if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return path(polyline((x + dx, y + dy) for dx, dy in corners) + "Z", fill, **more)


def save(name, width, height, *parts):
    body = "".join(parts)
    used = {}
    unread = [body]
    while unread:
        for reference in re.findall(r"url\(#(\w+)\)", unread.pop()):
            if reference not in used:
                used[reference] = _definitions[reference]
                unread.append(used[reference])
    definitions = element("defs", "".join(used.values())) if used else ""
    file = ART / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(element("svg", "\n" + definitions + body, xmlns="http://www.w3.org/2000/svg",
                            width=width, height=height, viewBox=f"0 0 {width} {height}"))
