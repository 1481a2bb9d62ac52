#!/usr/bin/python3
"""Reads TrueType fonts with fontTools, an independent reader, and prints what it found as JSON.

Usage: read_font.py FONT SUBSET TEXT

FONT is a whole font, SUBSET a subset made of it for the characters of TEXT. The JSON object holds:
"advances", the advance of each character of TEXT in the whole font, font units, by its Unicode cmap
(the missing glyph's for a character it lacks); "unitsPerEm"; and of the subset: "checksums", whether
every table's checksum and the whole file's (head's checkSumAdjustment) are right; "glyphCount";
"faults", each glyph of the subset that is not as it must be: a glyph of TEXT, glyph 0 or a component
of a composite among them whose outline or components differ from the whole font's, or another glyph
that is not empty.
"""

import json
import struct
import sys

from fontTools.ttLib import TTFont


def word_sum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def checksums_right(path):
    data = open(path, "rb").read()
    count = struct.unpack(">H", data[4:6])[0]
    for i in range(count):
        tag, recorded, offset, length = struct.unpack(">4sIII", data[12 + 16 * i: 28 + 16 * i])
        table = bytearray(data[offset: offset + length])
        if tag == b"head":
            table[8:12] = b"\0\0\0\0"
        if word_sum(bytes(table)) != recorded:
            return False
    return word_sum(data) == 0xB1B0AFBA


def outline(font, glyph):
    glyf = font["glyf"]
    g = glyf[glyph]
    if g.isComposite():
        return ("composite", [(font.getGlyphID(c.glyphName), c.x, c.y) for c in g.components])
    if g.numberOfContours == 0:
        return ("empty",)
    coordinates, ends, flags = g.getCoordinates(glyf)
    return ("simple", list(coordinates), list(ends), [f & 1 for f in flags])


def main():
    whole_path, subset_path, text = sys.argv[1], sys.argv[2], sys.argv[3]
    whole = TTFont(whole_path)
    subset = TTFont(subset_path)
    cmap = whole.getBestCmap()
    hmtx = whole["hmtx"]
    names = [cmap.get(ord(c), ".notdef") for c in text]
    result = {
        "advances": [hmtx[n][0] for n in names],
        "unitsPerEm": whole["head"].unitsPerEm,
        "checksums": checksums_right(subset_path),
        "glyphCount": subset["maxp"].numGlyphs,
        "faults": [],
    }
    kept = {0} | {whole.getGlyphID(n) for n in names}
    pending = list(kept)
    while pending:
        g = whole["glyf"][whole.getGlyphOrder()[pending.pop()]]
        for c in g.components if g.isComposite() else []:
            gid = whole.getGlyphID(c.glyphName)
            if gid not in kept:
                kept.add(gid)
                pending.append(gid)
    whole_order, subset_order = whole.getGlyphOrder(), subset.getGlyphOrder()
    for gid in range(result["glyphCount"]):
        try:
            found = outline(subset, subset_order[gid])
        except Exception as error:  # a glyph fontTools cannot read is a fault of the subset
            found = ("unreadable: %s" % error,)
        expected = outline(whole, whole_order[gid]) if gid in kept else ("empty",)
        if found != expected:
            result["faults"].append({"glyph": gid, "kept": gid in kept, "found": found[0]})
        if subset["hmtx"][subset_order[gid]][0] != hmtx[whole_order[gid]][0]:
            result["faults"].append({"glyph": gid, "advance": subset["hmtx"][subset_order[gid]][0]})
    if max(kept) >= result["glyphCount"]:
        result["faults"].append({"glyph": max(kept), "kept": True, "found": "missing"})
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main()
