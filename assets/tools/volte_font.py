#!/usr/bin/python3
"""Builds the module's "Volte" font files from the Debian fonts-inter OpenType files.

Each weight is subset to Latin (Basic Latin, Latin-1 Supplement, Latin Extended-A and
General Punctuation, plus a few common signs) and renamed to the family "Volte" in the
name table and in the CFF table. The output is byte-for-byte repeatable: timestamps are
taken from the source files, never from the clock.

Usage: volte_font.py SOURCE_DIR COPYRIGHT_FILE OUTPUT_DIR
"""
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Volte"

# Style name -> OS/2 weight class. Regular and Bold are the style-linked pair of the family.
STYLES = [
    ("Thin", 100),
    ("ExtraLight", 200),
    ("Light", 300),
    ("Regular", 400),
    ("Medium", 500),
    ("SemiBold", 600),
    ("Bold", 700),
    ("ExtraBold", 800),
    ("Black", 900),
]

UNICODES = (
    list(range(0x0020, 0x007F))  # Basic Latin
    + list(range(0x00A0, 0x0100))  # Latin-1 Supplement
    + list(range(0x0100, 0x0180))  # Latin Extended-A
    + list(range(0x2000, 0x2070))  # General Punctuation (incl. U+2019, U+2026)
    + [0x20AC, 0x2122, 0x2212]  # euro, trade mark, minus
)

LAYOUT_FEATURES = ["kern", "liga", "calt", "ccmp", "locl", "mark", "mkmk", "case", "tnum"]

# Name records that carried the source family's name or trademark.
DROPPED_NAME_IDS = {7, 18, 21, 22, 25}


def style_names(style):
    """(legacy family, legacy subfamily, full name, PostScript name) of one style."""
    if style in ("Regular", "Bold"):
        legacy_family, legacy_sub = FAMILY, style
    else:
        legacy_family, legacy_sub = f"{FAMILY} {style}", "Regular"
    full = f"{FAMILY} {style}"
    return legacy_family, legacy_sub, full, f"{FAMILY}-{style}"


def build_one(src, style, weight, dst):
    font = TTFont(src, recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = LAYOUT_FEATURES
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.hinting = False
    options.desubroutinize = False
    subsetter = subset.Subsetter(options=options)
    subsetter.populate(unicodes=UNICODES)
    subsetter.subset(font)

    version = font["name"].getDebugName(5) or "Version 1.0"
    version = re.sub(r";git-[0-9a-f]+", "", version)
    legacy_family, legacy_sub, full, ps_name = style_names(style)
    records = {
        1: legacy_family,
        2: legacy_sub,
        3: f"{ps_name};{version.replace('Version ', '')};subset",
        4: full,
        5: f"{version}; Volte subset",
        6: ps_name,
        16: FAMILY,
        17: style,
    }
    name = font["name"]
    name.names = [n for n in name.names if n.nameID not in DROPPED_NAME_IDS]
    for name_id, text in records.items():
        name.removeNames(nameID=name_id)
        name.setName(text, name_id, 3, 1, 0x409)
    # Nothing but the copyright notice and the licence may still name the source family.
    for n in name.names:
        if n.nameID not in (0, 13, 14) and "Inter" in n.toUnicode():
            raise SystemExit(f"{dst.name}: name {n.nameID} still reads {n.toUnicode()!r}")

    os2 = font["OS/2"]
    os2.usWeightClass = weight
    # fsSelection: bit 0 italic, bit 5 bold, bit 6 regular; macStyle bit 0 bold.
    os2.fsSelection &= ~((1 << 0) | (1 << 5) | (1 << 6))
    if style == "Bold":
        os2.fsSelection |= 1 << 5
        font["head"].macStyle = 0x1
    else:
        font["head"].macStyle = 0x0
        if style == "Regular":
            os2.fsSelection |= 1 << 6
    os2.achVendID = "NONE"

    cff = font["CFF "].cff
    cff.fontNames = [ps_name]
    top = cff.topDictIndex[0]
    top.FamilyName = FAMILY
    top.FullName = full
    if hasattr(top, "Weight"):
        top.Weight = style
    top.Notice = ""

    font.save(dst, reorderTables=True)


def copyright_line(copyright_file):
    text = Path(copyright_file).read_text(encoding="utf-8")
    match = re.search(r"^Files: \*\nCopyright: (.+)$", text, re.M)
    if not match:
        raise SystemExit(f"no copyright line in {copyright_file}")
    return "Copyright (c) " + match.group(1).strip()


def licence_text(copyright_file):
    text = Path(copyright_file).read_text(encoding="utf-8")
    match = re.search(r"^License: OFL-1\.1\n((?: .*\n)+)", text, re.M)
    if not match:
        raise SystemExit(f"no OFL text in {copyright_file}")
    body = []
    for line in match.group(1).splitlines():
        line = line[1:] if line.startswith(" ") else line
        body.append("" if line == "." else line)
    return "\n".join(body).rstrip() + "\n"


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    src_dir, copyright_file, out_dir = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    out_dir.mkdir(parents=True, exist_ok=True)
    for style, weight in STYLES:
        build_one(src_dir / f"Inter-{style}.otf", style, weight, out_dir / f"{FAMILY}-{style}.otf")

    header = f"""Volte is a renamed and subsetted build of the typeface Inter, made from the
OpenType files of the Debian package fonts-inter by assets/tools/make-assets:
the fonts keep the Latin characters only and carry the family name "Volte".
It is a Modified Version under the licence below and is distributed under
the same licence.

{copyright_line(copyright_file)}
(recorded in the font files as "{TTFont(src_dir / 'Inter-Regular.otf')['name'].getDebugName(0)}")

This Font Software is licensed under the SIL Open Font License, Version 1.1.
This license is copied below, and is also available with a FAQ at:
https://scripts.sil.org/OFL

-----------------------------------------------------------
SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007
-----------------------------------------------------------

"""
    (out_dir / "OFL.txt").write_text(header + licence_text(copyright_file), encoding="utf-8")


if __name__ == "__main__":
    main()
