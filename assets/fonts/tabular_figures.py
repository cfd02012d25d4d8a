"""Copies a font with its tabular figures as the default, so that counting numbers do not wobble.

Qt 6.4 cannot switch a font feature on at run time.
"""
import sys

from fontTools.ttLib import TTFont

source, target = sys.argv[1:]
font = TTFont(source, recalcBBoxes=False, recalcTimestamp=False)
substitutions = font["GSUB"].table
tabular = {}
for record in substitutions.FeatureList.FeatureRecord:
    if record.FeatureTag == "tnum":
        for index in record.Feature.LookupListIndex:
            for subtable in substitutions.LookupList.Lookup[index].SubTable:
                tabular.update(getattr(subtable, "ExtSubTable", subtable).mapping)
for table in font["cmap"].tables:
    for digit in range(ord("0"), ord("9") + 1):
        if table.cmap.get(digit) in tabular:
            table.cmap[digit] = tabular[table.cmap[digit]]
# A family name of its own keeps an installed copy of the original from being picked instead.
for record in font["name"].names:
    if record.nameID in (1, 4, 6, 16):
        record.string = record.toUnicode().replace("Inter", "QuelmarinSans")
font.save(target)
