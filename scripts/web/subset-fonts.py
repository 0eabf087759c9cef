#!/usr/bin/python3
"""Subsets the game's fonts for the browser build.

For every key of <assets>/fonts/fonts.json, takes its first candidate file that is
installed (with its face for a .ttc collection) and keeps only the characters the game
can show: every string of the localization table in all languages, printable ASCII
(numbers, the money suffixes K M B T Q and the letter runs aa..ZZ, exponents) and the
non-ASCII characters of the game's own string literals (language names, the ellipsis).
Layout features stay (kerning, ligatures, vertical forms); hinting goes.

Writes <out>/fonts/<file> and <out>/fonts/fonts.json, in the format of the game's
fonts.json, with paths under /assets/fonts (where the page mounts the assets). Keys
that share a file and face share one output file. A font already subset from the same
inputs is kept, so a second run is quick.

Exit 1 with the reason when a key has no installed file or a file cannot be subset.
"""

import argparse
import hashlib
import json
import os
import re
import sys
from pathlib import Path

from fontTools import subset, version as fonttools_version
from fontTools.ttLib import TTFont

MOUNT = "/assets/fonts"
STAMP = "fonts.stamp.json"
# Strings and the comments that may hold quote marks, in C++ source: only the strings count.
CPP_TOKEN = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)


def fail(message):
    print(f"subset-fonts: {message}", file=sys.stderr)
    sys.exit(1)


def strings_of(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for value in node.values():
            yield from strings_of(value)
    elif isinstance(node, list):
        for value in node:
            yield from strings_of(value)


def table_characters(assets):
    path = assets / "tables" / "LocalizationTable.json"
    try:
        table = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        fail(f"cannot read {path}: {error}")
    return {c for text in strings_of(table) for c in text}


def literal_characters(sources):
    found = set()
    for path in sorted(sources.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        for token in CPP_TOKEN.findall(path.read_text(encoding="utf-8", errors="replace")):
            if token[0] in "\"'":
                found.update(c for c in token if ord(c) > 0x7E)
    return found


def needed_characters(assets, sources):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    chars |= table_characters(assets)
    chars |= literal_characters(sources)
    return sorted(c for c in chars if c.isprintable() or c == " ")


def read_font_list(assets):
    path = assets / "fonts" / "fonts.json"
    try:
        fonts = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        fail(f"cannot read {path}: {error}")
    if not isinstance(fonts, dict):
        fail(f"{path}: not an object of font keys")
    chosen = {}
    for key, candidates in fonts.items():
        if not isinstance(candidates, list):
            fail(f"{path}: {key}: not a list of font files")
        for candidate in candidates:
            if isinstance(candidate, str):
                file, face = candidate, 0
            elif isinstance(candidate, dict) and isinstance(candidate.get("file"), str):
                file, face = candidate["file"], candidate.get("face", 0)
            else:
                fail(f"{path}: {key}: {candidate!r} is not a file or {{file, face}}")
            if not isinstance(face, int) or face < 0:
                fail(f"{path}: {key}: face {face!r} is not a number of 0 or more")
            if os.path.isfile(file):
                chosen[key] = (file, face)
                break
        else:
            fail(f"{key}: none of its files is installed ({', '.join(map(str, candidates))})")
    return chosen


def open_font(file, face):
    try:
        return TTFont(file, fontNumber=face if file.lower().endswith((".ttc", ".otc")) else -1)
    except Exception as error:  # fontTools raises many kinds for a bad file
        fail(f"cannot open {file} face {face}: {error}")


def output_names(sources):
    """One file name per (file, face), from the file's name, its face and its outlines."""
    names, taken = {}, set()
    for file, face in sources:
        stem = Path(file).stem + (f"-{face}" if file.lower().endswith((".ttc", ".otc")) else "")
        font = open_font(file, face)
        ext = ".otf" if "CFF " in font or "CFF2" in font else ".ttf"
        font.close()
        name, n = stem + ext, 1
        while name in taken:
            n += 1
            name = f"{stem}_{n}{ext}"
        taken.add(name)
        names[(file, face)] = name
    return names


def input_stamp(file, face, chars):
    info = os.stat(file)
    digest = hashlib.sha256()
    for part in (file, str(face), str(info.st_size), str(info.st_mtime_ns), "".join(chars),
                 fonttools_version, Path(__file__).read_text(encoding="utf-8")):
        digest.update(part.encode("utf-8"))
        digest.update(b"\0")
    return digest.hexdigest()


def subset_font(file, face, chars, target):
    font = open_font(file, face)
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = False
    options.notdef_outline = True
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    part = target.with_name(target.name + ".part")
    font.save(part)
    font.close()
    os.replace(part, target)


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--assets", type=Path, default=here.parent.parent / "assets")
    parser.add_argument("--sources", type=Path, default=here.parent.parent / "src",
                        help="the game's sources, for the characters of its own strings")
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()

    chars = needed_characters(args.assets, args.sources)
    chosen = read_font_list(args.assets)
    sources = list(dict.fromkeys(chosen.values()))
    names = output_names(sources)
    fonts_dir = args.out / "fonts"
    fonts_dir.mkdir(parents=True, exist_ok=True)
    stamp_path = args.out / STAMP
    try:
        stamps = json.loads(stamp_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        stamps = {}

    new_stamps = {}
    for file, face in sources:
        name = names[(file, face)]
        target = fonts_dir / name
        stamp = input_stamp(file, face, chars)
        if stamps.get(name) != stamp or not target.is_file():
            try:
                subset_font(file, face, chars, target)
            except Exception as error:  # fontTools raises many kinds for a font it cannot subset
                fail(f"cannot subset {file} face {face}: {error}")
            state = "subset"
        else:
            state = "kept"
        new_stamps[name] = stamp
        font = TTFont(target)
        glyphs = len(font.getGlyphOrder())
        font.close()
        keys = ", ".join(k for k, v in chosen.items() if v == (file, face))
        print(f"{name}: {target.stat().st_size} bytes, {glyphs} glyphs, from {file} face {face} "
              f"({os.path.getsize(file)} bytes), {state}; keys {keys}")

    for stale in fonts_dir.iterdir():
        if stale.name != "fonts.json" and stale.name not in new_stamps:
            stale.unlink()
    listing = {key: [f"{MOUNT}/{names[source]}"] for key, source in chosen.items()}
    (fonts_dir / "fonts.json").write_text(json.dumps(listing, indent=2, ensure_ascii=False) + "\n",
                                          encoding="utf-8")
    stamp_path.write_text(json.dumps(new_stamps, indent=2) + "\n", encoding="utf-8")
    print(f"subset-fonts: {len(chars)} characters, {len(sources)} font files")


if __name__ == "__main__":
    main()
