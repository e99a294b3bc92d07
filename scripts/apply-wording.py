#!/usr/bin/env python3
"""Applies the English wording fixes of scripts/wording.tsv and keeps the catalogues whole.

Each row of the table names an old English text, its new text, an optional "near" pattern
and the new text's translation for every catalogue. The script
  1. replaces the old text where it is the source text of a tr(), translate() or
     QT_TRANSLATE_NOOP() call in src/ (a row with a "near" pattern only where that regular
     expression matches the four lines before the text up to the end of its statement, the
     text itself written "@", so a title like "Application" gets the name of the operation of
     its own box), and runs clang-format on the files it changed;
  2. replaces, for rows without a "near" pattern, every string literal in tests/ that is the
     old text (or holds it, for a text of a sentence's length), and the old text quoted in
     README.md and dist/help/*.html;
  3. brings ts/*.ts up to date with scripts/update-translations.sh and gives every new text
     that is unfinished there the table's translation, so that no translation is lost or
     left unfinished.
A second run changes nothing. Run it from anywhere, again after every merge; it prints what it
changed and notes a catalogue whose finished translation of a new text differs from the table.
"""
import csv
import glob
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = {"de": "de", "fr": "fr", "es": "es", "ru": "ru", "pt_BR": "pt_br"}  # column: ts suffix
TR_CALLS = {"tr": 0, "QT_TR_NOOP": 0, "translate": 1, "QT_TRANSLATE_NOOP": 1}  # index of the source argument
NEAR_LINES_BEFORE = 4
LONG_TEXT = 20  # shorter texts are replaced in tests only where they are the whole literal

ESCAPES = {"n": "\n", "t": "\t", "\\": "\\", '"': '"', "'": "'", "r": "\r", "?": "?"}


def table_text(field):
    # The table writes a line break as \n and a backslash as \\.
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), field)


def read_table():
    path = os.path.join(ROOT, "scripts", "wording.tsv")
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    table = []
    for number, row in enumerate(rows, start=2):
        entry = {k: table_text(v) for k, v in row.items() if k != "near"}
        entry["near"] = re.compile(row["near"]) if row["near"] else None
        missing = [c for c in ["old", "new", *LANGUAGES] if not entry.get(c)]
        if missing:
            sys.exit(f"wording.tsv:{number}: empty {', '.join(missing)}")
        table.append(entry)
    return table


def tokens(text):
    """C++ tokens that matter here: ('id', name), ('str', value), ('punct', char), with spans.

    Comments and character literals are skipped; a string literal whose escapes are not
    understood has the value None and is never replaced."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    escaped = ESCAPES.get(text[j + 1])
                    value = None if value is None or escaped is None else value + [escaped]
                    j += 2
                else:
                    if value is not None:
                        value.append(text[j])
                    j += 1
            yield ("str", None if value is None else "".join(value), i, j + 1)
            i = j + 1
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            name = text[i:j]
            if j < n and text[j] == '"' and name in ("R", "u8R", "uR", "UR", "LR"):
                # A raw string: skipped whole.
                delimiter = text[j + 1 : text.index("(", j)]
                i = text.index(")" + delimiter + '"', j) + len(delimiter) + 2
                continue
            if j < n and text[j] == '"' and name in ("u8", "u", "U", "L"):
                i = j  # the prefix of a literal: the literal follows
                continue
            yield ("id", name, i, j)
            i = j
        else:
            yield ("punct", c, i, i + 1)
            i += 1


def literal_groups(toks):
    """Runs of adjacent string literals ("a" "b" is one text), as (first index, last index)."""
    k = 0
    while k < len(toks):
        if toks[k][0] != "str":
            k += 1
            continue
        end = k
        while end + 1 < len(toks) and toks[end + 1][0] == "str":
            end += 1
        yield k, end
        k = end + 1


def group_value(toks, first, last):
    parts = [toks[k][1] for k in range(first, last + 1)]
    return None if any(p is None for p in parts) else "".join(parts)


def translated_groups(toks):
    """The literal groups that are the source text of a translation call."""
    groups = {first: last for first, last in literal_groups(toks)}
    for k, tok in enumerate(toks):
        if tok[0] != "id" or tok[1] not in TR_CALLS or k + 1 >= len(toks) or toks[k + 1][1] != "(":
            continue
        position = k + 2
        for _ in range(TR_CALLS[tok[1]]):
            if position not in groups:
                break
            position = groups[position] + 1
            if position >= len(toks) or toks[position][1] != ",":
                break
            position += 1
        else:
            if position in groups:
                yield position, groups[position]


def c_literal(value):
    out = value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    return '"' + out + '"'


def near_window(text, start, end):
    """The four lines before the text up to the end of its statement; the text itself is "@"."""
    line_start = start
    for _ in range(NEAR_LINES_BEFORE + 1):
        line_start = text.rfind("\n", 0, line_start)
        if line_start < 0:
            line_start = 0
            break
    statement_end = text.find(";", end)
    statement_end = len(text) if statement_end < 0 else statement_end + 1
    return text[line_start:start] + "@" + text[end:statement_end]


def rewrite_code(path, table, translated_only):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    toks = list(tokens(text))
    groups = translated_groups(toks) if translated_only else literal_groups(toks)
    edits = []
    for first, last in groups:
        value = group_value(toks, first, last)
        start, end = toks[first][2], toks[last][3]
        if value is None:
            continue
        replaced = value
        for row in table:
            if row["near"] is not None and (not translated_only or not row["near"].search(near_window(text, start, end))):
                continue
            if row["old"] == value:
                replaced = row["new"]
                break
            # A test builds a long text from pieces: a sentence is replaced inside its piece.
            if not translated_only and len(row["old"]) >= LONG_TEXT:
                replaced = replaced.replace(row["old"], row["new"])
        if replaced != value:
            edits.append((start, end, c_literal(replaced)))
    for start, end, literal in reversed(edits):
        text = text[:start] + literal + text[end:]
    if edits:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return len(edits)


def doc_pattern(old):
    words = [re.escape(w) for w in old.replace("&", "").split()]
    return re.compile(r"(?<![\w-])" + r"\s+".join(words) + r"(?![\w-])")


def rewrite_doc(path, table):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    count = 0
    for row in table:
        if row["near"] is not None or "\n" in row["old"]:
            continue
        words = row["new"].replace("&", "").split(" ")

        def keep_breaks(match):
            # The quote keeps its line breaks, so the paragraph stays wrapped as it was.
            breaks = re.findall(r"\s+", match.group(0)) + [" "] * len(words)
            return words[0] + "".join(b + w for b, w in zip(breaks, words[1:]))

        text, n = doc_pattern(row["old"]).subn(keep_breaks, text)
        count += n
    if count:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    return count


def rename_in_catalogue(path, language, table):
    """Turns each old text into its new one where it stands, so the translation keeps its place.

    A text that a "near" row replaces keeps its message (another box may still use it) and gets
    the new texts beside it; update-translations.sh then drops every message the code no longer
    uses."""
    tree = ET.parse(path)
    changed = 0
    for context in tree.getroot().iter("context"):
        messages = list(context.iter("message"))
        sources = {m.findtext("source") or "" for m in messages}
        for message in messages:
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if message.get("numerus") == "yes" or translation is None or translation.get("type") in ("vanished", "obsolete"):
                continue
            rows = [row for row in table if row["old"] == source and row["new"] not in sources]
            for row in rows:
                sources.add(row["new"])
                if row["near"] is None:
                    message.find("source").text = row["new"]
                    translation.attrib.pop("type", None)
                    translation.text = row[language]
                    changed += 1
                    break
                added = ET.fromstring(ET.tostring(message))
                added.find("source").text = row["new"]
                added.find("translation").attrib.pop("type", None)
                added.find("translation").text = row[language]
                context.insert(list(context).index(message) + 1, added)
                changed += 1
    if changed:
        tree.write(path, encoding="utf-8", xml_declaration=True)
    return changed


def fill_catalogue(path, language, table):
    """Gives each unfinished new text the table's translation; returns (filled, notes)."""
    wanted = {}
    for row in table:
        wanted.setdefault(row["new"], row[language])
    tree = ET.parse(path)
    filled, notes = 0, []
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if source not in wanted or message.get("numerus") == "yes" or translation is None:
                continue
            if translation.get("type") == "unfinished" or not (translation.text or "").strip():
                translation.attrib.pop("type", None)
                translation.text = wanted[source]
                filled += 1
            elif translation.text != wanted[source]:
                notes.append(f"{os.path.basename(path)}: {context.findtext('name')} {source!r} keeps "
                             f"{translation.text!r}, the table says {wanted[source]!r}")
    if filled:
        tree.write(path, encoding="utf-8", xml_declaration=True)
    return filled, notes


def update_catalogues():
    subprocess.run([os.path.join(ROOT, "scripts", "update-translations.sh")], check=True,
                   stdout=subprocess.DEVNULL)


def main():
    table = read_table()
    changed_code = []
    for path in sorted(glob.glob(os.path.join(ROOT, "src", "**", "*.cpp"), recursive=True) +
                       glob.glob(os.path.join(ROOT, "src", "**", "*.h"), recursive=True)):
        n = rewrite_code(path, table, translated_only=True)
        if n:
            changed_code.append(path)
            print(f"{os.path.relpath(path, ROOT)}: {n} texts")
    for path in sorted(glob.glob(os.path.join(ROOT, "tests", "**", "*.cpp"), recursive=True)):
        n = rewrite_code(path, table, translated_only=False)
        if n:
            changed_code.append(path)
            print(f"{os.path.relpath(path, ROOT)}: {n} texts")
    if changed_code:
        subprocess.run([os.environ.get("CLANG_FORMAT", "clang-format"), "-i", *changed_code], check=True)
    for path in [os.path.join(ROOT, "README.md"), *sorted(glob.glob(os.path.join(ROOT, "dist", "help", "*.html")))]:
        n = rewrite_doc(path, table)
        if n:
            print(f"{os.path.relpath(path, ROOT)}: {n} texts")

    catalogues = {language: os.path.join(ROOT, "ts", f"sealpad_{suffix}.ts") for language, suffix in LANGUAGES.items()}
    for language, path in catalogues.items():
        rename_in_catalogue(path, language, table)
    update_catalogues()
    refilled = False
    for language, path in catalogues.items():
        filled, notes = fill_catalogue(path, language, table)
        refilled |= filled > 0
        if filled:
            print(f"{os.path.relpath(path, ROOT)}: {filled} translations set")
        for note in notes:
            print("note:", note)
    if refilled:
        update_catalogues()  # lupdate's own layout again


if __name__ == "__main__":
    main()
