"""Builds zivu's catalogue, empty records, icon sheet and themes (see data/zivu/README.md)."""

import re
from pathlib import Path

from . import pictures
from .sources import field, item, load, require, write_lines
from .zivu_games import KINDS, Block, capitals, fitting, game_block
from .zivu_pictures import Scene, icon_sheet

# The initial of each colour of the 16-colour palette, in the palette's order.
COLOURS = "KNGTMVOSDBLCRPYW"
MAX_COLUMNS, MAX_ROWS = 7, 7


class Lexicon:
    """A theme's words in alphabetical order, numbered from 1."""

    def __init__(self, entries: dict[str, str]) -> None:
        require(len(entries) <= 99, "the lexicon holds at most 99 words")
        self.entries = dict(sorted(entries.items(), key=lambda entry: capitals(entry[0])))

    def number(self, word: str) -> int:
        require(word in self.entries, f"{word!r} is not in the lexicon")
        return list(self.entries).index(word) + 1

    def fields(self) -> list[str | int]:
        fields: list[str | int] = [len(self.entries)]
        for word, explanation in self.entries.items():
            fields += [fitting(word, 22), fitting(explanation, 150)]
        return fields


def grid_fields(drawing: str, games: int) -> list[int]:
    """The grid's size and cells; the games fill the capitals in reading order."""
    rows = drawing.split()
    require(len({len(row) for row in rows}) == 1, "the rows of the grid differ in length")
    require(len(rows[0]) <= MAX_COLUMNS and len(rows) <= MAX_ROWS, "the grid is too large")
    fields, placed = [len(rows[0]), len(rows)], 0
    for cell in "".join(rows):
        require(cell.upper() in COLOURS, f"{cell!r} is not a colour of the grid")
        placed += cell.isupper()
        fields += [placed if cell.isupper() else 0, COLOURS.index(cell.upper())]
    require(placed == games, f"the grid has {placed} capitals for {games} games")
    return fields


def revision_fields(clues: dict[str, str], lexicon: Lexicon) -> list[str]:
    require(1 <= len(clues) <= 14, "the screen holds 1 to 14 words")
    definitions = [fitting(clue, 90) for clue in clues.values()]
    numbers = [str(lexicon.number(word)) for word in clues]
    return [*Block("", definitions, list(clues), numbers).fields(), "000"]


def question_field(game: dict, scene: Scene) -> str:
    """The picture question's kind and, if there is one, its number, zone and text."""
    if "ask" not in game:
        return "0"
    require(len(game["ask"]) == 1, "a game ends on one question")
    [(name, question)] = game["ask"].items()
    thing = scene.items[name]
    zone = "".join(f"{bound:03}" for bound in thing.zone)
    return f"1{thing.number:02}{zone}{fitting(question, 80)}"


def theme_fields(name: str, theme: dict, scene: Scene) -> list[str | int]:
    games, lexicon = theme["game"], Lexicon(theme["lexicon"])
    with item("revision"):
        blocks = revision_fields(theme["revision"], lexicon)
    kinds = []
    for number, game in enumerate(games, 1):
        with item(f"game {number}"):
            kinds.append(KINDS[game["kind"]].number)
            entry = lexicon.number(game["word"])
            blocks += [*game_block(game).fields(), f"{entry:02}{question_field(game, scene)}"]
    presentation = fitting(" ".join(theme["presentation"].split()), 260)
    return [
        *(name, *grid_fields(theme["grid"], len(games))),
        *(fitting(theme["title"], 26), "-", 0, 0, f"{name}.bmp", 0, 0, 0),
        *(1, presentation, len(games), *kinds),
        *(f"{name}data", *blocks),
        *(f"{name}lexique", *lexicon.fields()),
    ]


def write_fields(path: Path, fields: list[str | int]) -> None:
    write_lines(path, (field(value) if isinstance(value, str) else value for value in fields))


def build_theme(name: str, folder: Path, out: Path) -> str:
    """Writes a theme and its picture, and returns its title."""
    drawing, source = folder / f"{name}.svg", folder / f"{name}.toml"
    with item(drawing):
        scene = Scene(drawing.read_text("utf-8"))
        pictures.write_bitmap(out / f"{name}.bmp", scene.numbered())
    with item(source):
        theme = load(source)
        write_fields(out / f"{name}.zvu", theme_fields(name, theme, scene))
        return theme["title"]


def build(source: Path, out: Path) -> None:
    with item(source / "catalogue.toml"):
        names = load(source / "catalogue.toml")["themes"]
        for name in names:
            free = name not in ("catalog", "records", "systeme", "zivu") and names.count(name) == 1
            require(free and re.fullmatch("[a-z]+", name), f"{name!r} cannot name a theme")
    catalogue: list[str | int] = [len(names)]
    for name in names:
        catalogue += [name, build_theme(name, source / "themes", out)]
    write_fields(out / "catalog.zvu", catalogue)
    write_fields(out / "records.zvu", [0, ""] * len(names))
    with item(source / "games.svg"):
        sheet = icon_sheet((source / "games.svg").read_text("utf-8"))
        pictures.write_bitmap(out / "icones.zvm", sheet)
