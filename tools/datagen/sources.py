"""Reading the UTF-8 sources, reporting their mistakes, and writing the programs' text files."""

import tomllib
from collections.abc import Iterable, Iterator
from contextlib import contextmanager
from pathlib import Path

# The programs read the bytes of these signs as DOS letters and would show "à" for "…".
DOS_LETTERS = bytes([130, 131, 132, 133, 135, 136, 137, 138, 139, 140, 147, 150, 151])
UNUSABLE = set(DOS_LETTERS.decode("cp1252") + "’‘”\r\n\t")


class SourceError(Exception):
    """A mistake in a source; `item` blocks add where it is."""


def require(condition: object, mistake: str) -> None:
    if not condition:
        raise SourceError(mistake)


@contextmanager
def item(where: object) -> Iterator[None]:
    """Names the file or the item in any mistake found inside the block."""
    try:
        yield
    except KeyError as key:
        raise SourceError(f"{where}: {key} is missing or unknown") from None
    except (SourceError, OSError, ValueError) as error:
        raise SourceError(f"{where}: {error}") from None


def load(path: Path) -> dict:
    """Parses a TOML source; call it inside `item(path)`."""
    return tomllib.loads(path.read_text("utf-8"))


def checked(text: str) -> str:
    """The text itself, if the programs will show it as it is written."""
    for character in text:
        usable = character not in UNUSABLE and character.encode("cp1252", "ignore")
        require(usable, f"{character!r} cannot be used, in {text!r}")
    return text


def field(text: str) -> str:
    """The text as one field: quoted where a comma or an outer blank would be lost."""
    require('"' not in text, f"a field cannot hold a double quote, in {text!r}")
    return f'"{text}"' if "," in checked(text) or text != text.strip(" ") else text


def write_lines(path: Path, lines: Iterable[str | int]) -> None:
    """Writes Windows-1252 with CR LF; a number gets its leading blank."""
    texts = (f"{line: d}" if isinstance(line, int) else checked(line) for line in lines)
    path.write_bytes("".join(f"{text}\r\n" for text in texts).encode("cp1252"))
