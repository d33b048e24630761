"""fyno's catalogue, story files and pictures; data/fyno/README.md describes the formats."""

import random
import re
import textwrap
import unicodedata
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from . import pictures
from .sources import checked, field, item, load, require, write_lines

LEVELS = (1, 2)
STORIES_PER_LEVEL = 25

# What the screens have room for.
TITLE_LENGTH = 18
COLUMNS = 60
INTRO_LINES = 3
STORY_LINES = 7
GAPS_PER_LINE = 10
HINT_COLUMNS, HINT_LINES = 32, 3
INDEX_WORDS = 100
PICTURE_SIZE = (417, 225)

# The more a type of hint gives away, the more it costs. The whole word costs 10.
PRICES = {
    "Me": 1, "Na": 1, "Ac": 2, "Co": 2, "Pa": 2, "Sv": 2, "Je": 3,
    "Le": 3, "Sa": 3, "Vo": 3, "Cd": 4, "Lm": 4, "De": 5, "Sp": 5,
}  # fmt: skip

LETTERS = "([a-zA-Zàâçéèêëîïôùû]+)"
TRICKY = rf"(?:\({LETTERS}\))?"
GAP = re.compile(rf"\[{TRICKY}{LETTERS}{TRICKY}(?:\|{LETTERS})?\]")
# In the laid-out text this stands for each letter of a missing word.
HIDDEN = "*"
NO_BREAK = "\N{NO-BREAK SPACE}"


@dataclass(frozen=True)
class Gap:
    """A missing word."""

    word: str
    stem: str
    ending: str
    hints: dict[str, str]
    # The word up to the end of its stem.
    opening: str


def unaccented(text: str) -> str:
    letters = unicodedata.normalize("NFD", text.lower().replace("œ", "oe"))
    return letters.encode("ascii", "ignore").decode()


def some_letters(word: str, recipe: str) -> str:
    keeps = {
        "start": lambda at: at < len(word) // 2,
        "end": lambda at: at >= (len(word) + 1) // 2,
        "consonants": lambda at: unaccented(word[at]) not in "aeiouy",
    }[recipe]
    return " ".join(letter if keeps(at) else "_" for at, letter in enumerate(word))


def mixed_letters(word: str, recipe: str) -> str:
    kept = {"all": 0, "after first": 1}[recipe]
    require(len(set(word[kept:])) > 2, "too few letters to mix")
    draws = random.Random(word)
    mixed = word
    while mixed == word:
        mixed = word[:kept] + "".join(sorted(word[kept:], key=lambda _: draws.random()))
    rule = "Seule la première est à sa place" if kept else "Remets les lettres en ordre"
    return f"{rule} : {NO_BREAK.join(mixed)}"


def coded_letters(word: str, recipe: str) -> str:
    if recipe == "backwards":
        return f"Lis de droite à gauche : {word[::-1]}"
    require(re.fullmatch("[a-y]+", word), "this code is for the small letters a to y")
    ranks = "-".join(str(ord(letter) - ord("a") + 1) for letter in word)
    shifted = "".join(chr(ord(letter) + 1) for letter in word)
    return {
        "ranks": f"Code a=1, b=2, c=3... : {ranks}",
        "shifted": f"Recule chaque lettre d'un rang dans l'alphabet : {shifted}",
    }[recipe]


COMPUTED_HINTS = {"Le": some_letters, "Lm": mixed_letters, "Cd": coded_letters}


def wrap(text: str, columns: int) -> list[str]:
    """Breaks at blanks, but never between a word and its French punctuation."""
    tied = re.sub(r" (?=[!?:;»])|(?<=«) ", NO_BREAK, text)
    lines = textwrap.wrap(tied, columns, break_on_hyphens=False)
    return [line.replace(NO_BREAK, " ") for line in lines]


def words_of(text: str) -> list[str]:
    """The words of a text, without elided ones such as l' and qu'."""
    return re.findall(r"\b[^\W\d]{2,}\b(?!')", text)


def hint_text(word: str, code: str, written: str) -> str:
    require(code in PRICES, f"{code} is not a type of hint")
    if code in COMPUTED_HINTS:
        written = COMPUTED_HINTS[code](word, written)
    else:
        require(word.lower() not in words_of(written.lower()), f"{code} gives the word away")
    require(len(wrap(written, HINT_COLUMNS)) <= HINT_LINES, f"{code} is too long")
    return written.replace(NO_BREAK, " ")


def read_gap(mark: re.Match[str], hints: dict[str, dict[str, str]]) -> Gap:
    head, stem, tail, ending = mark.groups("")
    word = head + stem + tail + ending
    with item(word):
        require(2 <= len(hints[word]) <= 5, "a word has 2 to 5 hints")
        texts = {code: hint_text(word, code, text) for code, text in hints[word].items()}
    opening = head + stem
    # A forgotten capital is only diagnosed in a word that still contains the stem.
    stem = stem[1:] if stem[0].isupper() else stem
    by_price = dict(sorted(texts.items(), key=lambda hint: PRICES[hint[0]]))
    return Gap(word, stem, ending, by_price, opening)


def check_stems(gaps: list[Gap], decoys: list[str]) -> None:
    """A word typed with the stem in it is judged the right word, misspelt or wrongly ended.

    That suits a decoy that begins as the word does up to the end of its stem: another form of
    it, or a homophone. Any other decoy that contains the stem is a different word.
    """
    for gap in gaps:
        with item(gap.word):
            for decoy in decoys:
                clash = gap.stem in decoy and not decoy.startswith(gap.opening)
                mistake = f"the decoy {decoy!r} contains the stem {gap.stem!r}: it would pass for it"
                require(not clash, mistake)


def line_fields(text: str, gaps: list[Gap]) -> list[str | int]:
    """The lines, each with the column and the length of its missing words."""
    words = iter(gap.word for gap in gaps)
    lines = wrap(GAP.sub(lambda _: HIDDEN * len(next(words)), text), COLUMNS)
    require(len(lines) <= STORY_LINES, f"no room for {' '.join(lines[STORY_LINES:])!r}")
    slot = re.compile(f"{re.escape(HIDDEN)}+")
    words = iter(gap.word for gap in gaps)
    fields: list[str | int] = [len(lines)]
    for line in lines:
        require(not re.search(r"[\[\]|]", line), f"a mark is malformed in {line!r}")
        slots = list(slot.finditer(line))
        require(len(slots) <= GAPS_PER_LINE, f"too many missing words in {line!r}")
        fields += [slot.sub(lambda _: next(words), line), len(slots)]
        for found in slots:
            fields += [found.start() + 1, len(found[0])]
    return fields


def index_words(text: str, gaps: list[Gap], decoys: list[str]) -> list[str]:
    """Every word of the story among the decoys, in alphabetical order."""
    shown = words_of(GAP.sub("", text))
    missing = [gap.word for gap in gaps]
    require(len(decoys) >= len(gaps), "a story has at least one decoy for each missing word")
    require(not set(decoys) & set(missing), "a missing word is among the decoys")
    index = {word for word in shown if word.islower() or word.lower() not in shown}
    index |= {*missing, *decoys}
    require(len(index) <= INDEX_WORDS, "the index is too long")
    return sorted(index, key=lambda word: (unaccented(word), word))


def story_fields(story: dict) -> list[str | int]:
    """What follows the story's key in its file."""
    intro, text = (" ".join(story[name].split()) for name in ("intro", "text"))
    require(len(wrap(f"  {intro}", COLUMNS)) <= INTRO_LINES, "the introduction is too long")
    require(HIDDEN not in text, f"a story cannot hold {HIDDEN}")
    gaps = [read_gap(mark, story["hints"]) for mark in GAP.finditer(text)]
    require(6 <= len(gaps) <= 15, "a story has 6 to 15 missing words")
    unused = story["hints"].keys() - {gap.word for gap in gaps}
    require(not unused, f"hints for words that are not missing: {sorted(unused)}")

    fields = [intro, story["title"], 0, 0, 0, *line_fields(text, gaps)]
    for gap in gaps:
        fields += [gap.word, gap.stem, len(gap.ending), gap.ending, len(gap.hints)]
        for code, hint in gap.hints.items():
            fields += [code, hint, PRICES[code]]
    # Buying the dearest hint of every word leaves nothing to gain.
    value = sum(max(PRICES[code] for code in gap.hints) for gap in gaps)
    decoys = story["decoys"].split()
    check_stems(gaps, decoys)
    index = index_words(text, gaps, decoys)
    return [*fields, value, len(index), *index]


def written(fields: list[str | int]) -> list[str | int]:
    return [each if isinstance(each, int) else field(each) or '""' for each in fields]


def read_library(folder: Path) -> str:
    """The definitions of all the drawings that scenes may use."""
    definitions = ""
    for path in sorted(folder.glob("*.svg")):
        with item(path):
            found = re.search("<defs>.*</defs>", path.read_text("utf-8"), re.DOTALL)
            require(found, "a library file keeps its drawings in <defs>")
            definitions += found[0]
    return definitions


def draw(scene: Path, library: str, bitmap: Path) -> None:
    with item(scene):
        svg = scene.read_text("utf-8").replace("</svg>", f"{library}</svg>")
        size = 'width="{}" height="{}"'.format(*PICTURE_SIZE)
        require(size in svg.partition(">")[0], f"a scene has {size}")
        # The renderer would silently leave these out.
        unknown = set(re.findall('href="#(.*?)"', svg)) - set(re.findall(' id="(.*?)"', svg))
        require(not unknown, f"not in the library: {sorted(unknown)}")
        pictures.write_bitmap(bitmap, svg)


def build(source: Path, out: Path) -> None:
    catalogue: list[str | int] = []
    scenes: dict[Path, Path] = {}
    for level in LEVELS:
        paths = sorted(source.glob(f"level{level}/*.toml"))
        require(len(paths) == STORIES_PER_LEVEL, f"level{level} has {len(paths)} stories")
        story_file = f"niveau{level}.fnz"
        stories: list[str | int] = []
        for number, path in enumerate(paths, (level - 1) * STORIES_PER_LEVEL + 1):
            key, bitmap = f"HISTOIRE{number:02}", f"fyno{number:02}.bmp"
            with item(path):
                story = load(path)
                title = checked(story["title"])
                require(len(title) <= TITLE_LENGTH, "the title is too long")
                stories += written([key, *story_fields(story)])
                catalogue += written([title, story_file, key, bitmap, 0, 0, *PICTURE_SIZE])
            scenes[path.with_suffix(".svg")] = out / bitmap
        write_lines(out / story_file, stories)
    write_lines(out / "titres.fnz", catalogue)

    library = read_library(source / "library")
    with ProcessPoolExecutor() as pool:
        for job in [pool.submit(draw, scene, library, to) for scene, to in scenes.items()]:
            job.result()
