#!/usr/bin/env bash
# Takes the README's screenshots of the real program on a virtual X display: every window
# (the main window on the first start, with a letter, encrypted, with the find bar, with a
# decrypted mail; the question before encrypting to a key that is not certified; the passphrase
# prompt; the user guide; key management, the key details of a key pair with its Change Key
# menu open, the expiry date, adding a user id and a subkey, revoking a key, the delete
# question, the certification of a key, the key server search, key generation, the import
# summary; file encryption, settings, About), each at a scale factor of 1 and 2, in English in a light and a dark theme
# (Fusion with qt6ct's "darker" colours) and in German in the light one.
# Builds the program and installs what it needs (scripts/setup.sh screenshots). Pictures go to
# docs/screenshots/NAME-<scale>x-<theme>.png, the German ones to NAME-de-<scale>x-light.png.
#
# Windows are told apart by appearing, not by their titles or places, and commands are given
# through their shortcuts and the menus' mnemonics, read from the catalogue of the language
# shown: the script keeps working when texts, translations or layouts change.
set -euo pipefail
[ -n "${SCREENSHOTS_TRACE:-}" ] && set -x
cd "$(dirname "$0")/.."
repo=$PWD
build=${BUILD_DIR:-build}
out=${OUT_DIR:-docs/screenshots}
# Seconds a window may take to appear or go away, and to draw itself before it is taken; a busy
# machine needs more.
patience=${SCREENSHOTS_WAIT:-90}
settle=${SCREENSHOTS_SETTLE:-1.5}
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
fail() {
    echo "screenshots: $*" >&2
    if [ -s "$work/sealpad.log" ]; then
        echo "the program's last output:" >&2
        tail -n 20 "$work/sealpad.log" >&2
    fi
    exit 1
}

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
lang=$lang
[mime]
parsemime=true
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
    for _ in $(seq 100); do
        if [ -e "/tmp/.X11-unix/X${display#:}" ]; then
            # The pointer in a corner, where it raises no tool tip.
            xdotool mousemove "${1%%x*}" 0
            return
        fi
        sleep 0.1
    done
    fail "Xvfb did not start"
}
export DISPLAY=$display

# The mnemonic letter of a text of the program in the language shown, as xdotool names its
# key. Exits with 2 when the text has none, with 1 when the catalogue lacks the text (the
# script must follow a changed text then).
cat >"$work/mnemonic.py" <<'PY'
import sys
import xml.etree.ElementTree as ET

catalogue, lang, context, source = sys.argv[1:5]
found = None
for ctx in ET.parse(catalogue).getroot().iter("context"):
    if ctx.findtext("name") != context:
        continue
    for message in ctx.iter("message"):
        translation = message.find("translation")
        if message.findtext("source") == source and translation.get("type") not in ("vanished", "obsolete"):
            found = source if lang == "en" else translation.text
if not found:
    sys.exit(f"no text '{source}' of {context} in {catalogue}")
i = 0
while i + 1 < len(found):
    if found[i] == "&":
        if found[i + 1] == "&":
            i += 2
            continue
        letter = found[i + 1].lower()
        if not (letter.isascii() and letter.isalnum()):
            sys.exit(f"the mnemonic of '{found}' is not on a key of the virtual keyboard")
        print(letter)
        sys.exit(0)
    i += 1
sys.exit(2)
PY
mnemonic() {
    # English texts are the catalogues' sources; the German catalogue lists them all.
    local catalogue="$repo/ts/sealpad_${lang}.ts"
    [ "$lang" = en ] && catalogue="$repo/ts/sealpad_de.ts"
    python3 "$work/mnemonic.py" "$catalogue" "$lang" "$1" "$2"
}
# The keys that choose a menu entry, in $press: Alt and the menu's mnemonic, then the entry's
# mnemonic. An entry without one, or "-" for one whose letter another entry shares, is reached
# by the keys given after it (counted from the first entry, which is current when a menu opens
# from the keyboard).
menu() {
    local context=$1 title=$2 entry=$3 letter rc=2
    shift 3
    letter=$(mnemonic "$context" "$title") || fail "the menu '$title' of $context has no mnemonic"
    press=("alt+$letter")
    if [ "$entry" != - ]; then
        rc=0
        letter=$(mnemonic "$context" "$entry") || rc=$?
    fi
    case $rc in
    0) press+=("$letter") ;;
    2) press+=("$@") ;;
    *)
        # A renamed entry is still found by its place, if the script knows it.
        [ $# -gt 0 ] || fail "the script names an entry the program no longer has: '$entry'"
        echo "screenshots: '$entry' is not in the catalogue any more; reached by its place" >&2
        press+=("$@")
        ;;
    esac
}

# The program's windows on screen, not counting menus and tool tips.
windows() {
    local id type
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
        type=$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null) || continue
        case "$type" in
        *"= _NET_WM_WINDOW_TYPE_NORMAL"* | *"= _NET_WM_WINDOW_TYPE_DIALOG"*) echo "$id" ;;
        esac
    done
}
focus() {
    timeout 15 xdotool windowfocus --sync "$1" || fail "window $1 took no focus"
    sleep 0.2
}
# Presses keys in a window (none: only waits) and waits for the window they open, which
# becomes $win; of a window and a dialog opened together, the dialog.
opens() {
    local from=$1 before id new=() deadline
    shift
    before=$(windows)
    if [ $# -gt 0 ]; then
        focus "$from"
        xdotool key --delay 150 "$@"
    fi
    deadline=$((SECONDS + patience))
    while [ ${#new[@]} -eq 0 ]; do
        [ $SECONDS -lt $deadline ] || fail "no window opened after: $*"
        kill -0 "$app" 2>/dev/null || fail "the program ended while a window was awaited after: $*"
        sleep 0.3
        for id in $(windows); do
            grep -qx "$id" <<<"$before" || new+=("$id")
        done
    done
    win=${new[0]}
    for id in "${new[@]}"; do
        if xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q "window id"; then win=$id; fi
    done
}
# Presses keys in a window and waits until it has gone.
closes() {
    local id=$1 deadline=$((SECONDS + patience))
    shift
    focus "$id"
    xdotool key --delay 150 "$@"
    # Not a pipe into grep -q: under pipefail the list's writer may die of SIGPIPE when grep has
    # its match, and the window would count as gone.
    while grep -qx "$id" <<<"$(windows)"; do
        [ $SECONDS -lt $deadline ] || fail "window $id stayed after: $*"
        sleep 0.3
    done
}
# The program's open menus: windows of their own that no window manager would frame (and that
# need not be typed as menus).
popups() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
        if xwininfo -id "$id" 2>/dev/null | grep "Override Redirect State" | grep -q yes; then echo "$id"; fi
    done
}
# Presses keys in a window and waits for the menu they open, which becomes $popup.
pops() {
    local from=$1 deadline
    shift
    focus "$from"
    xdotool key --delay 150 "$@"
    deadline=$((SECONDS + patience))
    until popup=$(popups | head -n 1) && [ -n "$popup" ]; do
        [ $SECONDS -lt $deadline ] || fail "no menu opened after: $*"
        grep -qx "$from" <<<"$(windows)" || fail "the window closed instead of opening a menu after: $*"
        sleep 0.3
    done
}
shot() {
    # Without a window manager a window keeps the place the program gave it; one that reaches
    # past the screen's edge would be cut.
    xdotool windowmove "$1" 0 0
    sleep "$settle"
    import -window "$1" "$out/$2-$tag.png"
    echo "$out/$2-$tag.png: $(xdotool getwindowname "$1")"
}
# A window with the menu open over it, taken from the screen: the part both of them cover.
shot_menu() {
    local id left=100000 top=100000 right=0 bottom=0 X Y WIDTH HEIGHT WINDOW SCREEN
    sleep "$settle"
    for id in "$1" "$2"; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$X" -lt "$left" ] && left=$X
        [ "$Y" -lt "$top" ] && top=$Y
        [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
        [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
    done
    import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out/$3-$tag.png"
    echo "$out/$3-$tag.png: $(xdotool getwindowname "$1") and its menu"
}
start() {
    conf
    (cd "$work" && QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$work/config" \
        QT_SCALE_FACTOR="$scale" LC_ALL=C.UTF-8 exec "$folder/sealpad" "$@") >"$work/sealpad.log" 2>&1 &
    app=$!
    opens ""
    main=$win
    focus "$main"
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

# Which pictures: scale:language:theme, all of them unless SCREENSHOTS_VARIANTS names some.
all_variants="1:en:light 1:en:dark 1:de:light 2:en:light 2:en:dark 2:de:light"
variants=${SCREENSHOTS_VARIANTS:-$all_variants}
mkdir -p "$out"
if [ "$variants" = "$all_variants" ]; then
    # Pictures of windows the script no longer takes do not linger; the bundle's are another
    # script's.
    find "$out" -name '*.png' ! -name 'bundle-*' -delete
fi
cat >"$work/letter.txt" <<'TXT'
Dear Carol,

the keys for the cellar are under the third flower pot from the left.
Please water the tomatoes on Thursday.

Alice
TXT
cp "$repo/tests/data/bob.pub.asc" "$work/bob.asc"
# A mail with an attachment from Alice to Bob, signed by her and encrypted for him.
mailhome="$work/mailhome"
mkdir -m 700 "$mailhome"
"$folder/bin/gpg" --homedir "$mailhome" --batch --import "$repo/tests/data/alice.sec.asc" "$repo/tests/data/bob.pub.asc" 2>/dev/null
python3 "$repo/tests/data/mime/make_message.py" modern "$repo/tests/data/mime/report.pdf" |
    "$folder/bin/gpg" --homedir "$mailhome" --batch --trust-model always --armor --local-user alice@example.org \
        --sign --encrypt --recipient bob@example.org >"$work/mail.asc" 2>/dev/null
gpgconf --homedir "$mailhome" --kill gpg-agent 2>/dev/null || true

# Every window, in the language $lang, the theme and the scale set.
all_windows() {
    # First start: no keys, the hint in the key dock.
    keys
    start
    shot "$main" first-start
    stop

    keys alice.sec.asc carol.pub.asc dave.pub.asc
    # Main window with a letter; the find bar; the letter encrypted for the ticked key.
    start "$work/letter.txt"
    shot "$main" main-window
    focus "$main"
    xdotool key ctrl+f
    sleep 0.5
    xdotool type --delay 40 "tomatoes"
    xdotool key Return
    shot "$main" find-bar
    # Encrypt (Ctrl+E) for Carol's key, which is not certified: the question first, answered
    # Encrypt Anyway.
    xdotool key Escape
    opens "$main" ctrl+e
    shot "$win" uncertified-warning
    closes "$win" "alt+$(mnemonic UncertifiedWarning "&Encrypt Anyway")"
    shot "$main" main-window-encrypted

    # The user guide (F1), closed with the platform's Close key.
    opens "$main" F1
    shot "$win" user-guide
    closes "$win" ctrl+F4

    # Key management (Keys > Key Management, the entry after the import submenu).
    menu GpgWin "&Keys" "Key Management" Down Return
    opens "$main" "${press[@]}"
    mgmt=$win
    shot "$mgmt" key-management
    # Alice's key chosen from the keyboard: from the search field into the list, then her name.
    focus "$mgmt"
    xdotool key Tab
    xdotool type --delay 40 "alice"
    # Key > Show Key Details, the menu's last entry: her key pair, with its owner trust and the
    # line about its revocation certificate.
    menu KeyMgmt "&Key" "Show Key Details" Up Return
    opens "$mgmt" "${press[@]}"
    details=$win
    shot "$details" key-details
    # Its Change Key button has no mnemonic: it is the widget before Close, which comes before
    # the first one, where the focus starts. Space opens its menu.
    pops "$details" shift+Tab shift+Tab space
    shot_menu "$details" "$popup" change-key-menu
    xdotool key Escape
    sleep 0.5
    [ -z "$(popups)" ] || fail "the Change Key menu stayed open"
    closes "$details" Escape
    # Key > Change Expiry Date..., Add User ID..., Add Subkey... and Revoke Key... for her key
    # pair, each dialog left with Escape.
    menu KeyMgmt "&Key" "Change Expir&y Date..."
    opens "$mgmt" "${press[@]}"
    shot "$win" change-expiry
    closes "$win" Escape
    menu KeyMgmt "&Key" "Add &User ID..."
    opens "$mgmt" "${press[@]}"
    shot "$win" add-user-id
    closes "$win" Escape
    menu KeyMgmt "&Key" "Add Su&bkey..."
    opens "$mgmt" "${press[@]}"
    shot "$win" add-subkey
    closes "$win" Escape
    menu KeyMgmt "&Key" "Re&voke Key..."
    opens "$mgmt" "${press[@]}"
    shot "$win" revoke-key
    closes "$win" Escape
    # Key > Delete Selected Key(s), the entry before the last: the question, answered No.
    menu KeyMgmt "&Key" "Delete Selected Key(s)" Up Up Return
    opens "$mgmt" "${press[@]}"
    shot "$win" delete-question
    closes "$win" Escape
    # Key > Certify Key... for Carol's key.
    focus "$mgmt"
    sleep 0.5
    xdotool type --delay 40 "carol"
    menu KeyMgmt "&Key" "Cer&tify Key..."
    opens "$mgmt" "${press[@]}"
    shot "$win" certify-key
    closes "$win" Escape
    # Key > Look Up on Key Server...: the search dialog, which asks the server only when told to
    # search; none runs here.
    menu KeyMgmt "&Key" "&Look Up on Key Server..."
    opens "$mgmt" "${press[@]}"
    shot "$win" key-server-search
    closes "$win" Escape

    # Key generation (Keys > Generate Key Pair...), over key management.
    menu GpgWin "&Keys" "&Generate Key Pair..."
    opens "$main" "${press[@]}"
    gen=$win
    focus "$gen"
    xdotool type --delay 40 "Carol Example"
    xdotool key Tab
    xdotool type --delay 40 "carol@example.org"
    shot "$gen" key-generation
    closes "$gen" Escape
    menu KeyMgmt "&File" "&Close Key Management"
    closes "$mgmt" "${press[@]}"

    # File encryption (Crypt > File Encryption), set to encrypt.
    menu GpgWin "&Crypt" "&File Encryption"
    opens "$main" "${press[@]}"
    files=$win
    focus "$files"
    xdotool key "alt+$(mnemonic FileEncryptionDialog "&Encrypt")"
    shot "$files" file-encryption
    closes "$files" Escape

    # Settings (Edit > Settings, the menu's last entry: its letter is Cut's too).
    menu GpgWin "&Edit" - Up Return
    opens "$main" "${press[@]}"
    shot "$win" settings
    closes "$win" Escape

    # About (Help > About).
    menu GpgWin "&Help" "&About" Down Return
    opens "$main" "${press[@]}"
    shot "$win" about
    closes "$win" Escape
    stop

    # Bob decrypts the mail (Ctrl+D): his passphrase asked, then the text, the attachment and
    # Alice's signature.
    keys bob.sec.asc alice.pub.asc
    start "$work/mail.asc"
    opens "$main" ctrl+d
    prompt=$win
    shot "$prompt" passphrase-prompt
    focus "$prompt"
    xdotool type --delay 40 "bob-secret"
    closes "$prompt" Return
    sleep 2
    shot "$main" decrypted-mail
    stop

    # The summary after importing Bob's key from the editor (Keys > Import Key From > Editor),
    # new to the key database.
    keys alice.sec.asc carol.pub.asc
    start "$work/bob.asc"
    menu GpgWin "&Keys" "&Import Key From..."
    local submenu=("${press[@]}")
    menu GpgWin "&Keys" "&Editor"
    opens "$main" "${submenu[@]}" "${press[1]}"
    shot "$win" import-summary
    closes "$win" Escape
    stop
}

shown=""
for variant in $variants; do
    IFS=: read -r scale lang look <<<"$variant"
    if [ "$shown" != "$scale" ]; then
        if [ "$scale" = 1 ]; then display_up 1280x800x24; else display_up 2560x1600x24; fi
        shown=$scale
    fi
    theme "$look"
    if [ "$lang" = en ]; then tag="${scale}x-$look"; else tag="$lang-${scale}x-$look"; fi
    all_windows
done
