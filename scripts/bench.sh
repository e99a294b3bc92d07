#!/usr/bin/env bash
# Builds and runs the benchmarks; the table goes to the terminal and to build-bench/bench.md.
# Pass --quick for a short run with small sizes.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-bench CMAKE_ARGS="-DSEALPAD_BENCH=ON" BUILD_TYPE=Release scripts/setup.sh
build-bench/bench/portable/sealpad_bench --markdown build-bench/bench.md "$@"
# Big texts in the editor: its own table in build-bench/bench-editor.md.
if [[ " $* " != *" --only "* ]]; then
    build-bench/bench/portable/sealpad_bench_editor --markdown build-bench/bench-editor.md
fi
