#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds the suite, then either starts it on its demo
# database ("run"), runs every test ("test") or runs the benchmarks ("bench"). Safe to run again: it
# only installs what is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mode=${1:-run}
build=${BRONDAL_BUILD_DIR:-$here/build}

packages=(
  g++ cmake ninja-build pkg-config ccache mold
  qt6-base-dev libqt6sql6-sqlite libqt6sql6-odbc qt6-translations-l10n
  unixodbc unixodbc-dev libsqliteodbc libsqlite3-dev
  zlib1g-dev libsodium-dev libmimalloc-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation
  libxml2-utils poppler-utils unzip sqlite3 unrtf python3 python3-stdnum python3-openpyxl
  xdotool x11-utils x11-apps netpbm openbox dbus-daemon at-spi2-core libatspi2.0-dev
  eatmydata
  cups cups-client printer-driver-cups-pdf libcups2-dev
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The suite to run is built with debug information; the tests' build (type CI) without optimisation
# or debug information, which compiles in well under half the time. ccache keeps both, so going from
# one to the other recompiles only what changed. "run" builds the program alone (its libraries, its
# shipped data and manuals come with it), none of the test programs and benchmarks; "test" builds
# everything; "bench" the benchmark binary alone, in the type of the suite that runs.
build_suite() {
  local jobs type=RelWithDebInfo targets=(--target brondal-report)
  jobs=$(nproc 2>/dev/null || echo 2)
  if [ "$1" = test ]; then
    type=CI
    targets=()
  elif [ "$1" = bench ]; then
    # The benchmarks measure the program as the office runs it: its own build type.
    targets=(--target brondal_bench)
  fi
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=$type -DBRONDAL_BENCH=ON \
    -DBRONDAL_TEST_SLOTS=$([ "$1" = test ] && echo 2 || echo 1) -DBRONDAL_ASAN_SLOTS=$((2 * jobs))
  cmake --build "$build" -j "$jobs" "${targets[@]}"
}

case "$mode" in
  run)
    install_missing
    build_suite run
    app="$build/src/app/brondal-report"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display found: starting the suite on a virtual display (Xvfb)."
      exec xvfb-run -a -s "-screen 0 1280x1024x24" "$app"
    fi
    exec "$app"
    ;;
  test)
    install_missing
    build_suite test
    jobs=$(nproc 2>/dev/null || echo 2)
    # Two slots a core (see BRONDAL_TEST_SLOTS in cmake/Brondal.cmake). The tests' writes are not
    # forced to the disk (eatmydata): what a test reads back is the same, and waiting for the disk
    # at every commit of the database and every saved settings file is most of a test's time.
    eatmydata ctest --test-dir "$build" --output-on-failure -j $((2 * jobs))
    # Then the readers' tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a
    # build of their own (build/asan), two slots a core. Not through eatmydata: the sanitizers' runtime
    # must be the first library a test program loads.
    cmake --build "$build" --target test_lettori_asan
    ;;
  bench)
    # Any further arguments go to the benchmark binary (for instance --benchmark_filter=Stampa).
    install_missing
    build_suite bench
    shift
    exec "$build/bench/brondal_bench" "$@"
    ;;
  *)
    echo "usage: $0 run|test|bench [benchmark options]" >&2
    exit 2
    ;;
esac
