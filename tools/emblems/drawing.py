"""The few SVG Tiny elements that the pictures need. QtSvg cannot clip, so shapely cuts shapes beforehand."""
import math

from shapely.geometry import LineString, Polygon

INK = "#14171a"
WHITE = "#fff"
OFF_WHITE = "#ece6d4"
AMBER = "#e8a838"


def number(value):
    return f"{round(value, 2) + 0:g}"


def element(tag, content="", **attributes):
    text = "".join(f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
                   for name, value in attributes.items())
    return f"<{tag}{text}>\n{content}</{tag}>\n" if content else f"<{tag}{text}/>\n"


def document(width, height, content):
    return element("svg", content or "<g/>\n", xmlns="http://www.w3.org/2000/svg", version="1.2", baseProfile="tiny",
                   width=width, height=height, viewBox=f"0 0 {width} {height}")


def rect(x, y, width, height, fill, **style):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width, cap="round", **style):
    return path(data, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **style)


def outlined(data, fill, width=9, colour=INK):
    """The line lies behind the shape, so it never eats into thin parts."""
    return line(data, colour, width) + path(data, fill)


def outline_of(points):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points) + "Z"


def polygon(points, fill, **style):
    return path(outline_of(points), fill, **style)


def shape(geometry, fill, **style):
    parts = [part for part in getattr(geometry, "geoms", [geometry]) if isinstance(part, Polygon) and part.area]
    data = "".join(outline_of(ring.coords[:-1]) for part in parts for ring in (part.exterior, *part.interiors))
    return path(data, fill, fill_rule="evenodd", **style)


def bar(points, width):
    return LineString(points).buffer(width / 2, cap_style=2, join_style=2)


def place(content, x=0, y=0, scale=1, turn=0, scale_y=None):
    transform = f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({scale:.4g} {scale_y or scale:.4g})"
    return element("g", content, transform=transform)


def mirrored(content):
    return content + place(content, scale=-1, scale_y=1)


def polar(x, y, radius, degrees):
    """Angles run clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, radius, points=5, inner=0.382, turn=0):
    return [polar(x, y, radius * (inner if i % 2 else 1), turn + 180 * i / points) for i in range(2 * points)]


def star(x, y, radius, fill, points=5, inner=0.382, turn=0, **style):
    return polygon(star_points(x, y, radius, points, inner, turn), fill, **style)


def gradient(tag, name, stops, **geometry):
    """Stops are (offset, colour, opacity); the geometry is in the picture's own units."""
    content = "".join(element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in stops)
    return element("defs", element(tag, content, id=name, gradientUnits="userSpaceOnUse", **geometry))
