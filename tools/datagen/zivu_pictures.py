"""zivu's drawings: the numbered items of a theme's picture, and the sheet of game icons."""

from typing import NamedTuple
from xml.etree import ElementTree

from .sources import SourceError, require

WIDTH, HEIGHT = 640, 416
BADGE_RADIUS = 10

# Where the grid screen cuts each icon out of the sheet, in twips.
ICON_CORNERS = {
    "qcm": (150, 270), "pendu": (1080, 270), "vide": (2040, 270), "un-de-plus": (2985, 270),
    "meli-melo": (3900, 285), "vertical-debut": (4830, 285), "vertical-fin": (5760, 285),
    "calcul": (6720, 285), "grattage": (150, 1245), "tirettes": (1095, 1245),
    "secret": (2040, 1245), "grille": (3000, 1245), "clignotant": (3930, 1245),
    "segments": (4830, 1245), "syllabes": (5790, 1245), "revers": (6750, 1245),
    "zigzags": (150, 2235), "attrape": (1095, 2235), "encadrement": (2055, 2235),
    "dactylo": (3045, 2250), "crible": (3960, 2250), "tranches": (4905, 2265),
    "fait": (5835, 2265),
}  # fmt: skip


def _parsed(svg: str) -> ElementTree.Element:
    try:
        return ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise SourceError(str(error)) from None


def _overlaid(svg: str, elements: list[str]) -> str:
    return svg.rpartition("</svg>")[0] + "".join(elements) + "</svg>"


class Item(NamedTuple):
    """Something to click in a picture."""

    number: int
    zone: tuple[int, int, int, int]  # left, top, right, bottom
    badge: list[int]  # x, y of the number, then x, y of what it points at, if it does

    def holds(self, x: int, y: int, margin: int = 0) -> bool:
        left, top, right, bottom = self.zone
        return left + margin <= x <= right - margin and top + margin <= y <= bottom - margin

    def badge_svg(self) -> str:
        x, y, *tip = self.badge
        line = f'<path d="M{x} {y}L{tip[0]} {tip[1]}"' if tip else ""
        pointer = line and f'{line} stroke="#fff" stroke-width="3.5"/>{line} stroke="#222"/>'
        return (
            f'<g stroke-width="1.5" stroke-linecap="round">{pointer}'
            f'<circle cx="{x}" cy="{y}" r="{BADGE_RADIUS}" fill="#fff" stroke="#222"/>'
            f'<text x="{x}" y="{y + 4.5}" font-family="Liberation Sans" font-size="13" '
            f'font-weight="bold" text-anchor="middle" fill="#b00020">{self.number}</text></g>'
        )


class Scene:
    """A theme's drawing, whose `data-item` rectangles are numbered in their order."""

    def __init__(self, svg: str) -> None:
        root = _parsed(svg)
        size = (int(root.attrib["width"]), int(root.attrib["height"]))
        require(size == (WIDTH, HEIGHT), f"a picture measures {WIDTH} x {HEIGHT}")
        self.svg = svg
        self.items: dict[str, Item] = {}
        for number, rect in enumerate(root.iterfind(".//*[@data-item]"), 1):
            x, y, width, height = (int(rect.attrib[key]) for key in ("x", "y", "width", "height"))
            badge = [int(value) for value in rect.attrib["data-badge"].split()]
            name = rect.attrib["data-item"]
            require(name not in self.items, f"{name} is there twice")
            self.items[name] = Item(number, (x, y, x + width, y + height), badge)
        for name, thing in self.items.items():
            self._check(name, thing)

    def _check(self, name: str, thing: Item) -> None:
        # The hint gives a number and says to click it: that click must be right, and only there.
        left, top, right, bottom = thing.zone
        require(min(left, top, WIDTH - right, HEIGHT - bottom) >= 0, f"{name} leaves the picture")
        require(len(thing.badge) in (2, 4), f"the badge of {name} takes one or two points")
        x, y = thing.badge[:2]
        require(thing.holds(x, y, BADGE_RADIUS), f"the number of {name} is not inside its zone")
        for other, rival in self.items.items():
            require(other == name or not rival.holds(x, y), f"the number of {name} is in {other}")

    def numbered(self) -> str:
        return _overlaid(self.svg, [thing.badge_svg() for thing in self.items.values()])


def icon_sheet(svg: str) -> str:
    """The drawing with each of its icons put where the grid screen looks for it."""
    drawn = {element.get("id") for element in _parsed(svg).iter()}
    uses = []
    for name, (x, y) in ICON_CORNERS.items():
        require(name in drawn, f"the icon {name!r} is missing")
        uses.append(f'<use href="#{name}" x="{x // 15}" y="{y // 15}"/>')
    return _overlaid(svg, uses)
