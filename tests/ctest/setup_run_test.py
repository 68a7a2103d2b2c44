#!/usr/bin/env python3
"""`./setup.sh run` builds the program alone and starts it; `./setup.sh test` builds everything, runs
the tests, then the readers' tests built with the sanitizers; `./setup.sh bench` builds the benchmark
binary alone in the program's own type and runs it with the options given.

The script runs with stand-ins for the commands it calls (cmake, ctest, dpkg-query, eatmydata), which
write down what they were asked, and a stand-in program in the build folder. Then the build graph of
the real build folder shows that what `run` asks for (the program's target) compiles no file of the
tests or the benchmarks.

Usage: setup_run_test.py <source folder of the suite> <build folder> <ninja or "">"""

import os
import shlex
import stat
import subprocess
import sys
import tempfile

STAND_IN = """#!/usr/bin/env bash
printf '%s\\n' "$(basename "$0") $*" >> "{log}"
{extra}
"""


def stand_in(folder, name, log, extra=""):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(STAND_IN.format(log=log, extra=extra))
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


def run_setup(source, mode, *options):
    """What setup.sh asked of cmake, ctest and the program, one line a call."""
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "calls.log")
        bin_dir = os.path.join(tmp, "bin")
        build = os.path.join(tmp, "build")
        os.makedirs(bin_dir)
        os.makedirs(os.path.join(build, "src", "app"))
        stand_in(bin_dir, "cmake", log)
        stand_in(bin_dir, "ctest", log)
        stand_in(bin_dir, "dpkg-query", log, "echo 'install ok installed'")
        stand_in(bin_dir, "eatmydata", log, '"$@"')
        stand_in(os.path.join(build, "src", "app"), "brondal-report", log)
        os.makedirs(os.path.join(build, "bench"))
        stand_in(os.path.join(build, "bench"), "brondal_bench", log)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""),
                   BRONDAL_BUILD_DIR=build, DISPLAY=":99")
        done = subprocess.run(["bash", os.path.join(source, "setup.sh"), mode, *options], env=env,
                              capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError(f"setup.sh {mode} ended with {done.returncode}:\n{done.stderr}")
        with open(log) as f:
            return [line.replace(build, "<build>").split() for line in f.read().splitlines()
                    if not line.startswith("dpkg-query")]


def main():
    source, build, ninja = sys.argv[1], sys.argv[2], sys.argv[3]
    faults = []

    calls = run_setup(source, "run")
    builds = [c for c in calls if c[:2] == ["cmake", "--build"]]
    if len(builds) != 1 or builds[0][-2:] != ["--target", "brondal-report"] or builds[0].count("--target") != 1:
        faults.append(f"run: the build must ask for the program's target alone, it asked {builds}")
    if not calls or calls[-1][0] != "brondal-report":
        faults.append(f"run: the program must be started last, the calls were {calls}")
    if any(c[0] == "ctest" for c in calls):
        faults.append("run: ran the tests")

    calls = run_setup(source, "test")
    builds = [c for c in calls if c[:2] == ["cmake", "--build"]]
    if not builds or "--target" in builds[0]:
        faults.append(f"test: the build must build every target, it asked {builds}")
    tests = [i for i, c in enumerate(calls) if c[0] == "ctest"]
    if not tests:
        faults.append("test: ran no test")
    # After the tests, the readers' tests built and run with the sanitizers: their target alone, once.
    sanitized = [i for i, c in enumerate(calls)
                 if c[:2] == ["cmake", "--build"] and c[-2:] == ["--target", "test_lettori_asan"]]
    if len(builds) != 2 or len(sanitized) != 1 or not tests or sanitized[0] < tests[-1]:
        faults.append("test: the sanitized readers' tests must be built and run once after the tests, "
                      f"the calls were {calls}")

    calls = run_setup(source, "bench", "--benchmark_filter=Stampa Bilancio")
    configures = [c for c in calls if c[0] == "cmake" and "-S" in c]
    builds = [c for c in calls if c[:2] == ["cmake", "--build"]]
    if not configures or "-DCMAKE_BUILD_TYPE=RelWithDebInfo" not in configures[0]:
        faults.append(f"bench: the benchmarks must be built in the program's own type, the calls were {calls}")
    if len(builds) != 1 or builds[0][-2:] != ["--target", "brondal_bench"] or builds[0].count("--target") != 1:
        faults.append(f"bench: the build must ask for the benchmark binary alone, it asked {builds}")
    if not calls or calls[-1] != ["brondal_bench", "--benchmark_filter=Stampa", "Bilancio"]:
        faults.append(f"bench: the benchmark binary must run last with the options given, the calls were {calls}")
    if any(c[0] in ("ctest", "brondal-report") for c in calls):
        faults.append(f"bench: ran the tests or the program, the calls were {calls}")

    # The program's own build graph, in the real build folder: no file under tests/ or bench/.
    if ninja and os.path.exists(os.path.join(build, "build.ninja")):
        graph = subprocess.run([ninja, "-C", build, "-t", "commands", "brondal-report"],
                               capture_output=True, text=True)
        if graph.returncode != 0:
            faults.append("ninja could not list the program's commands:\n" + graph.stderr)
        else:
            for word in (w for line in graph.stdout.splitlines() for w in shlex.split(line)):
                for top in ("tests", "bench"):
                    for root in (source, build, ""):
                        if word.startswith(os.path.join(root, top) + os.sep):
                            faults.append(f"the program's build uses {word}")
    else:
        print("No Ninja build folder: the program's build graph is not checked.")

    for fault in sorted(set(faults)):
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
