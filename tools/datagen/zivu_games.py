"""zivu's kinds of game: what each keeps in its data block, and what fits its screen."""

import random
import re
import unicodedata
from collections.abc import Callable, Sequence
from typing import NamedTuple

from .sources import require


class Block(NamedTuple):
    """A game's definition and its three lists."""

    definition: str = ""
    a: Sequence[str] = ()
    b: Sequence[str] = ()
    c: Sequence[str] = ()

    def fields(self) -> list[str]:
        return [self.definition, *map(_list_field, (self.a, self.b, self.c))]


def _list_field(items: Sequence[str]) -> str:
    require("/" not in "".join(items), f"an item cannot hold a slash, in {items}")
    return f"{len(items):02}" + "".join(f"{text}/" for text in items)


def fitting(text: str, limit: int) -> str:
    require(0 < len(text) <= limit, f"{text!r} has {len(text)} characters, not 1 to {limit}")
    return text


def capitals(text: str) -> str:
    """The text as the games spell it: in capitals, without accents."""
    decomposed = unicodedata.normalize("NFD", text.upper().replace("Œ", "OE"))
    return "".join(sign for sign in decomposed if not unicodedata.combining(sign))


def _shuffled(items: Sequence[str]) -> list[str]:
    """The items in an order that looks random and is the same at every build."""
    require(len(set(items)) == len(items), f"an item is there twice, in {items}")
    return random.Random("".join(items)).sample(items, len(items))


def hidden_word(game: dict) -> Block:
    word, clue = capitals(game["word"]), fitting(game["clue"], 64)
    require(re.fullmatch("[A-Z]+", word), f"{word!r} cannot be typed with the letters A to Z")
    require(word not in capitals(clue), f"the clue gives {word!r} away")
    return Block(clue, b=[fitting(word, KINDS[game["kind"]].letters)])


def _letter_riddles(game: dict, position: int) -> tuple[list[str], list[str]]:
    """The words whose first (0) or last (-1) letters spell the game's word, and their clues."""
    words = [capitals(word) for word in game["letters"]]
    spelled = "".join(word[position] for word in words)
    require(spelled == capitals(game["word"]), f"the letters spell {spelled!r}")
    return words, [fitting(clue, 52) for clue in game["letters"].values()]


def vertical_by_starts(game: dict) -> Block:
    words, clues = _letter_riddles(game, 0)
    return hidden_word(game)._replace(a=clues, c=words)


def vertical_by_ends(game: dict) -> Block:
    words, clues = _letter_riddles(game, -1)
    return hidden_word(game)._replace(a=clues, c=words)


def letter_grid(game: dict) -> Block:
    require(1 <= game["rows"] <= 6, "the grid has 1 to 6 rows")
    _, clues = _letter_riddles(game, 0)
    helps = [f"Devine ce mot et prends sa première lettre : {clue}" for clue in clues]
    return hidden_word(game)._replace(a=["-"] * game["rows"], c=helps)


def _calculations(result: int) -> list[list[str]]:
    """For each operation, the easy calculations that give the result."""
    tables = range(2, 10)
    operations = [
        [f"{result - n} + {n}" for n in tables if result - n >= 2],
        [f"{result + n} - {n}" for n in tables],
        [f"{n} x {result // n}" for n in tables if result % n == 0 and result // n in tables],
        [f"{result * n} : {n}" for n in range(2, 6) if result in tables],
    ]
    return [calculations for calculations in operations if calculations]


def mental_arithmetic(game: dict) -> Block:
    block = hidden_word(game)
    draw = random.Random(game["word"])
    ranks = [ord(letter) - ord("A") + 1 for letter in block.b[0]]
    calculations = [draw.choice(draw.choice(_calculations(rank))) for rank in ranks]
    return block._replace(a=calculations, c=[str(rank) for rank in ranks])


def one_more(game: dict) -> Block:
    words = [fitting(word, 22) for word in game["list"]]
    require(2 <= len(words) <= 10, "the list holds 2 to 10 words")
    require(len({*words, game["word"]}) == len(words) + 1, "a word is there twice")
    return Block(a=words, b=[game["word"]], c=[fitting(game["help"], 110)])


def _choices(game: dict, right: list[str]) -> Block:
    """The question, its shuffled answers and the help of each wrong one."""
    wrong = {answer: fitting(help_, 110) for answer, help_ in game["wrong"].items()}
    answers = _shuffled([fitting(answer, 36) for answer in (*right, *wrong)])
    require(right and wrong and len(answers) <= 8, "give up to 8 answers, right and wrong")
    helps = [wrong.get(answer, "") for answer in answers]
    return Block(fitting(game["question"], 110), a=answers, c=helps)


def one_answer(game: dict) -> Block:
    block = _choices(game, [game["right"]])
    return block._replace(b=[str(block.a.index(game["right"]) + 1)])


def several_answers(game: dict) -> Block:
    block = _choices(game, game["right"])
    marks = ["1" if answer in game["right"] else "0" for answer in block.a]
    return block._replace(a=[*block.a, "-"], b=[*marks, str(len(game["right"]))])


def secret_message(game: dict) -> Block:
    message = fitting(capitals(game["message"]), 60)
    require(re.fullmatch("[A-Z][A-Z ,.']*", message), f"{message!r} cannot be coded")
    return Block(a=[message])


def mixed_syllables(game: dict) -> Block:
    syllables = sorted({part for word in game["words"] for part in word.split("-")})
    words = [fitting(word.replace("-", ""), 14) for word in game["words"]]
    require(len(words) <= 4 and len(syllables) <= 12, "at most 4 words and 12 syllables fit")
    require(game["word"] in words, f"{game['word']!r} is not among the words")
    clues = [fitting(clue, 44) for clue in game["words"].values()]
    return Block(a=_shuffled(syllables), b=words, c=clues)


class Kind(NamedTuple):
    number: int
    block: Callable[[dict], Block]
    letters: int = 0  # The longest word that the board holds, where one is spelled.


KINDS = {
    "un-de-plus": Kind(1, one_more),
    "qcm": Kind(2, one_answer),
    "qcm-multiple": Kind(3, several_answers),
    "pendu": Kind(5, hidden_word, 11),
    "meli-melo": Kind(7, hidden_word, 11),
    "vertical-debut": Kind(8, vertical_by_starts, 9),
    "vertical-fin": Kind(9, vertical_by_ends, 9),
    "calcul": Kind(10, mental_arithmetic, 10),
    "grattage": Kind(11, hidden_word, 10),
    "tirettes": Kind(12, hidden_word, 11),
    "secret": Kind(13, secret_message),
    "grille": Kind(14, letter_grid, 13),
    "clignotant": Kind(15, hidden_word, 19),
    "segments": Kind(16, hidden_word, 8),
    "syllabes": Kind(17, mixed_syllables),
    "revers": Kind(18, hidden_word, 13),
    "zigzags": Kind(19, hidden_word, 11),
    "attrape": Kind(20, hidden_word, 12),
    "encadrement": Kind(21, hidden_word, 12),
    "dactylo": Kind(22, hidden_word, 16),
    "crible": Kind(23, hidden_word, 12),
    "tranches": Kind(24, hidden_word, 15),
}


def game_block(game: dict) -> Block:
    return KINDS[game["kind"]].block(game)
