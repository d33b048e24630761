"""Builds kela's catalogue, series of sentences and word bank. See data/kela/README.md."""

import re
from collections import Counter
from collections.abc import Iterator
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

from .sources import field, item, load, require, write_lines


class Kind(IntEnum):
    VRAC = 0
    HISTOIRE = 1
    QUESTIONS = 3


# The fewest sentences with which a pupil can rise a level in every exercise that a kind offers.
MIN_SENTENCES = {Kind.VRAC: 12, Kind.HISTOIRE: 8, Kind.QUESTIONS: 20}
MAX_SENTENCES = 50
MAX_TITLE = 30  # a third of the theme list, the story mark included
STORY_MARK = "  (txt)"
RESERVED_NAMES = {"systeme", "catalog", "nomsexer", "banqmots"}
MIN_BANK = 300

LINE = 60  # Décodage has the shortest lines
MAX_WORD = 14  # Mots effacés looks no further
MIXED_WORDS, MAX_MIXED_LENGTH = 7, 11  # Mots mélangés, level 9
CODED_LETTERS = {"aioue": 3, "srntlmbcdfgpvhjq": 8}  # Décodage, level 9
MAX_READING, MAX_QUESTION, MAX_ANSWER = 140, 65, 36  # Questions de sens

# Only what a pupil can type: no œ, no accented capital, and no mark that the exercises drop.
WORD = r"[A-Za-zàâçéèêëîïôùû]+(?:['-][A-Za-zàâçéèêëîïôùû]+)*"
PLAIN_SENTENCE = re.compile(rf"(?=[A-Z]){WORD}(?:,? {WORD})*\.")
MARKED_SENTENCE = re.compile(r"([^[]+)\[(.+)\](.*\.)((?: \+ \S+)*)")

Fields = Iterator[str | int]


@dataclass(frozen=True)
class Sentence:
    start: str
    variants: list[str]
    end: str
    intruders: list[str]

    def readings(self) -> list[str]:
        return [self.start + variant + self.end for variant in self.variants]

    def words(self) -> set[str]:
        return set(re.findall(WORD, " ".join(self.readings()).lower()))

    def fields(self) -> Fields:
        yield from (field(self.start), field(self.end), len(self.variants) - 1)
        yield from map(field, self.variants)
        yield len(self.intruders)
        yield from map(field, self.intruders)


def require_distinct(texts: list[str], what: str) -> None:
    repeated = [text for text, count in Counter(texts).items() if count > 1]
    require(not repeated, f"repeated {what}: {', '.join(repeated)}")


def check_loose_words(words: list[str]) -> None:
    require_distinct(words, "word")
    for word in words:
        usable = re.fullmatch(WORD, word) and word.islower() and len(word) <= MAX_WORD
        require(usable, f"{word!r} is not one word of at most {MAX_WORD} small letters")


def check_playable(text: str) -> None:
    """Stops unless every exercise can use the sentence in full, up to level 9."""
    require(PLAIN_SENTENCE.fullmatch(text), "use only plain words, commas and a final full stop")
    words = re.findall(WORD, text)
    require(9 <= len(words) <= 18, f"{len(words)} words, instead of 9 to 18")
    require(max(map(len, words)) <= MAX_WORD, f"a word is longer than {MAX_WORD} letters")
    second_line = text[text.rfind(" ", 0, LINE) + 1 :]
    require(len(second_line) <= LINE, f"does not fit two lines of {LINE}")
    mixable = [word for word in words if word[0].islower() and len(word) <= MAX_MIXED_LENGTH]
    require(len(mixable) >= MIXED_WORDS, f"fewer than {MIXED_WORDS} words can be mixed")
    for letters, needed in CODED_LETTERS.items():
        require(len(set(letters) & set(text)) >= needed, f"needs {needed} letters of {letters}")


def parse_sentence(marked: str) -> Sentence:
    with item(repr(marked)):
        match = MARKED_SENTENCE.fullmatch(marked)
        require(match, "expected: Start [variant|variant] end. + intruder + intruder")
        start, variants, end, intruders = match.groups()
        sentence = Sentence(start, variants.split("|"), end, intruders.split(" + ")[1:])
        require(2 <= len(sentence.variants) <= 6, "needs 2 to 6 variants")
        require_distinct(sentence.variants, "variant")
        for reading in sentence.readings():
            check_playable(reading)
        require(len(sentence.intruders) <= 2, "more than 2 intruders")
        check_loose_words(sentence.intruders)
        require(sentence.words().isdisjoint(sentence.intruders), "an intruder is in the sentence")
        return sentence


def sentence_fields(kind: Kind, marked: list[str]) -> Fields:
    sentences = [parse_sentence(text) for text in marked]
    require_distinct([text for sentence in sentences for text in sentence.readings()], "sentence")
    if kind is Kind.VRAC:
        # Phrases mélangées groups up to four sentences that differ in their first three signs.
        opening, count = Counter(text[:3] for text in marked).most_common(1)[0]
        require(4 * count <= len(marked), f"over a quarter of the sentences open with {opening!r}")
    for sentence in sentences:
        yield from sentence.fields()


def question_fields(sentences: dict[str, dict[str, str]]) -> Fields:
    for text, questions in sentences.items():
        with item(repr(text)):
            require(len(text) <= MAX_READING, f"longer than {MAX_READING} characters")
            require(1 <= len(questions) <= 3, "needs 1 to 3 questions")
            yield from (field(text), len(questions))
            for question, listed in questions.items():
                answers = listed.split(" | ")
                require(len(question) <= MAX_QUESTION, f"{question!r} is too long")
                require(len(answers) == 6 and all(answers), f"{question!r} needs 6 answers")
                require(max(map(len, answers)) <= MAX_ANSWER, f"{question!r}: answer too long")
                require_distinct(answers, "answer")
                yield from map(field, [question, *answers])


def write_series(path: Path, out: Path) -> list[str | int]:
    """Writes one series and returns its three lines of the catalogue."""
    with item(path):
        name = path.stem
        require(re.fullmatch("[a-z]{1,8}", name), "the name must be 1 to 8 small letters")
        require(name not in RESERVED_NAMES, "the name belongs to another file of kela")
        series = load(path)
        title, kind, sentences = series["titre"], Kind[series["type"].upper()], series["phrases"]
        listed_title = title + STORY_MARK if kind is Kind.HISTOIRE else title
        require(title and len(listed_title) <= MAX_TITLE, "the title does not fit the theme list")
        fewest = MIN_SENTENCES[kind]
        require(
            fewest <= len(sentences) <= MAX_SENTENCES,
            f"{len(sentences)} sentences, instead of {fewest} to {MAX_SENTENCES}",
        )
        if kind is Kind.QUESTIONS:
            fields = question_fields(sentences)
        else:
            fields = sentence_fields(kind, sentences)
        write_lines(out / f"{name}.klx", [kind.value, len(sentences), *fields])
        return [name, title, kind.value]


def write_bank(path: Path, out: Path) -> None:
    with item(path):
        words = load(path)["mots"].split()
        require(len(words) >= MIN_BANK, f"{len(words)} words, instead of at least {MIN_BANK}")
        check_loose_words(words)
        write_lines(out / "BANQMOTS.KLX", [len(words), *words])


def build(source: Path, out: Path) -> None:
    catalogue = source / "catalogue.toml"
    with item(catalogue):
        listed = load(catalogue)
        names, exercises = listed["series"], listed["exercices"]
        require_distinct(names, "series")
        unlisted = sorted({path.stem for path in source.glob("series/*.toml")} - set(names))
        require(not unlisted, f"not listed: {', '.join(unlisted)}")
        require(len(exercises) == 8, "needs the names of the 8 exercises")
        write_lines(out / "nomsexer.klx", [len(exercises), *map(field, exercises)])
    lines = [line for name in names for line in write_series(source / f"series/{name}.toml", out)]
    write_lines(out / "catalog.klx", [len(names), *lines])
    write_bank(source / "banque.toml", out)
