#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its tests and runs every test: the unit
# and window tests (offscreen) with the end-to-end road on a private X server, the
# fuzzers for a bounded time, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer. The build folders get their test options whatever an
# earlier build chose, and a suite that finds no test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/setup.sh xvfb xdotool clang libclang-rt-14-dev

echo "== Unit, window and end-to-end tests"
scripts/build.sh build -DBUILD_TESTING=ON -DQUORVANE_SANITIZE=OFF
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")

echo "== Fuzzers"
scripts/fuzz.sh "${QUORVANE_FUZZ_SECONDS:-20}"

echo "== Unit and window tests under AddressSanitizer and UndefinedBehaviorSanitizer"
scripts/build.sh build-asan -DBUILD_TESTING=ON -DQUORVANE_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$jobs")
