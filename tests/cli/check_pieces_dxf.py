#!/usr/bin/python3
"""Reads fyr-razv's DXF back with ezdxf (Debian's python3-ezdxf) and holds each piece's cut contour
against its fold lines, its sheet fit against a turn-by-turn search, independently of the program.

Usage: check_pieces_dxf.py DXF JSON CHECKER W1 W2 ROUND RECT [SHEET_W SHEET_H]

JSON is fyr-razv's --json output of the same run; CHECKER is check_allowance.py. Prints JSON, one object
per piece in "pieces":
- "cutEntities": the entities on CUT of the piece: with allowances those whose contour holds most of its
  points, all of which lie inside its blank ("closedCuts" of them closed), without them those starting
  at one of its points;
- with allowances, every one above 0 so that the fold lines make the whole contour: "foldsOnBend" (the
  polylines on BEND through the piece's points pass through every one of them), "jointWidths" (the seam edges' widths measured from the cut, in contour order),
  "jointsByPoint" (the same by the name of the edge's point of the rectangle: "0", "C", "M1" …),
  "failures" (what check_allowance.py finds wrong with the cut against the folds and their widths),
  "cutArea", "ownArea" (the fold contour's area) and "cutBounds";
- with a sheet: "fitFailures", where the reported turn does not hold against the sizes of the cut turned
  by every 0.05 degrees.
"""

import json
import math
import subprocess
import sys
import tempfile

import ezdxf
from ezdxf import path as dxfpath
from shapely.geometry import Point, Polygon

PLAY = 1e-6  # mm, two points read back as one
FLAT = 1e-3  # mm, the arcs followed this closely for areas, bounds and the sheet


def points_of(entity):
    return [(v.x, v.y) for v in dxfpath.make_path(entity).flattening(FLAT)]


def bulge_vertices(entity):
    if entity.dxftype() == "LWPOLYLINE":
        return [(x, y, b) for x, y, b in entity.get_points("xyb")]
    return [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in entity.vertices]


def is_closed(entity):
    return entity.closed if entity.dxftype() == "LWPOLYLINE" else entity.is_closed


def same(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1]) <= PLAY


def arc_point(a, b, bulge, s):
    """The point at the share s of the arc from a to b with the bulge, by its centre and angle."""
    if bulge == 0:
        return (a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]))
    theta = 4 * math.atan(bulge)
    chord = math.hypot(b[0] - a[0], b[1] - a[1])
    radius = chord / (2 * math.sin(abs(theta) / 2))
    mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    off = (chord / 2) / math.tan(theta / 2)
    ux, uy = (b[0] - a[0]) / chord, (b[1] - a[1]) / chord
    centre = (mid[0] - off * uy, mid[1] + off * ux)
    start = math.atan2(a[1] - centre[1], a[0] - centre[0])
    angle = start + s * theta
    return (centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle))


def fit_failures(points, width, height, sheet):
    """Where the reported fit disagrees with the sizes of the points turned step by step."""
    failures = []

    def size(degrees):
        t = math.radians(degrees)
        xs = [x * math.cos(t) - y * math.sin(t) for x, y in points]
        ys = [x * math.sin(t) + y * math.cos(t) for x, y in points]
        return max(xs) - min(xs), max(ys) - min(ys)

    def fits(degrees, play):
        w, h = size(degrees)
        return w <= width + play and h <= height + play

    turns = [k * 0.05 for k in range(-1800, 1801)]
    if sheet["fits"]:
        angle = sheet["angle"]
        if not fits(angle, 0.01):
            failures.append("turned by %g the piece is %g x %g" % ((angle,) + size(angle)))
        if angle != 0 and fits(0, -0.01):
            failures.append("it fits as it lies, yet is turned by %g" % angle)
        if angle not in (0, 90) and fits(90, -0.01):
            failures.append("it fits at 90, yet is turned by %g" % angle)
        if angle not in (0, 90):
            nearer = [t for t in turns if abs(t) < abs(angle) - 0.05 and fits(t, -0.01)]
            if nearer:
                failures.append("it fits already turned by %g, nearer 0 than %g" % (nearer[0], angle))
    else:
        some = [t for t in turns if fits(t, -0.01)]
        if some:
            failures.append("told it fits at no turn, yet it fits turned by %g" % some[0])
    return failures


def main():
    dxf, report, checker = sys.argv[1], json.load(open(sys.argv[2])), sys.argv[3]
    w1, w2, round_end, rect_end = (float(a) for a in sys.argv[4:8])
    sheet = (float(sys.argv[8]), float(sys.argv[9])) if len(sys.argv) > 9 else None
    allowances = any(w > 0 for w in (w1, w2, round_end, rect_end))
    space = ezdxf.readfile(dxf).modelspace()
    cuts = [e for e in space if e.dxf.layer == "CUT"]
    bends = [e for e in space if e.dxf.layer == "BEND" and e.dxftype() in ("LWPOLYLINE", "POLYLINE")]

    found = []
    for piece in report["pieces"]:
        named = {p["name"]: (p["x"], p["y"]) for p in piece["points"]}
        item = {}
        if allowances:
            mine = [e for e in cuts
                    if 2 * sum(Polygon(points_of(e)).contains(Point(p)) for p in named.values()) > len(named)]
            item["closedCuts"] = sum(1 for e in mine if is_closed(e))
            cut_points = [q for e in mine for q in points_of(e)]
        else:
            mine = [e for e in cuts if any(same(points_of(e)[0], p) for p in named.values())]
            cut_points = [q for e in mine for q in points_of(e)]
        item["cutEntities"] = len(mine)

        if allowances:
            # The fold lines chained in their order: the pattern's own contour, every named point on it.
            folds = []
            for e in bends:
                vertices = bulge_vertices(e)
                if any(same(v, p) for v in vertices for p in named.values()):
                    folds.append(vertices)
            chain = [v for f in folds for v in f]
            item["foldsOnBend"] = all(any(same(v, p) for v in chain) for p in named.values())
            contour = []
            for v in chain:
                if contour and same(contour[-1], v):
                    contour[-1] = v
                else:
                    contour.append(v)
            if len(contour) > 1 and same(contour[-1], contour[0]):
                contour.pop()
            names = []
            for v in contour:
                hit = [n for n, p in named.items() if same(v, p)]
                names.append(hit[0] if hit else None)
            cut = bulge_vertices(mine[0]) if mine else []
            cut_poly = Polygon(cut_points)

            def kind(name):
                if name is None or (name.isdigit() and name != "0"):
                    return "division"
                return "node"

            edges, joint_widths, joints_by_point = [], [], {}
            n = len(contour)
            for k in range(n):
                a, b = contour[k], contour[(k + 1) % n]
                ka, kb = kind(names[k]), kind(names[(k + 1) % n])
                if ka == "node" and kb == "node":
                    width = rect_end
                elif ka != kb:
                    # A seam's edge: its width is what the cut keeps from its middle, W1 or W2.
                    middle = arc_point(a, b, a[2], 0.5)
                    measured = cut_poly.exterior.distance(Point(middle))
                    width = min((w1, w2), key=lambda w: abs(w - measured))
                    joint_widths.append(width)
                    joints_by_point[names[k] if ka == "node" else names[(k + 1) % n]] = width
                else:
                    width = round_end
                edges.append({"from": [a[0], a[1]], "to": [b[0], b[1]], "bulge": a[2], "width": width,
                              "notch": False})
            # Relief notches: corners of the rectangle between two edges of the rectangular end.
            for k in range(n):
                before, after = edges[k - 1], edges[k]
                if kind(names[k]) == "node" and before["width"] == rect_end and after["width"] == rect_end \
                        and kind(names[k - 1]) == "node" and kind(names[(k + 1) % n]) == "node":
                    t1 = (before["to"][0] - before["from"][0], before["to"][1] - before["from"][1])
                    t2 = (after["to"][0] - after["from"][0], after["to"][1] - after["from"][1])
                    turn = math.atan2(t1[0] * t2[1] - t1[1] * t2[0], t1[0] * t2[0] + t1[1] * t2[1])
                    after["notch"] = abs(turn) > 1e-6
            item["jointWidths"] = joint_widths
            item["jointsByPoint"] = joints_by_point
            with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
                json.dump({"edges": edges, "cut": [list(v) for v in cut]}, f)
            checked = json.loads(subprocess.run(["/usr/bin/python3", checker, f.name], check=True,
                                                capture_output=True, text=True).stdout)
            item["failures"] = checked["failures"]
            own = [arc_point(e["from"], e["to"], e["bulge"], s / 64) for e in edges
                   for s in range(64 if e["bulge"] else 1)]
            item["ownArea"] = Polygon(own).area
            item["cutArea"] = cut_poly.area
        item["cutBounds"] = list(Polygon(cut_points).bounds) if cut_points else []
        if sheet:
            item["fitFailures"] = fit_failures(cut_points, sheet[0], sheet[1], piece["sheet"])
        found.append(item)
    print(json.dumps({"pieces": found}))


main()
