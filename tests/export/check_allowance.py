#!/usr/bin/python3
"""Checks a blank's cut contour against the pattern's edges and their allowances, independently of the
program: each arc is rebuilt from its bulge by trigonometry, the regions by shapely (Debian's
python3-shapely).

Usage: check_allowance.py FILE

FILE holds JSON: "edges", the pattern's closed contour, each {"from": [x, y], "to": [x, y], "bulge": b,
"width": w, "notch": whether its start is a corner with a relief notch}; "cut", the cut contour's
vertices [x, y, bulge], closed. Prints JSON: "area" and "bounds" (minx, miny, maxx, maxy) of the cut
contour laid through points no further than SAGITTA from its arcs, the largest deviation of a point of
the cut from its width ("offsetError"), and "failures", the rules the cut breaks:
- away from the vertices where two allowances meet, every point of the cut lies at exactly its width
  outside an edge, beside it (within the band its flat ends bound); near such a vertex, on the line or
  circle at exactly the width of one of the two edges, on one of the two normals at the vertex, or on the
  straight cut between the two bands' square ends;
- away from notched corners, no point of the cut lies inside a band;
- the cut contour does not cross itself;
- the pattern lies within the blank, every band too except at notched corners, and beyond the pattern
  and its bands the blank has material only near where allowances meet;
- at a notched corner the cut passes through the corner, and the material there beyond the pattern lies
  in exactly one band: none in the gap between two bands, none where two overlap.
"""

import json
import math
import sys

from shapely.geometry import LineString, Point, Polygon
from shapely.ops import unary_union

SAGITTA = 1e-7  # mm, between an arc and the chords it is laid through for area and bounds
REGION_SAGITTA = 1e-5  # mm, the same for the regions of the pattern, the bands and the blank
EXACT = 1e-9  # mm, the play of "exactly its width"
AREA_PLAY = 0.1  # mm², slivers between chords of arcs laid through different points
KINK = 1e-7  # rad, a turn of the contour at a vertex beyond this is a corner
NEAR = 4  # widths, the neighbourhood of a vertex where allowances meet


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def norm(a):
    return math.hypot(a[0], a[1])


class Element:
    """A straight segment or an arc from a to b with the bulge b."""

    def __init__(self, a, b, bulge):
        self.a, self.b, self.bulge = tuple(a), tuple(b), bulge
        self.theta = 4 * math.atan(bulge)
        c = sub(self.b, self.a)
        self.chord = norm(c)
        self.arc = abs(self.theta) > 1e-12
        if self.arc:
            self.r = self.chord / (2 * abs(math.sin(self.theta / 2)))
            left = (-c[1] / self.chord, c[0] / self.chord)
            reach = self.chord / 2 / math.tan(self.theta / 2)
            mid = ((self.a[0] + self.b[0]) / 2, (self.a[1] + self.b[1]) / 2)
            self.centre = (mid[0] + reach * left[0], mid[1] + reach * left[1])
            self.start = math.atan2(self.a[1] - self.centre[1], self.a[0] - self.centre[0])

    def point(self, s):
        if not self.arc:
            return (self.a[0] + s * (self.b[0] - self.a[0]), self.a[1] + s * (self.b[1] - self.a[1]))
        angle = self.start + s * self.theta
        return (self.centre[0] + self.r * math.cos(angle), self.centre[1] + self.r * math.sin(angle))

    def samples(self, sagitta=None, count=16):
        """Points from a up to (not including) b."""
        if sagitta is not None:
            count = 1
            if self.arc and self.r > sagitta:
                count = max(1, math.ceil(abs(self.theta) / (2 * math.acos(1 - sagitta / self.r))))
        return [self.point(k / count) for k in range(count)]

    def tangent(self, s):
        if not self.arc:
            return (sub(self.b, self.a)[0] / self.chord, sub(self.b, self.a)[1] / self.chord)
        angle = self.start + s * self.theta
        sense = 1 if self.theta > 0 else -1
        return (-sense * math.sin(angle), sense * math.cos(angle))

    def place(self, p, ccw):
        """(where p lies along the element in [0, 1] at its ends, its distance outside the element's line
        or circle)."""
        if not self.arc:
            t = self.tangent(0)
            out = (t[1], -t[0]) if ccw else (-t[1], t[0])
            return dot(sub(p, self.a), t) / self.chord, dot(sub(p, self.a), out)
        v = sub(p, self.centre)
        turn = math.atan2(v[1], v[0]) - self.start
        turn = math.remainder(turn - self.theta / 2, 2 * math.pi) + self.theta / 2
        away = (self.theta > 0) == ccw  # outward is away from the centre
        return turn / self.theta, (norm(v) - self.r) * (1 if away else -1)


def closed_elements(vertices):
    return [Element(v[:2], vertices[(i + 1) % len(vertices)][:2], v[2]) for i, v in enumerate(vertices)]


def polygon(elements, sagitta):
    points = []
    for e in elements:
        points += e.samples(sagitta)
    return Polygon(points)


def main():
    data = json.load(open(sys.argv[1]))
    edges = [Element(e["from"], e["to"], e["bulge"]) for e in data["edges"]]
    widths = [e["width"] for e in data["edges"]]
    notches = [e["notch"] for e in data["edges"]]
    cut = closed_elements(data["cut"])
    n = len(edges)
    pattern = polygon(edges, REGION_SAGITTA)
    ccw = pattern.exterior.is_ccw
    blank = polygon(cut, REGION_SAGITTA)
    failures = []

    def fail(text):
        if len(failures) < 20:
            failures.append(text)

    def outward(t):
        return (t[1], -t[0]) if ccw else (-t[1], t[0])

    # The vertices where two allowances meet, each with its neighbourhood's radius; the notched ones.
    joins, notched = [], []
    for k in range(n):
        before, after = edges[k - 1], edges[k]
        t_in, t_out = before.tangent(1), after.tangent(0)
        kink = math.atan2(cross(t_in, t_out), dot(t_in, t_out))
        if abs(kink) > KINK or widths[k - 1] != widths[k]:
            joins.append((k, NEAR * max(widths[k - 1], widths[k])))
        if notches[k] and widths[k - 1] > 0 and widths[k] > 0:
            notched.append(k)

    def near(p, k, radius):
        return norm(sub(p, edges[k].a)) <= radius + EXACT

    def inside_band(p, j):
        if widths[j] == 0:
            return False
        s, out = edges[j].place(p, ccw)
        return 1e-9 < s < 1 - 1e-9 and EXACT < out < widths[j] - EXACT

    def off_bands(p):
        """How far p lies from the outer edge of the nearest band it lies beside."""
        best = math.inf
        for j in range(n):
            s, out = edges[j].place(p, ccw)
            if -1e-9 <= s <= 1 + 1e-9:
                best = min(best, abs(out - widths[j]))
        return best

    def joins_there(p, k):
        """Whether p lies as a join at vertex k may put it."""
        v = edges[k].a
        n_in, n_out = outward(edges[k - 1].tangent(1)), outward(edges[k].tangent(0))
        w_in, w_out = widths[k - 1], widths[k]
        for j in (k - 1, k):
            if abs(edges[j].place(p, ccw)[1] - widths[j]) <= EXACT:
                return True
        for normal in (n_in, n_out):
            if abs(cross(sub(p, v), normal)) <= EXACT and dot(sub(p, v), normal) >= -EXACT:
                return True
        a = (v[0] + w_in * n_in[0], v[1] + w_in * n_in[1])
        ab = sub((v[0] + w_out * n_out[0], v[1] + w_out * n_out[1]), a)
        if norm(ab) == 0:
            return False
        s = dot(sub(p, a), ab) / dot(ab, ab)
        return -1e-12 <= s <= 1 + 1e-12 and abs(cross(sub(p, a), ab)) / norm(ab) <= EXACT

    worst = 0.0
    for element in cut:
        for p in element.samples() + [element.b]:
            error = off_bands(p)
            if error <= EXACT:
                worst = max(worst, error)
            else:
                joint = [k for k, r in joins if near(p, k, r)]
                if not joint:
                    fail("the point %r lies %g off the allowance of every edge" % (p, error))
                elif not any(joins_there(p, k) for k in joint):
                    fail("near vertex %d the point %r is neither on an allowance, a normal nor the cut "
                         "between two bands" % (joint[0], p))
            if not any(near(p, k, NEAR * max(widths[k - 1], widths[k])) for k in notched):
                for j in range(n):
                    if inside_band(p, j):
                        fail("the point %r of the cut lies inside the band of edge %d" % (p, j))

    dense = polygon(cut, SAGITTA)
    found = {"area": dense.area, "bounds": list(dense.bounds), "offsetError": worst, "failures": failures}
    if not blank.is_valid:
        failures.append("the cut contour crosses itself")
        print(json.dumps(found))
        return

    bands = {}
    for j in range(n):
        if widths[j] > 0:
            line = LineString([q for q in edges[j].samples(REGION_SAGITTA)] + [edges[j].b])
            bands[j] = line.buffer(-widths[j] if ccw else widths[j], cap_style=2, join_style=2,
                                   single_sided=True)
    all_bands = unary_union(list(bands.values())) if bands else Polygon()

    def discs(items):
        shapes = [Point(edges[k].a).buffer(r, 256) for k, r in items if r > 0]
        return unary_union(shapes) if shapes else Polygon()

    notch_discs = discs([(k, NEAR * max(widths[k - 1], widths[k])) for k in notched])
    join_discs = discs(joins)
    lost = pattern.difference(blank).area
    if lost > AREA_PLAY:
        failures.append("the blank leaves out %g mm² of the pattern" % lost)
    lost = all_bands.difference(blank).difference(notch_discs).area
    if lost > AREA_PLAY:
        failures.append("the blank leaves out %g mm² of the bands away from the notches" % lost)
    extra = blank.difference(pattern).difference(all_bands).difference(join_discs).area
    if extra > AREA_PLAY:
        failures.append("the blank has %g mm² beyond the pattern and its bands away from the joins" % extra)
    for k in notched:
        corner = edges[k].a
        if min(norm(sub(corner, v[:2])) for v in data["cut"]) > EXACT:
            failures.append("the notch at vertex %d does not reach the corner" % k)
        disc = Point(corner).buffer(NEAR * max(widths[k - 1], widths[k]), 256)
        flange = blank.difference(pattern).intersection(disc)
        gap = flange.difference(all_bands).area
        if gap > AREA_PLAY:
            failures.append("at the notch of vertex %d, %g mm² lie in no band" % (k, gap))
        overlap = flange.intersection(bands[(k - 1) % n]).intersection(bands[k]).area
        if overlap > AREA_PLAY:
            failures.append("at the notch of vertex %d, %g mm² lie in two bands" % (k, overlap))

    print(json.dumps(found))


main()
