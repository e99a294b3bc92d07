#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual X display: every window
# (the main window on the first start, with a letter, encrypted, with the find bar; key
# management, key details, key generation, file encryption, settings, About), each at a scale factor of
# 1 and 2 and in a light and a dark theme (Fusion with qt6ct's "darker" colours), plus the
# main window in German. Builds the program and installs what it needs (scripts/setup.sh
# screenshots). Pictures go to docs/screenshots/NAME-<scale>x-<theme>.png.
set -euo pipefail
[ -n "${SCREENSHOTS_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."
repo=$PWD
build=${BUILD_DIR:-build}
out=${OUT_DIR:-docs/screenshots}
scripts/setup.sh screenshots

work=$(mktemp -d "${TMPDIR:-/tmp}/sealpad screens XXXXXX")
display=":$((200 + $$ % 500))"
app=""
xvfb=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    gpgconf --homedir "$work/sealpad/keydb" --kill gpg-agent 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A portable folder of the program, with the test keys or with none.
folder="$work/sealpad"
cmake --install "$build" --prefix "$folder" >/dev/null
keys() {
    gpgconf --homedir "$folder/keydb" --kill gpg-agent 2>/dev/null || true
    rm -rf "$folder/keydb"
    mkdir -p "$folder/keydb"
    chmod 700 "$folder/keydb"
    for key in "$@"; do
        "$folder/bin/gpg" --homedir "$folder/keydb" --batch --import "$repo/tests/data/$key" 2>/dev/null
    done
}
conf() {
    mkdir -p "$folder/conf"
    cat >"$folder/conf/sealpad.ini" <<INI
[keys]
keySave=true
keyList=E978B5BA930A2E65
[int]
lang=$1
INI
}
# The desktop's look: Fusion, with the toolkit's light palette or qt6ct's dark one.
theme() {
    mkdir -p "$work/config/qt6ct"
    if [ "$1" = dark ]; then
        palette="custom_palette=true
color_scheme_path=/usr/share/qt6ct/colors/darker.conf"
    else
        palette="custom_palette=false"
    fi
    cat >"$work/config/qt6ct/qt6ct.conf" <<INI
[Appearance]
style=Fusion
standard_dialogs=default
$palette
[Fonts]
general="DejaVu Sans,10,-1,5,50,0,0,0,0,0"
fixed="DejaVu Sans Mono,10,-1,5,50,0,0,0,0,0"
INI
}

display_up() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || true
    Xvfb "$display" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && return; sleep 0.1; done
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=$display

# The window whose title matches; fails after 30 seconds instead of waiting for ever.
window() {
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1) || {
        echo "no window titled '$1'" >&2
        exit 1
    }
    echo "$id"
}
shot() {
    sleep 0.8
    import -window "$1" "$out/$2"
    echo "$out/$2"
}
# Ctrl+Q of a window that is not the main window: it closes that window alone.
close_window() {
    xdotool windowfocus --sync "$1"
    xdotool key ctrl+q
    sleep 0.3
}
start() {
    conf "$1"
    shift
    (cd "$work" && QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config" \
        QT_SCALE_FACTOR="$scale" LC_ALL=C.UTF-8 "$folder/sealpad" "$@") >/dev/null 2>&1 &
    app=$!
    main=$(window ' - sealpad$')
    xdotool windowfocus --sync "$main"
    sleep 0.5
}
# Screenshots only: the text on screen is not worth keeping.
stop() {
    # SIGTERM closes the program as Quit does, which asks about the unsaved letter; a second
    # one ends it without asking.
    kill "$app" 2>/dev/null || true
    sleep 1
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
}

mkdir -p "$out"
cat >"$work/letter.txt" <<'TXT'
Dear Carol,

the keys for the cellar are under the third flower pot from the left.
Please water the tomatoes on Thursday.

Alice
TXT

for scale in 1 2; do
    if [ "$scale" = 1 ]; then display_up 1280x800x24; else display_up 2560x1600x24; fi
    for look in light dark; do
        theme "$look"
        tag="${scale}x-$look"

        # First start: no keys, the hint in the key dock.
        keys
        start en
        shot "$main" "first-start-$tag.png"
        stop

        keys alice.sec.asc carol.pub.asc dave.pub.asc
        # Main window with a letter; the find bar; the letter encrypted for the ticked key.
        start en "$work/letter.txt"
        shot "$main" "main-window-$tag.png"
        xdotool key --window "$main" ctrl+f
        xdotool type --delay 20 "tomatoes"
        xdotool key Return
        shot "$main" "find-bar-$tag.png"
        xdotool key Escape ctrl+e
        shot "$main" "main-window-encrypted-$tag.png"

        # Key management (Keys > Key Management), closed with its Ctrl+Q.
        xdotool key --delay 150 alt+k Down Return
        mgmt=$(window '^Keymanagement$')
        shot "$mgmt" "key-management-$tag.png"
        # The details of Alice's key (the first row): a click on it, then Key > Show Keydetails.
        xdotool mousemove --window "$mgmt" $((200 * scale)) $((155 * scale)) click 1
        xdotool windowfocus --sync "$mgmt" key --delay 150 alt+k Up Return
        details=$(window '^Keydetails$')
        shot "$details" "key-details-$tag.png"
        xdotool key Escape
        sleep 0.3
        close_window "$mgmt"

        # Key generation (Keys > Generate Key Pair...), over key management.
        xdotool windowfocus --sync "$main" key --delay 150 alt+k Down Down Return
        gen=$(window '^Generate Key$')
        xdotool windowfocus --sync "$gen"
        xdotool type --delay 20 "Carol Example"
        xdotool key Tab
        xdotool type --delay 20 "carol@example.org"
        shot "$gen" "key-generation-$tag.png"
        xdotool key Escape
        sleep 0.3
        close_window "$(window '^Keymanagement$')"

        # File encryption (Crypt > File Encryption), set to encrypt.
        xdotool windowfocus --sync "$main" key --delay 150 alt+c f
        files=$(window '^Encrypt / Decrypt File$')
        xdotool windowfocus --sync "$files" key alt+e
        shot "$files" "file-encryption-$tag.png"
        xdotool key Escape
        sleep 0.3

        # Settings (Edit > Settings, the menu's last entry).
        xdotool windowfocus --sync "$main" key --delay 150 alt+e Up Return
        settings=$(window '^Settings$')
        shot "$settings" "settings-$tag.png"
        xdotool key Escape
        sleep 0.3

        # About (Help > About).
        xdotool windowfocus --sync "$main" key --delay 150 alt+h Down Return
        about=$(window '^About sealpad$')
        shot "$about" "about-$tag.png"
        xdotool key Escape
        sleep 0.3
        stop
    done
done

# The main window in German.
scale=1
display_up 1280x800x24
theme light
start de "$work/letter.txt"
shot "$main" main-window-de-1x-light.png
stop
