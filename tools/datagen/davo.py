"""Builds davo's problem files and conversion tables; data/davo/README.md gives both formats."""

import random
import re
import textwrap
from collections.abc import Iterable, Sequence
from pathlib import Path

from . import davo_maths as maths
from .davo_figures import ROWS, Figure
from .sources import field, item, load, require, write_lines

PROBLEMS_PER_MODULE, PROBLEMS_PER_FILE = 8, 4
MODULE_COUNT_LINE = 9
FIRST_SLOT = 20
MAX_VALUES, MAX_STEPS, MAX_COLUMNS = 10, 10, 10
# What the work screen has room for; a printed line holds 62 columns in the largest font. More
# lines or a longer entry would be set in a smaller font.
COLUMNS_BY_LINES = {3: 60, 4: 62, 5: 62}
MAX_ENTRIES, ENTRY_LENGTH = 10, 45
MAX_WORDS, EXPLANATION_LENGTH = 3, 85
ADVICE_COLUMNS, HEADER_LENGTH = 66, 4

DATA_CODES = {"needed": 4, "useless": 7, "complicated": 8, "absurd": 9}
TRAP_CODES = {"useless": 4, "absurd": 6, "too_long": 8, "not_asked": 10, "impossible": 11}
DATA_ANSWER, DATA_TO_FIND, DATA_WORDS = 5, 6, 11
STEP, STEP_IS_DATUM, STEP_WORDS = 1, 5, 13
FIGURE = 2
VALUE = re.compile(r"(?<=\s)\{(\w+) ([^}]+)\}")

Entry = tuple[str, int]


def record(*fields: str | float) -> str:
    return ",".join(field(f) if isinstance(f, str) else f"{f:.7g}" for f in fields)


def counted(records: Sequence[Iterable[str | float]]) -> list[str]:
    return [record(len(records)), *(record(*fields) for fields in records)]


def wrap(text: str, width: int) -> list[str]:
    """Keeps a number with its unit, a fraction whole and punctuation with its word.

    No line ends with « À », and none starts with a value, whose leading blank would indent it.
    """
    tied = re.sub(r" (?=[?!:;»/@=])|(?<=[\d«/=À]) ", "~", " ".join(text.split()))
    return [line.replace("~", " ") for line in textwrap.wrap(tied, width, break_on_hyphens=False)]


def awkwardness(lines: list[str]) -> int:
    """Counts the lines that stop in mid-phrase, and twice a last line of only a few words."""
    return sum(line[-1] not in ".,:?)" for line in lines) + 2 * (len(lines[-1]) < 25)


def statement_lines(text: str) -> list[tuple[str]]:
    """The lines that read best, in the largest font that holds the text."""
    for count, columns in COLUMNS_BY_LINES.items():
        layouts = (wrap(text, width) for width in range(45, columns + 1))
        if fitting := [lines for lines in layouts if len(lines) <= count]:
            lines = min(fitting, key=awkwardness)
            # A value brings its own leading blank, which takes the place of the "@".
            return [(line.replace(" @", "@"),) for line in lines]
    raise ValueError(f"too long for the screen: {text!r}")


def advice_lines(text: str) -> list[str]:
    """As few lines as can be, of even length, with each calculation whole."""
    tied = re.sub(r"(?<=\d) ([-+x:=]) (?=\d)", r"~\1~", " ".join(text.split()))
    return min((wrap(tied, width) for width in range(ADVICE_COLUMNS // 2, ADVICE_COLUMNS + 1)), key=len)


def coded(groups: dict[str, list[str]], codes: dict[str, int]) -> list[Entry]:
    return [(text, codes[group]) for group, texts in groups.items() for text in texts]


def shuffled(entries: list[Entry], seed: str) -> list[Entry]:
    texts = [text for text, _ in entries]
    require(len(set(texts)) == len(texts) <= MAX_ENTRIES, f"too many or repeated entries: {texts}")
    for text in texts:
        require(len(text) <= ENTRY_LENGTH, f"{text!r} is too long for the list")
    return random.Random(seed).sample(entries, len(entries))


class Problem:
    def __init__(self, name: str, source: dict, tables: list[dict], glossary: dict[str, str]):
        self.name, self.source, self.glossary = name, source, glossary
        require(not re.search(r"\b\d", source["summary"]), "the summary holds no number")
        self.values = self._read_values()
        self.steps = self._read_steps(tables)
        self.solutions = maths.solutions(self.steps)
        ways = [way for step in self.steps.values() for way in step.ways]
        used = {operand for way in ways for operand in way.operands}
        idle = [name for name in [*self.values, *self.steps][:-1] if name not in used]
        require(not idle, f"no calculation uses {idle}")
        self.tables = {way.table for way in ways if way.table}
        require(len(self.tables) <= 1, "a problem shows one conversion table only")
        require(len(self.values) <= MAX_VALUES, "too many values")
        require(len(self.solutions[0]) <= MAX_STEPS, "too many steps")
        maths.check_draws(self.values, self.steps)

    def _read_values(self) -> dict[str, maths.Value]:
        values = {}
        for name, bounds in VALUE.findall(self.source["statement"]):
            with item(name):
                require(name not in values, "this name is taken")
                values[name] = maths.value(bounds)
        require(not set("{}@") & set(VALUE.sub("", self.source["statement"])), "misspelt value")
        return values

    def _read_steps(self, tables: list[dict]) -> dict[str, maths.Step]:
        decimals = {unit: table["decimals"] for table in tables for unit in table["units"]}
        decimals |= {"€": 2, "€ le g": 3, "fois": 2, "": 2}
        steps = {}
        for name, (text, unit, *formulas) in self.source["steps"].items():
            with item(name):
                require(formulas and name not in self.values, "no calculation, or a taken name")
                ways = [maths.calculation(formula, unit, tables) for formula in formulas]
                steps[name] = maths.Step(text, unit, decimals.get(unit, 0), ways)
        return steps

    def _explanations(self, text: str, entries: list[Entry]) -> list[tuple[str, int, int]]:
        starred = re.findall(r"([\w-]+)\*", " ".join([text, *(entry for entry, _ in entries)]))
        singular = (word if word in self.glossary else word.removesuffix("s") for word in starred)
        lines = [f"{word} : {self.glossary[word]}" for word in dict.fromkeys(singular)]
        require(len(lines) <= MAX_WORDS, "too many starred words")
        require(all(len(line) <= EXPLANATION_LENGTH for line in lines), f"too long: {lines}")
        return [(line, 0, 0) for line in lines]

    def _stage(
        self, text: str, entries: list[Entry], figure: Figure, words_code: int
    ) -> tuple[list[Entry], list[str]]:
        """A stage's whole list, with the entries that enable its helps, and these helps."""
        words = self._explanations(text, entries)
        switches = [("figure", FIGURE)] * bool(figure.labels) + [("mots", words_code)] * bool(words)
        helps = [*counted(figure.elements), *counted(figure.labels), record(0), *counted(words)]
        return entries + switches + [("fin", 0)] * 2, helps

    def _data_stage(self) -> list[str]:
        summary, data = self.source["summary"], self.source["data"]
        *on_the_way, answer = self.steps.values()
        to_find = [(step.text, DATA_TO_FIND) for step in on_the_way if not step.ways[0].table]
        entries = [*coded(data, DATA_CODES), (answer.text, DATA_ANSWER), *to_find[:1]]
        figure = Figure(self.source.get("figure", ""))
        entries, helps = self._stage(summary, shuffled(entries, summary), figure, DATA_WORDS)
        return [
            *counted(statement_lines(summary)),
            record(len(entries), len(data["needed"]), len(self.values)),
            *(record(*entry) for entry in entries),
            *helps,
        ]

    def _step_figure(self) -> Figure:
        figure = Figure(self.source.get("figure", ""))
        advice = advice_lines(self.source.get("advice", ""))
        for index, line in enumerate(advice):
            figure.title(ROWS // 2 - len(advice) + 2 * index, line)
        return figure

    def _step_stage(self) -> list[str]:
        statement = VALUE.sub(lambda match: self.values[match[1]].slot, self.source["statement"])
        entries = [(step.text, STEP) for step in self.steps.values()]
        entries += coded(self.source["traps"], TRAP_CODES)
        if len(entries) < MAX_ENTRIES:
            entries.append((self.source["data"]["needed"][-1], STEP_IS_DATUM))
        entries = shuffled(entries, statement)
        numbers = {text: number for number, (text, _) in enumerate(entries, 1)}
        orders = [[numbers[self.steps[name].text] for name in each] for each in self.solutions]
        width = len(orders[0]) + 1
        entries, helps = self._stage(statement, entries, self._step_figure(), STEP_WORDS)
        return [
            *counted(statement_lines(statement)),
            *(record(*value.fields) for value in self.values.values()),
            *counted(entries),
            record(len(orders), *(len(order) + 1 for order in orders)),
            *(record(*order, *[0] * (width - len(order))) for order in orders),
            *helps,
        ]

    def _calculations(self, solution: maths.Solution) -> list[str]:
        places = {name: number for number, name in enumerate(self.values, 1)}
        places |= {name: slot for slot, name in enumerate(solution, FIRST_SLOT)}
        records = []
        for name, way in solution.items():
            operands = [places[operand] for operand in way.operands]
            unit = self.steps[name].unit
            records.append((unit, places[name], way.kind, len(operands), *operands))
        return counted(records)

    def section(self, following: str) -> list[str]:
        # Each step is chosen once and calculated once. A shorter solution is praised as clever.
        steps = len(self.solutions[0])
        perfect = len(self.source["data"]["needed"]) + 2 * steps
        near, lost = perfect + 4 + steps, perfect + 8 + 2 * steps
        return [
            f"{self.name}DEB",
            *self._data_stage(),
            *self._step_stage(),
            *(line for solution in self.solutions for line in self._calculations(solution)),
            record(min(self.tables, default=1), 0, 0),
            record(following, perfect, self.name, near, self.name, lost),
        ]


def problem_names(settings: Path) -> list[str]:
    count, *rest = settings.read_text("utf-8").splitlines()[MODULE_COUNT_LINE:]
    ranks = range(1, PROBLEMS_PER_MODULE + 1)
    return [f"{code}{rank}" for code in rest[: int(count)] for rank in ranks]


def table_line(table: dict) -> str:
    headers = table.get("headers", table["units"])
    fits = len(headers) <= MAX_COLUMNS and max(map(len, headers)) <= HEADER_LENGTH
    require(fits, f"{table['name']} does not fit the screen")
    return record(len(headers), table["name"], *headers)


def build(source: Path, out: Path) -> None:
    with item(path := source / "tables.toml"):
        tables = load(path)["table"]
        write_lines(out / "tabconv.dvq", map(table_line, tables))
    with item(path := source / "glossary.toml"):
        glossary = load(path)
    with item(path := source / "plain" / "systeme.dvq"):
        names = problem_names(path)
    files: dict[int, list[str]] = {}
    for index, (name, following) in enumerate(zip(names, [*names[1:], "aucun"])):
        with item(path := source / "problems" / f"{name}.toml"):
            section = Problem(name, load(path), tables, glossary).section(following)
        files.setdefault(index // PROBLEMS_PER_FILE, []).extend(section)
    for number, lines in files.items():
        write_lines(out / f"ENONCE{number}.DVQ", lines)
