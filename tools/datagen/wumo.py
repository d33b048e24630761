"""wumo: renders the tower, the five rooms and the things that fall."""

from pathlib import Path

from . import pictures, sources


def build(source: Path, out: Path) -> None:
    for path in sorted(source.glob("pictures/*.svg")):
        with sources.item(path):
            pictures.write_bitmap(out / f"{path.stem}.bmp", path.read_text("utf-8"))
