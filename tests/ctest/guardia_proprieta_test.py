#!/usr/bin/env python3
"""The configure step stops when the properties given to brondal_discover_tests would reach ctest
shifted: a list value (an environment of two variables) splits into several words, and every name
and value after it would move by one. A sound list passes unchanged to gtest_discover_tests.

Each case configures a small project that includes cmake/Brondal.cmake and stands in for
gtest_discover_tests with a function that writes down what it was given.

Usage: guardia_proprieta_test.py <cmake> <source folder of the suite>"""

import os
import subprocess
import sys
import tempfile

PROJECT = """cmake_minimum_required(VERSION 3.21)
project(guardia NONE)
include({brondal})
function(gtest_discover_tests target)
  file(WRITE ${{CMAKE_BINARY_DIR}}/dato.txt "${{target}}|${{ARGN}}")
endfunction()
add_custom_target(finto)
brondal_discover_tests(finto {arguments})
"""

# (what the case shows, the arguments after the target, the message expected or None, what
# gtest_discover_tests must receive when the configure passes)
CASES = [
    ("an environment of two variables makes the list uneven",
     'PROPERTIES ENVIRONMENT "A=1;B=2" TIMEOUT 5', "are not pairs of a name and a value", None),
    ("an environment of three variables keeps the list even but puts a value where a name goes",
     'PROPERTIES ENVIRONMENT "A=1;B=2;C=3" TIMEOUT 5', '"B=2" is not the name of a test property', None),
    ("a name in lower case is no property name",
     "PROPERTIES timeout 5", '"timeout" is not the name of a test property', None),
    ("sound pairs pass as they are",
     "PROPERTIES PROCESSORS 2 COST 1000", None,
     "finto|DISCOVERY_MODE;PRE_TEST;PROPERTIES;PROCESSORS;2;COST;1000"),
    ("a prefix of the test names passes before the properties",
     'TEST_PREFIX "e2e." PROPERTIES TIMEOUT 600', None,
     "finto|DISCOVERY_MODE;PRE_TEST;TEST_PREFIX;e2e.;PROPERTIES;TIMEOUT;600"),
]


def main():
    cmake, source = sys.argv[1], sys.argv[2]
    brondal = os.path.join(source, "cmake", "Brondal.cmake").replace("\\", "/")
    faults = []
    for what, arguments, message, received in CASES:
        with tempfile.TemporaryDirectory() as folder:
            project = os.path.join(folder, "progetto")
            build = os.path.join(folder, "build")
            os.mkdir(project)
            with open(os.path.join(project, "CMakeLists.txt"), "w", encoding="utf-8") as out:
                out.write(PROJECT.format(brondal=brondal, arguments=arguments))
            done = subprocess.run([cmake, "-S", project, "-B", build], capture_output=True, text=True)
            said = done.stdout + done.stderr
            if message is not None:
                if done.returncode == 0:
                    faults.append(f"{what}: the configure step passed")
                elif message not in " ".join(said.split()):
                    faults.append(f"{what}: the configure step stopped without saying {message!r}:\n{said}")
                continue
            if done.returncode != 0:
                faults.append(f"{what}: the configure step stopped:\n{said}")
                continue
            with open(os.path.join(build, "dato.txt"), encoding="utf-8") as given:
                got = given.read()
            if got != received:
                faults.append(f"{what}: gtest_discover_tests received {got!r} instead of {received!r}")
    for fault in faults:
        print(fault)
    print(f"{len(CASES)} cases, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
