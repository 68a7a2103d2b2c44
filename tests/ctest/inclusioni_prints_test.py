#!/usr/bin/env python3
"""What the subsystems share lives in their area's folder, never in a print window's folder.

The print windows (src/prints/) are known only to the program's wiring (src/app/), which registers
every window with its menu entry: no other source file includes a header of src/prints/. The tests
follow the sources they test: only the tests of the print windows, of the wiring and of every window
at once (tests/prints/, tests/app/, tests/gui/) include the print windows' headers or their
fixtures (tests/prints/).

Usage: inclusioni_prints_test.py <source folder of the suite>"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"](prints/[^>"]+)[>"]')
SCANNED = ("src", "tests")
ALLOWED = ("src/prints/", "src/app/", "tests/prints/", "tests/app/", "tests/gui/")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")


def faults(source):
    found = []
    for top in SCANNED:
        for folder, dirs, files in os.walk(os.path.join(source, top)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, source).replace(os.sep, "/")
                if relative.startswith(ALLOWED):
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if match:
                            found.append(f"{relative}:{number}: includes {match.group(1)}")
    return found


def main():
    found = faults(sys.argv[1])
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} includes of a print window's folder outside src/prints and src/app: "
              "what two subsystems share belongs in their area's folder (src/payroll/, src/inventory/, "
              "src/students/, ...)")
        return 1
    print("no file outside src/prints and src/app includes a header of src/prints")
    return 0


if __name__ == "__main__":
    sys.exit(main())
