#!/usr/bin/python3
"""Holds the arcs of an SVG's cut paths against those of the DXF of the same pattern read by ezdxf: each
SVG arc, its centre found from its radius and flags as the SVG rules give it (endpoint to centre
parameterisation), must pass through the middle of the DXF arc between the same two vertices.

Usage: check_svg_arcs.py SVG DXF
Prints JSON: "arcs", the SVG arcs checked; "failures".
"""

import json
import math
import re
import sys
import xml.etree.ElementTree as ET

import ezdxf

PLAY = 1e-3  # mm: the SVG's numbers have four decimals


def dxf_arcs(name):
    """The middle of each DXF arc on CUT, by its two ends."""
    arcs = []
    for e in ezdxf.readfile(name).modelspace():
        if e.dxf.layer != "CUT" or e.dxftype() not in ("LWPOLYLINE", "POLYLINE"):
            continue
        vertices = [(x, y, b) for x, y, b in e.get_points("xyb")] if e.dxftype() == "LWPOLYLINE" else \
            [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in e.vertices]
        for k, (x, y, b) in enumerate(vertices):
            if b == 0:
                continue
            nx, ny = vertices[(k + 1) % len(vertices)][:2]
            # The middle of the arc: its sagitta, bulge times half the chord, right of the chord's
            # direction for a counter-clockwise arc.
            arcs.append(((x, y), (nx, ny), ((x + nx) / 2 + (ny - y) / 2 * b, (y + ny) / 2 - (nx - x) / 2 * b)))
    return arcs


def svg_middle(start, rx, large, sweep, end):
    """The middle of the SVG arc, in the SVG's own coordinates (y down)."""
    x1, y1 = start
    x2, y2 = end
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    d2 = dx * dx + dy * dy
    r = max(rx, math.sqrt(d2))
    factor = math.sqrt(max(0.0, (r * r - d2) / d2))
    if large == sweep:
        factor = -factor
    cx = factor * dy + (x1 + x2) / 2
    cy = -factor * dx + (y1 + y2) / 2
    a1 = math.atan2(y1 - cy, x1 - cx)
    a2 = math.atan2(y2 - cy, x2 - cx)
    delta = a2 - a1
    if sweep and delta < 0:
        delta += 2 * math.pi
    if not sweep and delta > 0:
        delta -= 2 * math.pi
    a = a1 + delta / 2
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def main():
    arcs = dxf_arcs(sys.argv[2])
    failures, count = [], 0
    root = ET.parse(sys.argv[1]).getroot()
    ns = {"s": "http://www.w3.org/2000/svg"}
    for group in root.findall("s:g", ns):
        if group.get("id") != "CUT":
            continue
        for path in group.findall("s:path", ns):
            tokens = re.findall(r"[MLAZC]|-?[0-9.]+", path.get("d"))
            i, pen = 0, None
            while i < len(tokens):
                t = tokens[i]
                if t in ("M", "L"):
                    pen = (float(tokens[i + 1]), float(tokens[i + 2]))
                    i += 3
                elif t == "A":
                    rx = float(tokens[i + 1])
                    large, sweep = tokens[i + 4] == "1", tokens[i + 5] == "1"
                    end = (float(tokens[i + 6]), float(tokens[i + 7]))
                    mx, my = svg_middle(pen, rx, large, sweep, end)
                    start = (pen[0], -pen[1])
                    match = [m for a, b, m in arcs
                             if math.dist(a, start) < PLAY and math.dist(b, (end[0], -end[1])) < PLAY]
                    count += 1
                    if not match:
                        failures.append("no DXF arc from %r" % (start,))
                    elif math.dist(match[0], (mx, -my)) > 10 * PLAY:
                        failures.append("the arc from %r passes %r, not %r" % (start, (mx, -my), match[0]))
                    pen = end
                    i += 8
                else:
                    i += 1
    print(json.dumps({"arcs": count, "failures": failures[:20]}))


main()
