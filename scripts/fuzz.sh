#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number of seconds
# (default 20), starting from the seed corpus in tests/fuzz/corpus. Findings are written
# to the repository's root as crash-*, leak-* or timeout-* files, and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
scripts/setup.sh clang libclang-rt-14-dev
targets=(text_file int_text split extract_email extract_email_differential ini_file)
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_FUZZ=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
for target in "${targets[@]}"; do
    found=$(mktemp -d)
    log=$(mktemp)
    echo "fuzz_$target: ${seconds} s"
    if ! build-fuzz/tests/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
        "$found" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        cat "$log"
        exit 1
    fi
    grep -E 'stat::number_of_executed_runs|Done' "$log" || true
    rm -rf "$found" "$log"
done
