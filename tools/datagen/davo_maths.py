"""The arithmetic of a davo problem: its drawn values, its calculations and its solutions."""

import itertools
import math
import random
import re
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from fractions import Fraction

from .sources import item, require

FIXED = 20  # in place of a count of digits: the value is not drawn
SUMS = {2: 1, 3: 5, 4: 6, 5: 7, 6: 8}  # number of terms: kind
BINARY = {"-": 2, "x": 3, "/": 4}
BY_CONSTANT = {
    "x 3,14": 9, "x 2": 10, "x 4": 11, "/ 3,14": 12, "/ 2": 13, "/ 4": 14,
    "x 100": 15, "/ 100": 16, "x 1000": 17, "/ 1000": 18,
}  # fmt: skip
TO_SMALLER_UNIT = {10: 20, 100: 21, 1000: 22, 10_000: 23, 60: 24, 1_000_000: 25}
TO_LARGER_UNIT = {10: 26, 100: 27, 1000: 28, 10_000: 29, 60: 30, 1_000_000: 31}
OPERATIONS = {"-": Fraction.__sub__, "x": Fraction.__mul__, "/": Fraction.__truediv__}
SHOWN_DIGITS = 7
DRAWS_CHECKED = 1500


def number(text: str) -> Fraction:
    return Fraction(text.replace(",", "."))


@dataclass
class Value:
    choices: list[Fraction]
    fields: list[int | float]
    slot: str


def value(bounds: str) -> Value:
    """Reads `12`, `12..48` or `1,20..1,95 by 0,05`."""
    match = re.fullmatch(r"([\d,]+)(?:\.\.([\d,]+)(?: by ([\d,]+))?)?", bounds)
    require(match, f"{bounds!r} is neither a number nor a range")
    first, last = match[1], match[2] or match[1]
    # The program writes 2,5 over the slot and leaves the rest, so zeros make it read 2,50.
    zeros = re.sub(r"\d", "0", first)
    require(zeros == re.sub(r"\d", "0", last), "both bounds need the same number of digits")
    whole, _, decimals = zeros.partition(",")
    scale = 10 ** len(decimals)
    low, high = number(first), number(last)
    step = number(match[3]) if match[3] else Fraction(1, scale)
    require(low >= 1, "a value below 1 would be shown without its zero")
    if not match[2]:
        return Value([low], [FIXED, float(low), 1, float(low), float(low)], f"@{zeros}")
    require(low < high and 0 < step * scale < 2**15, "the range or its step is impossible")
    require(step * scale % 1 == low % step == high % step == 0, "bounds are multiples of the step")
    choices = [low + i * step for i in range((high - low) // step + 1)]
    fields = [len(whole), len(decimals), int(step * scale), float(low), float(high)]
    return Value(choices, fields, f"@{zeros}")


@dataclass
class Calculation:
    kind: int
    operands: list[str]
    compute: Callable[..., Fraction]
    table: int | None = None


def conversion(operand: str, start: str, end: str, tables: list[dict]) -> Calculation:
    for index, table in enumerate(tables, 1):
        units = table["units"]
        if start in units and end in units:
            factor = Fraction(table["ratio"]) ** (units.index(end) - units.index(start))
            kind = TO_SMALLER_UNIT.get(factor) or TO_LARGER_UNIT.get(1 / factor)
            require(kind, f"the program cannot go from {start} to {end} in one step")
            return Calculation(kind, [operand], lambda a: a * factor, index)
    raise ValueError(f"no table holds both {start} and {end}")


def calculation(formula: str, unit: str, tables: list[dict]) -> Calculation:
    """Reads `a + b + c`, `a - b`, `a x 4` or the conversion `a from km`."""
    words = formula.split()
    operands, signs = words[::2], words[1::2]
    require(len(operands) == len(signs) + 1 > 1, f"{formula!r} is not a calculation")
    if set(signs) == {"+"}:
        return Calculation(SUMS[len(operands)], operands, lambda *terms: sum(terms))
    require(len(signs) == 1, f"{formula!r} needs more than one step")
    left, sign, right = words
    if sign == "from":
        return conversion(left, right, unit, tables)
    operation = OPERATIONS[sign]
    if right[0].isdigit():
        constant = number(right)
        return Calculation(BY_CONSTANT[f"{sign} {right}"], [left], lambda a: operation(a, constant))
    return Calculation(BINARY[sign], operands, operation)


@dataclass
class Step:
    text: str
    unit: str
    decimals: int
    ways: list[Calculation]


Solution = dict[str, Calculation]  # by step name, in the order of the work


def _plans(steps: dict[str, Step], wanted: set[str]) -> Iterator[Solution]:
    """Every choice of one calculation for each wanted step and for the steps it rests on."""
    if not wanted:
        yield {}
        return
    name = max(wanted, key=list(steps).index)
    for way in steps[name].ways:
        for plan in _plans(steps, (wanted - {name}) | (steps.keys() & way.operands)):
            yield plan | {name: way}


def _orders(left: Solution) -> Iterator[Solution]:
    """Every order in which no step comes before one that it rests on."""
    if not left:
        yield {}
    for name, way in left.items():
        if left.keys().isdisjoint(way.operands):
            for rest in _orders({other: left[other] for other in left if other != name}):
                yield {name: way} | rest


def solutions(steps: dict[str, Step]) -> list[Solution]:
    """All the ways to the last step, the longest first: it sets the width of the file's table."""
    found: dict[tuple[str, ...], Solution] = {}
    for plan in _plans(steps, {list(steps)[-1]}):
        for order in _orders(plan):
            found.setdefault(tuple(order), order)
    return sorted(found.values(), key=len, reverse=True)


def _draws(values: dict[str, Value]) -> Iterator[tuple[Fraction, ...]]:
    """Every draw or, when they are too many, all the extreme ones and a fixed sample."""
    choices = [value.choices for value in values.values()]
    if math.prod(map(len, choices)) <= DRAWS_CHECKED:
        yield from itertools.product(*choices)
        return
    yield from itertools.product(*({each[0], each[-1]} for each in choices))
    chance = random.Random(0)
    for _ in range(DRAWS_CHECKED):
        yield tuple(map(chance.choice, choices))


def _result(step: Step, known: dict[str, Fraction]) -> Fraction:
    result, *others = (way.compute(*(known[name] for name in way.operands)) for way in step.ways)
    require(all(other == result for other in others), "its calculations disagree")
    # The unit of a count is written in the plural.
    require(result > (0 if step.decimals else 1), "the result is too small")
    require(result * 10**step.decimals % 1 == 0, "the result does not come out")
    digits = sum(map(str.isdigit, f"{float(result):f}".rstrip("0")))
    require(digits <= SHOWN_DIGITS, "the result has too many digits to be shown")
    return result


def check_draws(values: dict[str, Value], steps: dict[str, Step]) -> None:
    """Stops at a draw that would make the story absurd."""
    for draw in _draws(values):
        known = dict(zip(values, draw))
        with item("with " + ", ".join(f"{name} = {float(n):g}" for name, n in known.items())):
            for name, step in steps.items():
                with item(name):
                    known[name] = result = _result(step, known)
            require(result >= 1, "an answer below 1 would be shown without its zero")
