"""xepa: lays the texts out on the screen's lines and writes titres.xpq and textes.xpq."""

import random
import re
from collections.abc import Iterator
from dataclasses import dataclass
from pathlib import Path

from . import sources
from .sources import field, require

TEXT_COUNT = 40
MARGIN = 1  # The 80 cells of a row reach both edges of the screen.
WIDTH = 80 - 2 * MARGIN
INDENT = "  "
SHORTEST_LINE = 10  # The virus would leave nothing to recognise of a shorter one.
FIRST_ROW = 3
MOST_ELEMENTS = 65
FEWEST_CHOICES = 10
ENDING_CHOICE = 90
LONGEST = {"title": 30, "preface": 300, "proposal": 36, "help": 110, "ending": 60}

MARK = re.compile(r"\[([^][\n]+)\]")
# French punctuation is set off by blanks at which a line must not be broken.
WORD = re.compile(r"(?:[-«] )*\S+(?: [;:!?»]\S*)*")

Fields = list[str | int]


@dataclass(frozen=True)
class Spacing:
    flag: int
    rows_per_line: int
    most_lines: int


SPACINGS = {"single": Spacing(10, 1, 13), "double": Spacing(0, 2, 7)}


@dataclass(frozen=True)
class Piece:
    """An element of the text: `split` characters stay on its line when it runs over two."""

    text: str
    line: int
    column: int
    split: int = 0
    is_choice: bool = False


def limited(kind: str, text: str) -> str:
    require(0 < len(text) <= LONGEST[kind], f"a {kind} has 1 to {LONGEST[kind]} signs: {text!r}")
    return field(text)


def paragraphs(source: str) -> str:
    """The source with one paragraph to a line."""
    return "\n".join(" ".join(block.split()) for block in source.strip().split("\n\n"))


def wrap(text: str) -> list[str]:
    """The screen's lines; each keeps the blank that ends it, so that no offset is lost."""
    lines = []
    for paragraph in text.split("\n"):
        lines.append(INDENT)
        for word in WORD.findall(paragraph):
            if len(lines[-1] + word) > WIDTH:
                lines.append("")
            lines[-1] += f"{word} "
    return lines


def check_lines(lines: list[str], spacing: Spacing) -> None:
    texts = [line.strip() for line in lines]
    require(len(texts) <= spacing.most_lines, f"{len(texts)} lines, {spacing.most_lines} at most")
    for text in texts:
        require(SHORTEST_LINE <= len(text) <= WIDTH, f"the line {text!r} is too short or too long")
        require(texts.count(text) == 1, f"the line {text!r} comes twice")


def lay_out(parts: list[str], spacing: Spacing) -> list[list[Piece]]:
    """The pieces of each of the marked parts, which run on one after the other."""
    plain = MARK.sub(r"\1", " ".join(parts))
    require(not set("[]") & set(plain), "a bracket is not matched")
    lines = wrap(plain)
    check_lines(lines, spacing)
    cells = iter([
        (number, column, sign)
        for number, line in enumerate(lines)
        for column, sign in enumerate(line, 1)
        if column > len(INDENT) or not line.startswith(INDENT)
    ])

    def cut(run: str, is_choice: bool) -> Iterator[Piece]:
        by_line: dict[int, tuple[int, str]] = {}
        for _, (line, column, sign) in zip(run, cells):
            start, text = by_line.get(line, (column, ""))
            by_line[line] = (start, text + sign)
        for line, (column, text) in by_line.items():
            if is_choice:
                yield Piece(run, line, column, len(text) if len(by_line) > 1 else 0, True)
                return
            if text.strip():
                yield Piece(text.strip(), line, column + text.startswith(" "))

    runs = (enumerate(MARK.split(f"{part} ")) for part in parts)
    return [[piece for i, run in part for piece in cut(run, i % 2 == 1)] for part in runs]


def row(piece: Piece, spacing: Spacing) -> int:
    return FIRST_ROW + piece.line * spacing.rows_per_line


def element(piece: Piece, spacing: Spacing, wrong: dict, order: random.Random) -> Fields:
    # A split piece goes on in column 1, where the blank at its break makes the margin.
    place = [max(piece.split - MARGIN, 0), MARGIN + piece.column, row(piece, spacing)]
    if not piece.is_choice:
        return [1, field(piece.text), 1, *place]
    with sources.item(f"[{piece.text}]"):
        helps = wrong[piece.text]
        require(1 <= len(helps) <= 4, "a choice has 1 to 4 wrong proposals")
        require(piece.text not in helps, "the right proposal is among the wrong ones")
        proposals = sorted([piece.text, *helps], key=lambda _: order.random())
        return [
            len(proposals),
            *(limited("proposal", proposal) for proposal in proposals),
            proposals.index(piece.text) + 1,
            *place,
            *(limited("help", helps[p]) if p in helps else '""' for p in proposals),
        ]


def heading(title: str) -> list[Fields]:
    """The two title lines. Their labels ignore the column, so blanks centre them."""
    lines = (line.center(WIDTH + 2 * MARGIN) for line in (title, "-" * len(title)))
    return [[1, field(line.rstrip()), 1, 0, 1, n] for n, line in enumerate(lines, 1)]


def check_choices(common: list[Piece], endings: list[list[Piece]], wrong: dict) -> None:
    for ending in endings or [[]]:
        count = sum(piece.is_choice for piece in common + ending)
        require(count >= FEWEST_CHOICES, f"{count} choices, {FEWEST_CHOICES} at least")
    marked = sorted(piece.text for piece in sum(endings, common) if piece.is_choice)
    odd = {text for text in [*marked, *wrong] if marked.count(text) != 1}
    require(not odd, f"{sorted(odd)} must be marked exactly once")


def check_spacing(pieces: list[Piece], spacing: Spacing) -> None:
    """The program guesses the step of its labels from the rows of the first elements."""
    rows = [1, 2, *(row(piece, spacing) for piece in pieces)]
    guess = 1 if 4 in rows[:10] or 6 in rows[:20] else 2
    require(guess == spacing.rows_per_line, "too many choices on the first line")


def record(key: str, number: int, text: dict) -> Fields:
    spacing = SPACINGS[text["spacing"]]
    body, offers, wrong = paragraphs(text["text"]), text.get("ending", []), text["wrong"]
    require(len(offers) in (0, 2), "a text has two endings or none")
    layouts = [lay_out([body, paragraphs(offer["text"])], spacing) for offer in offers]
    common = (layouts[0] if offers else lay_out([body], spacing))[0]
    require(all(start == common for start, _ in layouts), "an ending moves the text before it")
    endings = [ending for _, ending in layouts]
    check_choices(common, endings, wrong)
    check_spacing(common, spacing)

    order = random.Random(key)
    elements = heading(text["title"]) + [element(p, spacing, wrong, order) for p in common]
    if offers:
        fork: Fields = [ENDING_CHOICE + len(offers), 0]
        elements.append(fork)
        for offer, pieces in zip(offers, endings):
            fork += [limited("ending", offer["offer"]), len(elements) + 1, len(pieces)]
            elements += [element(piece, spacing, wrong, order) for piece in pieces]
    require(len(elements) <= MOST_ELEMENTS, f"{len(elements)} elements, {MOST_ELEMENTS} at most")
    title = limited("title", text["title"])
    preface = limited("preface", paragraphs(text["preface"]))
    return sum(elements, [f"{key}.XPQ", title, number, preface, spacing.flag, 1, len(elements)])


def build(source: Path, out: Path) -> None:
    paths = sorted(source.glob("texts/*.toml"))
    require(len(paths) == TEXT_COUNT, f"{source}: {len(paths)} texts instead of {TEXT_COUNT}")
    titles: list[str] = []
    records: Fields = []
    for number, path in enumerate(paths, 1):
        key = f"TEXTE{number:02}"
        with sources.item(path):
            text = sources.load(path)
            records += record(key, number, text)
            title = text["title"] + (" *" if "ending" in text else "")
            titles.append(f"{field(title)},{key}")
    sources.write_lines(out / "titres.xpq", titles)
    sources.write_lines(out / "textes.xpq", records)
