"""Turns the drawing commands of a davo figure into the program's elements and labels."""

import math

from .sources import item, require

COLUMNS, ROWS = 82, 12
TOP_ROW = 12  # the file's number for the first row of the picture
COLUMNS_PER_ROW = 240 / 106
VERTICAL, HORIZONTAL, OUTLINE, TICK, OUTLINES, FILLED, SQUARES = 1, 2, 4, 6, 8, 10, 11
BAR_HEIGHT = 3
COLOURS = {
    "black": 0, "navy": 1, "green": 2, "teal": 3, "brown": 4, "purple": 5, "olive": 6,
    "grey": 8, "blue": 9, "lime": 10, "cyan": 11, "red": 12, "pink": 13, "yellow": 14,
}  # fmt: skip


class Figure:
    """Places are cells of text, counted from 0 at the top left corner."""

    def __init__(self, commands: str = "") -> None:
        self.elements: list[tuple[int, ...]] = []
        self.labels: list[tuple[str, int, int]] = []
        self._written: set[tuple[int, int]] = set()
        for command in commands.splitlines():
            with item(command):
                self._run(command)

    def _run(self, command: str) -> None:
        shapes = {
            "text": self.text, "title": self.title, "box": self.box, "bar": self.bar,
            "under": self.under, "over": self.over, "line": self.line, "grid": self.grid,
            "dots": self.dots, "disc": self.disc,
        }  # fmt: skip
        head, colon, label = command.partition(": ")
        shape, *words = head.split()
        arguments = [int(word) if word.isdigit() else word for word in words]
        try:
            shapes[shape](*arguments, *([label] if colon else []))
        except TypeError:
            raise ValueError("these are not the arguments of this shape") from None

    def _corners(self, column: int, row: int, width: int, height: int) -> tuple[int, ...]:
        inside = 0 <= column <= COLUMNS - width and 0 <= row <= ROWS - height
        require(inside, "this leaves the picture")
        return column, column + width, TOP_ROW + row, TOP_ROW + row + height

    def _fill(self, column: int, row: int, width: int, height: int, colour: str) -> None:
        self.elements.append((FILLED, *self._corners(column, row, width, height), COLOURS[colour]))

    def _centre(self, column: int, row: int, width: int, label: str) -> None:
        self.text(column + (width - len(label) + 1) // 2, row, label)

    def _measure(self, column: int, row: int, width: int) -> None:
        self.line(column, row, width, 0)
        self.elements += [(TICK, TOP_ROW + row, end, 0, 0, 0) for end in (column, column + width)]

    def text(self, column: int, row: int, label: str) -> None:
        self._corners(column, row, len(label), 1)
        cells = {(column + i, row) for i in range(len(label))}
        require(cells.isdisjoint(self._written), f"{label!r} covers another label")
        self._written |= cells
        self.labels.append((label, TOP_ROW + row, column))

    def title(self, row: int, label: str) -> None:
        self._centre(0, row, COLUMNS, label)

    def box(
        self, column: int, row: int, width: int, height: int, colour: str, label: str = ""
    ) -> None:
        self._fill(column, row, width, height, colour)
        self.elements.append((OUTLINE, *self._corners(column, row, width, height), 0))
        if label:
            require(len(label) < width, f"{label!r} is wider than its box")
            self._centre(column, row + (height - 1) // 2, width, label)

    def bar(self, column: int, row: int, parts: str) -> None:
        for part in parts.split(" | "):
            width, colour, *label = part.split(maxsplit=2)
            self.box(column, row, int(width), BAR_HEIGHT, colour, *label)
            column += int(width)

    def under(self, column: int, row: int, width: int, label: str) -> None:
        self._measure(column, row, width)
        self._centre(column, row, width, label)

    def over(self, column: int, row: int, width: int, label: str) -> None:
        self._measure(column, row, width)
        self._centre(column, row - 1, width, label)

    def line(self, column: int, row: int, width: int, height: int) -> None:
        require((width == 0) != (height == 0), "a line is horizontal or vertical")
        left, right, top, bottom = self._corners(column, row, width, height)
        horizontal, vertical = (HORIZONTAL, left, right, top), (VERTICAL, top, bottom, left)
        self.elements.append((*(horizontal if width else vertical), 0, 0))

    def grid(self, column: int, row: int, width: int, height: int, across: int, down: int) -> None:
        self._corners(column, row, width * across, height * down)
        for top in range(row, row + height * down, height):
            self.elements.append((OUTLINES, *self._corners(column, top, width, height), across))

    def dots(self, column: int, row: int, count: int, pitch: int, colour: str) -> None:
        self._corners(column, row, (count - 1) * pitch + 2, 1)
        self.elements.append((SQUARES, column, TOP_ROW + row, count, pitch - 3, COLOURS[colour]))

    def disc(self, column: int, row: int, radius: int, colour: str) -> None:
        """The program draws no curve, so a disc is a pile of strips."""
        for offset in range(-radius, radius):
            half = round(math.sqrt(radius**2 - (offset + 0.5) ** 2) * COLUMNS_PER_ROW)
            self._fill(column - half, row + offset, 2 * half, 1, colour)
