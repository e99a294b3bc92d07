#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual X display: the main window
# (plain, and with an encrypted message), the key management window, key generation, the
# file dialog, and the main window in German. Needs a built tree (scripts/setup.sh);
# installs Xvfb, xdotool and ImageMagick when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${BUILD_DIR:-build}
out=${OUT_DIR:-docs/screenshots}

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
    sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sealpad screens XXXXXX")
display=":$((200 + $$ % 500))"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    gpgconf --homedir "$work/sealpad/keydb" --kill gpg-agent 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A portable folder with the test keys.
folder="$work/sealpad"
mkdir -p "$folder/keydb" "$folder/conf"
chmod 700 "$folder/keydb"
cp "$build/sealpad" "$folder/"
cp -a "$build/bin" "$build/icons" "$build/ts" "$folder/"
for key in alice.sec.asc carol.pub.asc dave.pub.asc; do
    "$folder/bin/gpg" --homedir "$folder/keydb" --batch --import "$repo/tests/data/$key" 2>/dev/null
done
conf() {
    cat > "$folder/conf/sealpad.ini" <<INI
[keys]
keySave=true
keyList=E978B5BA930A2E65
[int]
lang=$1
INI
}

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

window() { xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
shot() { sleep 0.7; import -window "$1" "$out/$2"; echo "$out/$2"; }
start() {
    conf "$1"
    shift
    (cd "$work" && QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$folder/sealpad" "$@") >/dev/null 2>&1 &
    app=$!
    main=$(window ' - sealpad$')
    xdotool windowfocus --sync "$main"
}
# Screenshots only: the text on screen is not worth keeping.
stop() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}

mkdir -p "$out"
cat > "$work/letter.txt" <<'TXT'
Dear Carol,

the keys for the cellar are under the third flower pot from the left.
Please water the tomatoes on Thursday.

Alice
TXT

# Main window with a letter; then the same letter encrypted for the ticked key (Ctrl+E).
start en "$work/letter.txt"
shot "$main" main-window.png
xdotool key --window "$main" ctrl+e
shot "$main" main-window-encrypted.png

# Key management (Keys > Key Management), then its Generate Key dialog (Key > last entry).
xdotool key --delay 150 alt+k Down Return
mgmt=$(window '^Keymanagement$')
shot "$mgmt" key-management.png
xdotool windowfocus --sync "$mgmt" key --delay 150 alt+k Up Return
gen=$(window '^Generate Key$')
xdotool windowfocus --sync "$gen"
xdotool type --delay 20 "Carol Example"
xdotool key Tab
xdotool type --delay 20 "carol@example.org"
shot "$gen" key-generation.png
xdotool key Escape
sleep 0.3
xdotool key --window "$mgmt" ctrl+q
sleep 0.3

# The file encryption dialog (Crypt > File Encryption).
xdotool windowfocus --sync "$main" key --delay 150 alt+c f
files=$(window '^Encrypt / Decrypt File$')
shot "$files" file-encryption.png
xdotool key Escape
sleep 0.3
stop

# The main window in German.
start de "$work/letter.txt"
shot "$main" main-window-de.png
stop
