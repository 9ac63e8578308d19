#!/usr/bin/env bash
# Installs what is missing, builds the benchmark programs (Release, in build-bench) and
# runs each of them, printing its table. The optional argument is the shortest time, in
# seconds, that each benchmark runs for (default 0.2); the start-up benchmarks run as many
# program starts as they need whatever it is.
set -euo pipefail
cd "$(dirname "$0")/.."
min_time=${1:-0.2}
scripts/setup.sh
scripts/build.sh build-bench -DQUORVANE_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF
for name in bench_address_list bench_list_commands bench_search bench_startup bench_text; do
    program=build-bench/bench/$name
    [ -x "$program" ] || continue
    echo
    echo "== $name"
    # The offscreen platform warns of every window it cannot size from its hints.
    QT_QPA_PLATFORM=offscreen "$program" --benchmark_min_time="$min_time" \
        2> >(grep -v -e 'propagateSizeHints' -e 'XDG_RUNTIME_DIR' >&2)
done
