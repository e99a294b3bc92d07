#!/usr/bin/env bash
# Sets up and builds, then starts the program from its portable folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/sealpad "$@"
