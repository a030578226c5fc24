"""SVG text for the subset that QtSvg draws, colour mixing, and the one-row-a-line index files."""
import json
import math
from pathlib import Path

ART = Path(__file__).resolve().parents[3] / "assets" / "art"
INK = "#1c1f1a"


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def tone(colour, light):
    """Warm sunlight for a positive `light`, cool shade for a negative one."""
    return mix(colour, "#fff6d8", light) if light > 0 else mix(colour, "#10161c", -light)


def number(value):
    return f"{round(value, 1) + 0:g}" if isinstance(value, float) else str(value)


def element(name, content="", **attributes):
    text = "".join(
        f' {key.replace("_", "-")}="{value:.3g}"'
        if isinstance(value, float) and abs(value) < 10
        else f' {key.replace("_", "-")}="{number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{text}>{content}</{name}>" if content else f"<{name}{text}/>"


def pairs(points):
    return " ".join(f"{number(float(x))} {number(float(y))}" for x, y in points)


def outline(points):
    corners = [(round(float(x), 1), round(float(y), 1)) for x, y in points]
    steps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip(corners, corners[1:])]
    return f"M{pairs(corners[:1])}l{pairs(steps)}z".replace(" -", "-").replace(" 0.", " .").replace("-0.", "-.")


def rounded(points):
    """A closed curve through the midpoints of a polygon's sides. Relative steps keep the files small."""
    corners = [(round(x), round(y)) for x, y in points]
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(corners, corners[1:] + corners[:1])]
    start = middles[-1]
    steps = [(b[0] - a[0], b[1] - a[1]) for a, b in zip([start] + middles, middles)]
    first = pairs([(corners[0][0] - start[0], corners[0][1] - start[1]), steps[0]])
    return f"M{pairs([start])}q{first}t{pairs(steps[1:])}z".replace(" -", "-")


def path(data, fill, opacity=None, **attributes):
    return element("path", d=data, fill=fill, fill_opacity=opacity, **attributes) if data else ""


def polygon(points, fill, opacity=None, **attributes):
    return path(outline(points), fill, opacity, **attributes)


def stroke(data, colour, width, opacity=None, **attributes):
    return path(data, "none", stroke=colour, stroke_width=width, stroke_opacity=opacity, **attributes)


def line(points, colour, width, opacity=None, **attributes):
    return stroke("M" + pairs(points), colour, width, opacity, **attributes)


def ellipse(x, y, rx, ry, fill, opacity=None, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, fill_opacity=opacity, **attributes)


def disc(x, y, radius, fill, opacity=None, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, fill_opacity=opacity, **attributes)


def group(content, **attributes):
    return element("g", "".join(content), **attributes)


def placed(content, x, y, scale=1, mirrored=False):
    return group(
        content, transform=f"translate({pairs([(x, y)])}) scale({-scale if mirrored else scale:.3g} {scale:.3g})"
    )


def use(name, x, y):
    return f'<use xlink:href="#{name}" x="{x:.0f}" y="{y:.0f}"/>'


def stops(rows):
    return "".join(element("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in rows)


def radial(name, *rows):
    return element("radialGradient", stops(rows), id=name, cx=0.5, cy=0.5, r=0.5)


def linear(name, start, end, *rows):
    return element(
        "linearGradient",
        stops(rows),
        id=name,
        gradientUnits="userSpaceOnUse",
        x1=start[0],
        y1=start[1],
        x2=end[0],
        y2=end[1],
    )


def ragged(random, x, y, rx, ry, corners=12, roughness=0.25):
    """The corners of an uneven ellipse."""
    reaches = [(math.tau * i / corners, 1 + random.uniform(-roughness, roughness)) for i in range(corners)]
    return [(x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)) for angle, reach in reaches]


def write_svg(file, box, content, definitions=()):
    """Writes a picture whose view box is `box`: left, top, width and height."""
    head = (
        '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
        f'baseProfile="tiny" width="{box[2]}" height="{box[3]}" viewBox="{" ".join(map(str, box))}">'
    )
    shared = ["<defs>", *definitions, "</defs>"] if definitions else []
    body = ['<g stroke-linejoin="round" stroke-linecap="round" fill-rule="evenodd">', *filter(None, content), "</g>"]
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join([head, *shared, *body, "</svg>\n"]))


def write_index(folder, entries):
    """Writes index.json; a list of records gets a line for each."""

    def entry(value):
        if isinstance(value, list) and isinstance(value[0], dict):
            return "[\n" + ",\n".join("    " + json.dumps(row) for row in value) + "\n  ]"
        return json.dumps(value)

    lines = ",\n".join(f'  "{key}": {entry(value)}' for key, value in entries.items())
    (folder / "index.json").write_text("{\n" + lines + "\n}\n")
