#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks for one purpose (as root or through sudo),
# then configures and builds in build/ (or in $BUILD_DIR):
#   scripts/setup.sh run          the program and its portable folder, nothing else
#   scripts/setup.sh test         everything: the program, the test suite, benchmarks (default)
#   scripts/setup.sh screenshots  the program, and what takes its screenshots
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-test}

# One list per purpose; a purpose installs its own list and the ones it builds on.
# What the program needs beside it when it runs.
run_packages=(
    gnupg gpg-agent pinentry-qt
)
# What builds the program and its portable folder (icons and the toolkit's catalogues are
# taken from these packages at build time).
build_packages=(
    cmake make g++ pkg-config
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev
    libgpgme-dev libgpg-error-dev
    oxygen-icon-theme
)
# What the test suite, the sanitizer build and the fuzzer use besides.
test_packages=(
    xvfb xauth xdotool appstream desktop-file-utils
    clang libclang-rt-14-dev python3
    sq rnp sks
)
# What scripts/screenshots.sh uses besides: a virtual display, a window grabber, a dark theme,
# and python3 to read the catalogues.
screenshot_packages=(
    xvfb xauth xdotool x11-utils imagemagick qt6ct python3
)

case "$purpose" in
run) packages=("${run_packages[@]}" "${build_packages[@]}"); target=sealpad ;;
test) packages=("${run_packages[@]}" "${build_packages[@]}" "${test_packages[@]}"); target=all ;;
screenshots) packages=("${run_packages[@]}" "${build_packages[@]}" "${screenshot_packages[@]}"); target=sealpad ;;
*) echo "usage: $0 [run|test|screenshots]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    # The tests start their own sks on a free loopback port; the package's service is not wanted.
    if [[ " ${missing[*]} " == *" sks "* ]] && command -v systemctl >/dev/null && [ -d /run/systemd/system ]; then
        $sudo systemctl disable --now sks.service >/dev/null 2>&1 || true
    fi
fi

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target "$target"
