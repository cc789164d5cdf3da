#!/usr/bin/env bash
# Builds the plug-in and every test, then runs the whole suite through ctest.
# With --sanitize the same suite runs in a build with AddressSanitizer and UBSan; with --tsan in a
# build with ThreadSanitizer, where the first data race ends the test that ran into it.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
case "${1:-}" in
    "") mode=release ;;
    --sanitize) mode=sanitize ;;
    --tsan) mode=tsan ;;
    *) echo "usage: $0 [--sanitize | --tsan]" >&2; exit 2 ;;
esac

case "$mode" in
    sanitize)
        build=build-asan
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_odr_violation=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        ;;
    tsan)
        build=build-tsan
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_TSAN=ON -DQV_BUILD_BENCH=OFF
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
        ;;
    *)
        build=build
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
        ;;
esac

cmake --build "$build" -j "$jobs"

# Tests that need a real window, the X clipboard or an editor embedded in a host window skip
# themselves without a display; they run below inside a virtual one, one at a time, so that
# their windows never meet each other or the desktop of whoever runs this.
display_tests='^(UiWindow|ProcessorClipboard|EmbeddedEditor)'
env -u DISPLAY ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600
if command -v xvfb-run > /dev/null; then
    xvfb-run -a ctest --test-dir "$build" -R "$display_tests" --output-on-failure --timeout 600
else
    echo "xvfb-run is missing: the window and clipboard tests were skipped" >&2
    exit 1
fi
