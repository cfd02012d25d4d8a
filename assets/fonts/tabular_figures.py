"""Copies a font with its tabular figures as the default, so that counting numbers do not wobble.

Qt 6.4 cannot switch a font feature on at run time.
"""
import sys

from fontTools.ttLib import TTFont

source, target = sys.argv[1:]
font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
glyphs = set(font.getGlyphOrder())
for table in font["cmap"].tables:
    for digit in range(ord("0"), ord("9") + 1):
        tabular = f"{table.cmap.get(digit)}.tf"
        if tabular in glyphs:
            table.cmap[digit] = tabular
# A family name of its own keeps an installed copy of the original from being picked instead.
for record in font["name"].names:
    if record.nameID in (1, 4, 6, 16):
        record.string = record.toUnicode().replace("Inter", "QuelmarinSans")
font.save(target)
