#!/usr/bin/env python3
"""Writes a copy of a font file under another family name: a font that only
the test registers, standing for one that a host brings along.

    rename_font.py SOURCE TARGET FAMILY
"""

import sys

from fontTools.ttLib import TTFont


def main():
    source, target, family = sys.argv[1:4]
    font = TTFont(source)
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-Regular"
        elif record.nameID == 2:
            record.string = "Regular"
    font.save(target)


if __name__ == "__main__":
    main()
