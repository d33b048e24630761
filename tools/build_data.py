"""Turns the readable sources of one folder of data/ into the files that the programs read.

usage: build_data.py NAME OUTPUT_FOLDER
"""

import importlib
import sys
from pathlib import Path

from datagen import pictures, sources

DATA = Path(__file__).resolve().parent.parent / "data"
DATAGEN = Path(__file__).resolve().parent / "datagen"


def build(name: str, out: Path) -> None:
    source = DATA / name
    out.mkdir(parents=True, exist_ok=True)
    for plain in sorted(source.glob("plain/*")):
        with sources.item(plain):
            sources.write_lines(out / plain.name, plain.read_text("utf-8").splitlines())
    icon = source / "icon.svg"
    if icon.exists():
        with sources.item(icon):
            pictures.write_bitmap(out / f"{name}.bmp", icon.read_text("utf-8"))
    if (DATAGEN / f"{name}.py").exists():
        importlib.import_module(f"datagen.{name}").build(source, out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        build(sys.argv[1], Path(sys.argv[2]))
    except sources.SourceError as error:
        sys.exit(f"error: {error}")
