"""Refuses the uses of co_await that GCC 12 miscompiles without a word.

It lays out the frame wrongly when a condition awaits, and destroys twice a temporary that is braced
or comes from `?:`. So co_await begins a statement, follows `=` or `co_return`, and its operand holds
no brace and no question mark: name such values first.

usage: check_awaits.py FILE...
"""

import re
import sys
from pathlib import Path

NOT_CODE = re.compile(r"""//[^\n]*|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'""")
AWAIT = re.compile(r"([^;{}]*)\bco_await\b([^;]*)")


def is_safe(before: str, operand: str) -> bool:
    stands_alone = before.count("(") == before.count(")") and re.search(
        r"(^|[):]|[^=!<>]=|\belse|\bco_return)\s*$", before
    )
    return bool(stands_alone) and not re.search(r"[{?]|\bco_await\b", operand)


faults = 0
for name in sys.argv[1:]:
    code = NOT_CODE.sub("", Path(name).read_text("utf-8"))
    for use in AWAIT.finditer(code):
        if not is_safe(*use.groups()):
            line = code.count("\n", 0, use.end(1)) + 1
            print(f"{name}:{line}: name the value first (see tools/check_awaits.py)")
            faults += 1
sys.exit(faults > 0)
