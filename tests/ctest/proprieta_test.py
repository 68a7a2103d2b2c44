#!/usr/bin/env python3
"""What ctest knows of every test, as the test command relies on it: the end-to-end flows start
first (their cost), have their own time limit and take one of ctest's slots; every other test of a
test program takes the slots the build gave it; every test of a test program is started through the
prefix that gives it the offscreen platform and a UTF-8 locale, and every unit test its temporary
files in the folder the build chose for them (none: the system's), where no flow has them.

Usage: proprieta_test.py <ctest> <build folder> <slots of a unit test> [<unit tests' TMPDIR>]"""

import json
import subprocess
import sys


def main():
    ctest, build, slots = sys.argv[1], sys.argv[2], int(sys.argv[3])
    cartella = sys.argv[4] if len(sys.argv) > 4 else ""
    listed = subprocess.run([ctest, "--test-dir", build, "-N", "--show-only=json-v1"],
                            capture_output=True, text=True)
    if listed.returncode != 0:
        print("ctest could not list the tests:\n" + listed.stderr)
        return 1
    faults = []
    programs = flows = 0
    for test in json.loads(listed.stdout)["tests"]:
        name = test["name"]
        command = test.get("command", [])
        if "--gtest_also_run_disabled_tests" not in command:
            continue  # a test of its own (add_test), not one listed from a test program
        programs += 1
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        if "QT_QPA_PLATFORM=offscreen" not in command or "LC_ALL=C.UTF-8" not in command:
            faults.append(f"{name}: not started with the offscreen platform and the UTF-8 locale")
        tmpdir = [word for word in command if word.startswith("TMPDIR=")]
        expected = [f"TMPDIR={cartella}"] if cartella and not name.startswith("e2e.") else []
        if tmpdir != expected:
            faults.append(f"{name}: temporary files in {tmpdir or 'the system folder'} instead of {expected or 'the system folder'}")
        if name.startswith("e2e."):
            flows += 1
            if properties.get("COST") != 1000:
                faults.append(f"{name}: cost {properties.get('COST')} instead of 1000")
            if properties.get("TIMEOUT") != 600:
                faults.append(f"{name}: time limit {properties.get('TIMEOUT')} instead of 600")
            if properties.get("PROCESSORS", 1) != 1:
                faults.append(f"{name}: {properties.get('PROCESSORS')} slots instead of 1")
        elif properties.get("PROCESSORS", 1) != slots:
            faults.append(f"{name}: {properties.get('PROCESSORS', 1)} slots instead of {slots}")
    if programs == 0:
        faults.append("no test of a test program is registered")
    for fault in faults[:20]:
        print(fault)
    if len(faults) > 20:
        print(f"... and {len(faults) - 20} more")
    print(f"{programs} tests of the test programs, {flows} end-to-end, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
