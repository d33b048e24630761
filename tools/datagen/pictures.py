"""Renders SVG drawings to the bitmaps that the programs load."""

import io
import itertools
import struct
import subprocess
from pathlib import Path

from PIL import Image

from .sources import require

# A drawing is measured in design pixels (15 twips). It is rendered finer so that it stays sharp
# on a zoomed screen, and the bitmap's resolution tells the platform by how much.
DENSITY = 3
PIXELS_PER_METRE = round(DENSITY * 96 / 0.0254)


def render(svg: str) -> Image.Image:
    command = ["rsvg-convert", f"--zoom={DENSITY}", "--background-color=white"]
    result = subprocess.run(command, input=svg.encode(), capture_output=True, check=False)
    require(result.returncode == 0, result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGB")


def _run_lengths(row: bytes) -> bytearray:
    encoded = bytearray()
    for colour, run in itertools.groupby(row):
        whole, rest = divmod(len(bytes(run)), 255)
        encoded += bytes([255, colour]) * whole + (bytes([rest, colour]) if rest else b"")
    return encoded + b"\0\0"


def write_bitmap(path: Path, svg: str) -> None:
    """Writes a 256-colour, run-length encoded BMP: flat drawings take a few dozen kilobytes."""
    image = render(svg).quantize(256, Image.MAXCOVERAGE, dither=Image.NONE)
    width, height = image.size
    indexes = image.tobytes()
    rows = (indexes[y * width : (y + 1) * width] for y in reversed(range(height)))
    pixels = b"".join(map(_run_lengths, rows)) + b"\0\1"
    rgb = bytes(image.getpalette()).ljust(768, b"\0")
    palette = b"".join(rgb[i : i + 3][::-1] + b"\0" for i in range(0, 768, 3))
    resolution = (PIXELS_PER_METRE, PIXELS_PER_METRE)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 1, len(pixels), *resolution, 256, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sI4xI", b"BM", offset + len(pixels), offset)
    path.write_bytes(header + info + palette + pixels)
