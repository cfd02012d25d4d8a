"""Copies a font with lining, tabular figures as the default, so that numbers stand level and do not wobble.

Qt 6.4 cannot switch a font feature on at run time.
"""
import sys

from fontTools.ttLib import TTFont

source, target = sys.argv[1:]
font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
substitutions = font["GSUB"].table
for feature in ("lnum", "tnum"):
    replacements = {}
    for record in substitutions.FeatureList.FeatureRecord:
        if record.FeatureTag == feature:
            for index in record.Feature.LookupListIndex:
                for subtable in substitutions.LookupList.Lookup[index].SubTable:
                    replacements.update(getattr(subtable, "ExtSubTable", subtable).mapping)
    for table in font["cmap"].tables:
        for digit in range(ord("0"), ord("9") + 1):
            if table.cmap.get(digit) in replacements:
                table.cmap[digit] = replacements[table.cmap[digit]]
# A family name of its own keeps an installed copy of the original from being picked instead.
for record in font["name"].names:
    if record.nameID in (1, 4, 6, 16):
        record.string = record.toUnicode().replace("Inter", "QuelmarinSans").replace("Vollkorn", "QuelmarinSerif")
font.save(target)
