#!/usr/bin/env bash
# Makes (once) a bare Debian root with only what every graphical desktop has, and prints its
# path. The roots are kept in $SEALPAD_ROOTS (default /var/cache/sealpad-roots) between runs.
#   tests/bundle/make-root.sh bookworm|trixie
set -euo pipefail
suite=$1
cache=${SEALPAD_ROOTS:-/var/cache/sealpad-roots}
root=$cache/$suite
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
if [ ! -e "$root/.complete" ]; then
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >&2
    mkdir -p "$cache"
    rm -rf --one-file-system "$root.partial"
    debootstrap --variant=minbase \
        --include=libx11-6,libxcb1,libgl1,libegl1,libfontconfig1,fonts-dejavu-core \
        "$suite" "$root.partial" "$mirror" >&2
    rm -rf "$root.partial/var/cache/apt/archives/"*.deb "$root.partial/var/lib/apt/lists/"*
    touch "$root.partial/.complete"
    rm -rf --one-file-system "$root"
    mv "$root.partial" "$root"
fi
echo "$root"
