#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests), lays its portable folder out in
# portable/ (or $PORTABLE_DIR) and starts it from there. The key database (keydb/) and the
# settings (conf/) live in that folder: no build step and no `rm -rf build` touches them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run
folder=$(realpath -m "${PORTABLE_DIR:-portable}")
cmake --install "${BUILD_DIR:-build}" --prefix "$folder" >/dev/null
# A file named on the command line is taken from where the user called this script.
cd "$OLDPWD"
exec "$folder/sealpad" "$@"
