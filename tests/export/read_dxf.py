#!/usr/bin/python3
"""Reads a DXF file with ezdxf, an independent reader, recovers and audits it and prints what it
found as JSON.

Usage: read_dxf.py FILE

The JSON object holds the file's version, what the recovery and the audit found to fix, $INSUNITS,
the text styles with their font files, the layers with their line types, the line types with their
dash patterns, and per entity of the model space its layer, type and points: a polyline's vertices,
whether it is closed, and the lines and arcs ezdxf itself makes of it (an arc by its centre, radius
and start and end angles in degrees, counter-clockwise), a spline's control points, knots and fit
points and points ezdxf itself evaluates on it (at each knot and between), a line's ends, a text's
insertion point, alignment point, horizontal justification, style and text. Floats are written by
repr, which reads back as the same double.
"""

import json
import sys

import ezdxf
from ezdxf import recover

SAMPLES_PER_SPAN = 8


def xy(point):
    return [float(point[0]), float(point[1])]


def spline_samples(spline):
    """[t, x, y] at each distinct knot and at SAMPLES_PER_SPAN - 1 parameters evenly between."""
    curve = spline.construction_tool()
    knots = sorted(set(float(k) for k in curve.knots()))
    params = []
    for first, last in zip(knots, knots[1:]):
        params += [first + (last - first) * i / SAMPLES_PER_SPAN for i in range(SAMPLES_PER_SPAN)]
    params.append(knots[-1])
    return [[t] + xy(p) for t, p in zip(params, curve.points(params))]


def polyline_parts(polyline):
    """The lines and arcs of a polyline as ezdxf draws it, the closing one included."""
    parts = []
    for part in polyline.virtual_entities():
        if part.dxftype() == "ARC":
            parts.append({"arc": xy(part.dxf.center) + [part.dxf.radius, part.dxf.start_angle,
                                                         part.dxf.end_angle]})
        else:
            parts.append({"line": [xy(part.dxf.start), xy(part.dxf.end)]})
    return parts


def entity_record(entity):
    record = {
        "type": entity.dxftype(),
        "layer": entity.dxf.layer,
        "linetype": entity.dxf.get("linetype", "BYLAYER"),
    }
    kind = entity.dxftype()
    if kind == "LWPOLYLINE":
        record["points"] = [xy(p) for p in entity.get_points("xy")]
        record["closed"] = bool(entity.closed)
        record["parts"] = polyline_parts(entity)
    elif kind == "POLYLINE":
        record["points"] = [xy(p) for p in entity.points()]
        record["closed"] = bool(entity.is_closed)
        record["parts"] = polyline_parts(entity)
    elif kind == "SPLINE":
        record["degree"] = entity.dxf.degree
        record["control"] = [xy(p) for p in entity.control_points]
        record["knots"] = [float(k) for k in entity.knots]
        record["fit"] = [xy(p) for p in entity.fit_points]
        record["samples"] = spline_samples(entity)
    elif kind == "LINE":
        record["points"] = [xy(entity.dxf.start), xy(entity.dxf.end)]
    elif kind == "TEXT":
        record["points"] = [xy(entity.dxf.insert)]
        record["text"] = ezdxf.decode_dxf_unicode(entity.dxf.text)
        record["height"] = entity.dxf.height
        record["halign"] = entity.dxf.get("halign", 0)
        record["style"] = entity.dxf.get("style", "Standard")
        if entity.dxf.hasattr("align_point"):
            record["align"] = [xy(entity.dxf.align_point)]
    return record


def linetype_record(linetype):
    tags = linetype.pattern_tags.tags if linetype.pattern_tags else []
    return {"pattern": [float(tag.value) for tag in tags if tag.code == 49]}


def main():
    # The strict reader first: it refuses a file that is not sound.
    ezdxf.readfile(sys.argv[1])
    doc, auditor = recover.readfile(sys.argv[1])
    entities = [entity_record(entity) for entity in doc.modelspace()]
    result = {
        "version": doc.dxfversion,
        "acadver": doc.header.get("$ACADVER"),
        "insunits": doc.header.get("$INSUNITS"),
        "audit_errors": [str(error.message) for error in auditor.errors],
        "audit_fixes": [str(fix.message) for fix in auditor.fixes],
        "styles": {style.dxf.name: style.dxf.font for style in doc.styles},
        "layers": {layer.dxf.name: {"linetype": layer.dxf.linetype} for layer in doc.layers},
        "linetypes": {lt.dxf.name: linetype_record(lt) for lt in doc.linetypes},
        "entities": entities,
    }
    json.dump(result, sys.stdout)


if __name__ == "__main__":
    main()
