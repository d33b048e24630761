"""Measures each program on the X server of $DISPLAY.

usage: measure.py BUILD_FOLDER [PROGRAM...]
"""

import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTS = 9
IDLE_SECONDS = 3


class Screen:
    """Reads the pixel in the middle of the screen, which is black until a window is painted."""

    def __init__(self) -> None:
        pointer, number = ctypes.c_void_p, ctypes.c_ulong
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = self.x.XGetImage.restype = pointer
        self.x.XGetImage.argtypes = [pointer, number, *[ctypes.c_int] * 4, number, ctypes.c_int]
        self.display = pointer(self.x.XOpenDisplay(None))
        self.root = self.x.XDefaultRootWindow(self.display)
        self.width = self.x.XDisplayWidth(self.display, 0)
        self.height = self.x.XDisplayHeight(self.display, 0)

    def wait_until(self, painted: bool) -> None:
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            middle = self.width // 2, self.height // 2
            image = self.x.XGetImage(self.display, self.root, *middle, 1, 1, 0xFFFFFF, 2)
            pixel = self.x.XGetPixel(ctypes.c_void_p(image), 0, 0)
            self.x.XDestroyImage(ctypes.c_void_p(image))
            if bool(pixel) == painted:
                return
            time.sleep(0.0005)
        sys.exit("the screen does not change")


def resident_mib(pid: int) -> float:
    return int(Path(f"/proc/{pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 2**20


def cpu_ms(pid: int) -> float:
    tasks = Path(f"/proc/{pid}/task").glob("*/schedstat")
    return sum(int(task.read_text().split()[0]) for task in tasks) / 1e6


def start_up(program: Path, folder: Path, screen: Screen) -> tuple[float, float, float]:
    """The median time to the first paint, then the memory and the CPU time of an idle program."""
    times = []
    for left in reversed(range(STARTS)):
        screen.wait_until(painted=False)
        began = time.perf_counter()
        with subprocess.Popen([program], cwd=folder, stderr=subprocess.DEVNULL) as process:
            screen.wait_until(painted=True)
            times.append((time.perf_counter() - began) * 1000)
            if not left:
                time.sleep(1)
                before = cpu_ms(process.pid)
                time.sleep(IDLE_SECONDS)
                memory, idle = resident_mib(process.pid), cpu_ms(process.pid) - before
            process.kill()
    return statistics.median(times), memory, idle


def reactions(benchmark: Path) -> list[str]:
    """The slowest reactions, from a run that found every screen painted: the driver compares
    each screen with the same screen painted afresh, and looks for the ink of every caption."""
    environment = os.environ | {"TASSEIN_ON_DISPLAY": "1"}
    run = subprocess.run([benchmark], env=environment, text=True, capture_output=True)
    results = [line for line in run.stdout.splitlines() if line.startswith("result")]
    if run.returncode != 0 or not results:
        faults = [line for line in run.stdout.splitlines() if "exception with description" in line]
        sys.exit(f"{benchmark.name} is not reported: " + (faults[0] if faults else run.stderr[-500:]))
    return results[0].split("\t")[1:]


def main(build: Path, names: list[str]) -> None:
    programs = build / "bin"
    names = names or sorted(path.name.split("_")[0] for path in programs.glob("*_benchmark"))
    screen = Screen()
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(shutil.copytree(build / "data", Path(scratch) / "classe"))
        (folder / "elvactif.res").write_bytes(b"Tom\r\n\r\n0\r\n")
        (folder / "Tom.res").touch()

        bare, memory, _ = start_up(programs / "bare_window", folder, screen)
        print(f"On a screen of {screen.width} x {screen.height}, a bare Qt window starts in "
              f"{bare:.0f} ms and takes {memory:.0f} MiB.\n")
        print("          start-up    welcome  idle CPU  peak MiB over 500 screens  slowest click, ms")
        print(f"          ms  x bare      MiB  ms / {IDLE_SECONDS} s       first 500, last 500  "
              "on a screen, to open one")
        for name in names:
            start, memory, idle = start_up(programs / name, folder, screen)
            *figures, on_screen, opening = reactions(programs / f"{name}_benchmark")
            click, opens, first, last = map(float, figures)
            print(f"{name:8} {start:3.0f} {start / bare:7.2f} {memory:8.1f} {idle:9.1f} "
                  f"{first:16.1f} {last:8.1f} {click:13.1f} {opens:12.1f}  ({on_screen}; {opening})",
                  flush=True)


main(Path(sys.argv[1]).resolve(), sys.argv[2:])
