#!/usr/bin/env bash
# Takes docs/screenshots/bundle-debian12-1x-light.png (and the About box beside it): the
# bundle unpacked into a bare Debian 12 root (tests/bundle/make-root.sh), started there on
# this machine's virtual X display with the xcb platform, keys imported by the folder's own
# gpg. Needs root (chroot); builds the bundle with scripts/bundle.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
out=${OUT_DIR:-docs/screenshots}
[ "$(id -u)" -eq 0 ] || { echo "$0 runs as root (chroot)" >&2; exit 1; }
scripts/setup.sh screenshots >/dev/null

work=$(mktemp -d /tmp/sealpad-bundle-shot-XXXXXX)
display=":$((200 + $$ % 500))"
root=$work/root
app=""
xvfb=""
mounted=()
cleanup() {
    [ -n "$app" ] && kill -KILL "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

scripts/bundle.sh "$work/out/sealpad" >/dev/null
cp -a "$(tests/bundle/make-root.sh bookworm)" "$root"
inside="/media/usb stick/sealpad ä"
mkdir -p "$root$inside"
tar -xzf "$work/out/sealpad.tar.gz" -C "$root$inside"
inside=$inside/sealpad
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mounted+=("$root/tmp/.X11-unix")

chroot=$(command -v chroot)
in_root() { env -i "$@"; }
# The program points GnuPG at the folder where it starts; gpg run by itself needs that first.
printf 'rootdir=%s\n' "$inside" >"$root$inside/bin/gpgconf.ctl"
mkdir -m 700 "$root$inside/keydb"
for key in alice.sec.asc carol.pub.asc dave.pub.asc; do
    cp "$repo/tests/data/$key" "$root/tmp/$key"
    in_root "$chroot" "$root" "$inside/bin/gpg" --homedir "$inside/keydb" --batch --import "/tmp/$key" 2>/dev/null
done
in_root "$chroot" "$root" "$inside/bin/gpgconf" --homedir "$inside/keydb" --kill gpg-agent
mkdir -p "$root$inside/conf"
cat >"$root$inside/conf/sealpad.ini" <<'INI'
[keys]
keySave=true
keyList=E978B5BA930A2E65
[int]
lang=en
INI
cat >"$root/tmp/letter.txt" <<'TXT'
Dear Carol,

this window comes from a folder on a stick, in a Debian without Qt or GnuPG installed.

Alice
TXT

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display
in_root DISPLAY="$display" QT_QPA_PLATFORM=xcb "$chroot" "$root" "$inside/sealpad" /tmp/letter.txt >"$work/app.log" 2>&1 &
app=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name ' - sealpad$' | head -n 1) ||
    { cat "$work/app.log" >&2; exit 1; }
sleep 2
mkdir -p "$out"
import -window "$main" "$out/bundle-debian12-1x-light.png"
echo "$out/bundle-debian12-1x-light.png"
# Help > About: the engine line says where GnuPG comes from.
xdotool windowfocus --sync "$main" key --delay 150 alt+h Up Return
about=$(timeout 30 xdotool search --sync --onlyvisible --name '^About sealpad$' | head -n 1)
sleep 1
import -window "$about" "$out/bundle-debian12-about-1x-light.png"
echo "$out/bundle-debian12-about-1x-light.png"
kill "$app"
sleep 1
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""
