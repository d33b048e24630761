"""silda's exercise list and exercise files; data/silda/README.md describes both formats."""

import re
import textwrap
import zlib
from collections import Counter
from pathlib import Path

from .sources import field, item, load, require, write_lines

LIST_FILE = "nomsexer.sdz"
SETTINGS_FILE = "systeme.sdz"
SOURCE_NAME = re.compile(r"\d\d-([a-z]{1,8})")
SENTENCE = re.compile(r"([^\[\]]*)\[([^\[\]]*)\]([^\[\]]*)")
GAP = "..."

ANSWERS = range(2, 7)
SENTENCES = range(30, 51)
TITLE_LENGTH = range(1, 23)  # A third of the screen, less the status prefix.
COLUMNS = 78  # The screen's 80, less the blank at each end of a line.
LINES = 3
NARROWEST_GAP = 4
UNEVENNESS = 2  # Beyond this, always picking the commonest answer begins to pay.


def require_within(count: int, bounds: range, what: str) -> None:
    require(count in bounds, f"{count} {what}, instead of {bounds[0]} to {bounds[-1]}")


def check_layout(text: str, answers: list[str]) -> None:
    widened = text.replace(GAP, "_" * max(NARROWEST_GAP, *map(len, answers)))
    lines = textwrap.wrap(widened, COLUMNS, break_on_hyphens=False)
    require(len(lines) <= LINES, f"takes more than {LINES} lines")
    for line in lines:
        require(line[0] not in "?!:;»" and line[-1] != "«", "is cut away from its punctuation")


def sentence_line(sentence: str, answers: list[str]) -> str:
    """Turns "[On] joue." into "1 ... joue.", the digit being the rank of the right answer."""
    parts = SENTENCE.fullmatch(sentence)
    require(parts, "needs exactly one answer in square brackets")
    before, answer, after = parts.groups()
    if not before:
        answer = answer[:1].lower() + answer[1:]
    require(answer in answers, f"{answer!r} is not one of the answers")
    text = before + GAP + after
    require(re.findall(r"\.{3,}", text) == [GAP], "has dots that would pass for the gap's")
    check_layout(text, answers)
    return f"{answers.index(answer) + 1} {text}"


def sentence_lines(sentences: list[str], answers: list[str]) -> list[str]:
    require_within(len(sentences), SENTENCES, "sentences")
    lines: list[str] = []
    for sentence in sentences:
        with item(sentence):
            line = sentence_line(sentence, answers)
            require(all(line[1:] != other[1:] for other in lines), "is there twice")
            lines.append(line)
    ranks = Counter(int(line[0]) for line in lines)
    uses = {answer: ranks[rank] for rank, answer in enumerate(answers, 1)}
    require(max(uses.values()) - min(uses.values()) <= UNEVENNESS, f"uneven answers: {uses}")
    # Sources are grouped by answer, and a printed worksheet follows the order of the file.
    return sorted(lines, key=lambda line: zlib.crc32(line.encode()))


def exercise_lines(exercise: dict) -> list[str | int]:
    answers, helps = list(exercise["answers"]), list(exercise["answers"].values())
    require_within(len(answers), ANSWERS, "answers")
    for answer, text in exercise["answers"].items():
        require_within(len(text), range(1, COLUMNS + 1), f"characters in the help of {answer!r}")
    sentences = [line for line in exercise["sentences"].splitlines() if line]
    lines = sentence_lines(sentences, answers)
    has_helps = 1
    return [len(lines), has_helps, len(answers), *answers, "", *helps, *lines]


def build(source: Path, out: Path) -> None:
    titles: dict[str, str] = {}
    for path in sorted(source.glob("exercices/*.toml")):
        with item(path):
            name = SOURCE_NAME.fullmatch(path.stem)
            require(name, "must be named with two digits, a hyphen and up to eight small letters")
            file = f"{name[1]}.sdz"
            require(file not in (LIST_FILE, SETTINGS_FILE, *titles), f"{file} is already taken")
            exercise = load(path)
            require_within(len(exercise["title"]), TITLE_LENGTH, "characters in the title")
            titles[file] = field(exercise["title"])
            write_lines(out / file, exercise_lines(exercise))
    rows = (f"{file},{title}" for file, title in titles.items())
    write_lines(out / LIST_FILE, [len(titles), *rows])
