#!/usr/bin/env bash
# Registers this portable folder with the desktop for the current user: a menu entry that
# starts the program from here, its icon, and the AppStream description. Run it again
# after moving the folder; pass --remove to undo.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
data=${XDG_DATA_HOME:-$HOME/.local/share}
id=org.example.sealpad
# The icon in every size the folder has (icons/<N>x<N>/sealpad.png).
sizes=()
for picture in "$here"/icons/*x*/sealpad.png; do
    [ -e "$picture" ] && sizes+=("$(basename "$(dirname "$picture")")")
done
if [ "${1:-}" = "--remove" ]; then
    rm -f "$data/applications/$id.desktop" "$data/metainfo/$id.metainfo.xml" "$data/icons/hicolor/32x32/apps/$id.png"
    for size in "${sizes[@]}"; do rm -f "$data/icons/hicolor/$size/apps/$id.png"; done
    exit 0
fi
mkdir -p "$data/applications" "$data/icons/hicolor/32x32/apps" "$data/metainfo"
exec_path=$(printf '%s' "$here/sealpad" | sed 's/[\\"`$]/\\&/g')
sed "s|^Exec=.*|Exec=\"$exec_path\" %f|" "$here/desktop/$id.desktop" > "$data/applications/$id.desktop"
cp "$here/icons/sealpad.png" "$data/icons/hicolor/32x32/apps/$id.png"
for size in "${sizes[@]}"; do
    mkdir -p "$data/icons/hicolor/$size/apps"
    cp "$here/icons/$size/sealpad.png" "$data/icons/hicolor/$size/apps/$id.png"
done
cp "$here/desktop/$id.metainfo.xml" "$data/metainfo/$id.metainfo.xml"
command -v update-desktop-database >/dev/null && update-desktop-database "$data/applications" || true
echo "Registered $here/sealpad as $id"
