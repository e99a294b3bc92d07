#!/usr/bin/env bash
# Brings ts/*.ts up to date with the code without losing a translation when a text moves to
# another class (its translation context changes):
#   1. lupdate keeps the texts that left the code as "vanished";
#   2. every text still unfinished (lupdate's guesses from similar texts included) takes the
#      translation of the same source (and comment and plural form) from a vanished entry, or from the donor catalogues named in $TS_DONORS
#      (folders holding sealpad_<code>.ts, e.g. another branch's ts/);
#   3. lupdate -no-obsolete drops what has left the code for good.
# Run from anywhere; needs Qt's lupdate (qt6-l10n-tools) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
sources=(src/core src/mime src/gui)

"$lupdate" -locations none -extensions cpp,h "${sources[@]}" -ts ts/sealpad_*.ts >/dev/null
python3 - ts/sealpad_*.ts <<'EOF'
import os, sys
import xml.etree.ElementTree as ET

donor_dirs = [d for d in os.environ.get("TS_DONORS", "").split(":") if d]

def key(message):
    return (message.findtext("source") or "", message.findtext("comment") or "",
            message.get("numerus") == "yes")

def done(translation):
    return translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete")

def known(root, include_vanished):
    table = {}
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None:
            continue
        kind = translation.get("type")
        if kind in ("vanished", "obsolete") and not include_vanished:
            continue
        if kind == "unfinished":
            continue
        if (translation.text or "").strip() or len(translation):
            table.setdefault(key(message), translation)
    return table

for path in sys.argv[1:]:
    tree = ET.parse(path)
    root = tree.getroot()
    table = known(root, True)
    for folder in donor_dirs:
        donor = os.path.join(folder, os.path.basename(path))
        if os.path.exists(donor):
            for k, v in known(ET.parse(donor).getroot(), True).items():
                table.setdefault(k, v)
    carried = 0
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") != "unfinished":
            continue
        source = table.get(key(message))
        if source is None:
            continue
        message.remove(translation)
        copy = ET.fromstring(ET.tostring(source))
        copy.attrib.pop("type", None)
        copy.tail = translation.tail
        message.append(copy)
        carried += 1
    tree.write(path, encoding="utf-8", xml_declaration=True)
    print(f"{os.path.basename(path)}: {carried} moved translations carried over")
EOF
"$lupdate" -no-obsolete -locations none -extensions cpp,h "${sources[@]}" -ts ts/sealpad_*.ts
