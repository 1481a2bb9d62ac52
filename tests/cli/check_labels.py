#!/usr/bin/python3
"""The pieces' labels and the template's first sheet, read back by independent readers.

Usage: check_labels.py FYR_RAZV

For each case fyr-razv writes the DXF, the PDF template and the JSON of one pattern. ezdxf reads the
DXF: each piece's cut contour (layer CUT) becomes a shapely polygon, and each text line of its label
(layer TEXT, inside that contour) a box measured with the font's own advance widths and ascent and
descent, read by fontTools from Liberation Sans (Arial's metrics, the font the DXF's style names).
Every label line must lie inside its piece, clear of the points' names, and the label must say which
piece of how many it is and that the drawing is the outside view. With allowances the piece's own
contour is the fold lines (layer BEND, polylines): no label line crosses one, and where they close round
the piece's own contour the label lies inside it, not on an allowance's band. poppler's pdftotext reads
the first sheet: the marks, the stretch-out check against the JSON's figures and, where the development
carries bend angles, the row of every generator line with its true length and angle.
"""

import json
from html import unescape
import os
import re
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import path as dxfpath
from fontTools.ttLib import TTFont
from shapely.geometry import LineString, Polygon, box
from shapely.ops import polygonize, unary_union

FONT = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"

# name, arguments: the window's pattern, halves, quarters, the corner seam, narrow and small pieces,
# allowances, the finest division.
CASES = [
    ("window, type 1", []),
    ("window, small", ["--S", "0.5", "--Dv", "50", "--H", "40", "--L1", "60", "--L2", "80"]),
    ("two off-centre pieces", ["--offset-x", "80", "--offset-y", "-40", "--divisions", "32", "--seam", "L1",
                               "--pieces", "2"]),
    ("corner seam, two pieces", ["--divisions", "24", "--seam", "corner", "--pieces", "2", "--offset-x", "30"]),
    ("narrow pieces", ["--S", "1", "--Dv", "100", "--H", "2000", "--L1", "120", "--L2", "150", "--pieces", "2"]),
    ("narrow corner seam", ["--S", "1", "--Dv", "100", "--H", "2000", "--L1", "120", "--L2", "150", "--seam",
                            "corner", "--divisions", "16", "--pieces", "2"]),
    ("small, off-centre", ["--S", "0.5", "--Dv", "50", "--H", "40", "--L1", "60", "--L2", "80", "--pieces", "2",
                           "--offset-x", "5", "--offset-y", "-4"]),
    ("96 divisions, exact", ["--divisions", "96", "--pieces", "2", "--offset-x", "40", "--exact"]),
    ("quarters, centred", ["--pieces", "4"]),
    ("quarters, off-centre, allowances", ["--pieces", "4", "--offset-x", "80", "--offset-y", "-40", "--divisions",
                                          "32", "--seam", "L1", "--seam-allowance", "10:5", "--round-allowance",
                                          "12", "--rect-allowance", "15"]),
    ("quarters, corner seam, allowances", ["--pieces", "4", "--seam", "corner", "--divisions", "24", "--offset-x",
                                           "30", "--offset-y", "20", "--seam-allowance", "8", "--round-allowance",
                                           "10", "--rect-allowance", "10"]),
    ("narrow quarters, corner seam", ["--S", "1", "--Dv", "100", "--H", "2000", "--L1", "120", "--L2", "150",
                                      "--seam", "corner", "--divisions", "16", "--pieces", "4"]),
]

GENERAL_OPTIONS = {"--offset-x", "--offset-y", "--divisions", "--seam", "--pieces", "--exact", "--seam-allowance",
                   "--round-allowance", "--rect-allowance"}


class Font:
    def __init__(self, path):
        font = TTFont(path)
        self.em = font["head"].unitsPerEm
        self.cap = font["OS/2"].sCapHeight / self.em
        self.ascent = font["hhea"].ascent / self.em
        self.descent = -font["hhea"].descent / self.em
        self.cmap = font.getBestCmap()
        self.hmtx = font["hmtx"]

    def advance(self, text):
        return sum(self.hmtx[self.cmap[ord(c)]][0] for c in text) / self.em


def decoded(text):
    return re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)


def text_box(font, entity):
    """The box the text covers: DXF's height is the capitals' height."""
    text = decoded(entity.dxf.text)
    size = entity.dxf.height / font.cap
    width = font.advance(text) * size
    halign = entity.dxf.get("halign", 0)
    at = entity.dxf.insert if halign == 0 else entity.dxf.align_point
    x, y = at.x, at.y
    left = x - {0: 0, 1: width / 2, 2: width}[halign]
    return text, box(left, y - font.descent * size, left + width, y + font.ascent * size)


def pieces_of(doc):
    polygons = []
    for polyline in doc.modelspace().query("LWPOLYLINE[layer=='CUT']"):
        points = [(p.x, p.y) for p in dxfpath.make_path(polyline).flattening(0.01)]
        polygons.append(Polygon(points))
    return polygons


def folds_of(doc):
    return [LineString([(p.x, p.y) for p in dxfpath.make_path(polyline).flattening(0.01)])
            for polyline in doc.modelspace().query("LWPOLYLINE[layer=='BEND']")]


def check_dxf(name, path, font, failures):
    doc = ezdxf.readfile(path)
    pieces = pieces_of(doc)
    folds = folds_of(doc)
    own_contours = list(polygonize(unary_union(folds))) if folds else []
    texts = [text_box(font, e) for e in doc.modelspace().query("TEXT[layer=='TEXT']")]
    labels = [[] for _ in pieces]
    others = []
    for text, area in texts:
        inside = [k for k, piece in enumerate(pieces) if piece.contains(area.centroid)]
        is_label = inside and " " in text  # a point's name is one word
        (labels[inside[0]] if is_label else others).append((text, area))
    for k, (piece, label) in enumerate(zip(pieces, labels)):
        said = " ".join(text for text, _ in label)
        for mark in (f"часть {k + 1} из {len(pieces)}", "вид снаружи", "толщина S", "Dv "):
            if mark not in said:
                failures.append(f"{name}: piece {k + 1} lacks '{mark}' in its label: '{said}'")
        own = [c for c in own_contours if piece.contains(c.representative_point())]
        for text, area in label:
            if not piece.contains(area):
                failures.append(f"{name}: '{text}' reaches outside piece {k + 1}")
            if any(area.intersects(fold) for fold in folds):
                failures.append(f"{name}: '{text}' crosses a fold line of piece {k + 1}")
            if own and not any(c.contains(area) for c in own):
                failures.append(f"{name}: '{text}' lies on an allowance of piece {k + 1}")
            for other, other_area in others:
                if area.intersects(other_area):
                    failures.append(f"{name}: '{text}' covers the name '{other}'")


def first_sheet(path):
    """The first sheet's words as lines: the words whose boxes share their top, left to right. Laid out
    by pdftotext's own layout the table's rows break where a larger text of the drawing stands level
    with them."""
    html = subprocess.run(["pdftotext", "-bbox", "-enc", "UTF-8", "-f", "1", "-l", "1", path, "-"],
                          check=True, capture_output=True, text=True).stdout
    words = [(round(float(top), 1), float(left), word) for left, top, word in
             re.findall(r'<word xMin="([-\d.]+)" yMin="[-\d.]+" xMax="[-\d.]+" yMax="([-\d.]+)">([^<]*)</word>',
                        html)]
    lines = {}
    for top, left, word in words:
        lines.setdefault(top, []).append((left, unescape(word)))
    return "\n".join(" ".join(word for _, word in sorted(line)) for _, line in sorted(lines.items()))


def check_pdf(name, path, result, general, failures):
    sheet = first_sheet(path)
    pieces = len(result["pieces"]) if general else 1
    if f"Частей: {pieces}, метка внутри контура" not in sheet or "вид снаружи" not in sheet:
        failures.append(f"{name}: the first sheet does not name the marks")
    if not general:
        # The window's construction carries no bend angles: no table, only the check.
        if "линии гиба" in sheet:
            failures.append(f"{name}: a bend table without angles")
        if "Проверка развертки: кромка круга на развертке" not in sheet:
            failures.append(f"{name}: no stretch-out check")
        return
    check = result["stretchOut"]
    expected = (f"кромка круга на развертке {check['curvedEdge']:.2f} мм, π·Dn = {check['circle']:.2f} мм")
    if expected not in sheet:
        failures.append(f"{name}: the stretch-out check is not '{expected}'")
    for piece in result["pieces"]:
        for edge in piece["edges"]:
            if edge["kind"] != "generator":
                continue
            angle = "рез" if edge["bendAngle"] is None else f"{edge['bendAngle']:.2f}"
            row = rf"(^|\s){re.escape(edge['from'])}-{re.escape(edge['to'])}\s+{edge['trueLength']:.2f}\s+{angle}(\s|$)"
            if not re.search(row, sheet, re.MULTILINE):
                failures.append(f"{name}: no row '{edge['from']}-{edge['to']} {edge['trueLength']:.2f} {angle}'")


def main():
    tool = os.path.abspath(sys.argv[1])
    font = Font(FONT)
    failures = []
    for name, args in CASES:
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "Fyr_ini.txt"), "w") as settings:
                settings.write("15359\n")
            run = subprocess.run([tool, *args, "--json", "--dxf", "p.dxf", "--pdf", "p.pdf", "--max-sheets",
                                  "2000"], cwd=folder, capture_output=True, text=True)
            if run.returncode != 0:
                failures.append(f"{name}: fyr-razv failed: {run.stderr}")
                continue
            general = any(a in GENERAL_OPTIONS for a in args)
            check_dxf(name, os.path.join(folder, "p.dxf"), font, failures)
            check_pdf(name, os.path.join(folder, "p.pdf"), json.loads(run.stdout), general, failures)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
