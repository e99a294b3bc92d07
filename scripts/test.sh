#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cd "${BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
