#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks (as root or through sudo), then
# configures and builds the portable folder in build/ (or in $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
    libgpgme-dev libgpg-error-dev gnupg gpg-agent
    oxygen-icon-theme pinentry-qt
    xvfb xauth xdotool appstream desktop-file-utils
    clang libclang-rt-14-dev python3
    sq
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-}
cmake --build "$build_dir" -j"$(nproc)"
