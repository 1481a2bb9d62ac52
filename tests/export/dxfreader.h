#pragma once

// A DXF file as an independent reader sees it: read_dxf.py loads and audits the file with ezdxf and
// prints what it found as JSON, which is taken apart here.

#include "pattern/curve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace dxfreader {

using pattern::Point;

// A line or an arc of a polyline, as ezdxf makes it of the polyline.
struct Part
{
    bool isArc = false;
    Point from, to; // a line's ends
    Point centre; // an arc's
    double radius = 0, startAngle = 0, endAngle = 0; // degrees, counter-clockwise from start to end

    // The point at the share s in [0, 1] of the part.
    Point at(double s) const
    {
        if (!isArc)
            return { from.x + s * (to.x - from.x), from.y + s * (to.y - from.y) };
        const double span = std::fmod(std::fmod(endAngle - startAngle, 360.0) + 360.0, 360.0);
        const double angle = (startAngle + s * span) * std::numbers::pi / 180;
        return { centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle) };
    }
};

struct Entity
{
    QString type;
    QString layer;
    QString linetype;
    std::vector<Point> points; // vertices, a line's ends, a text's insertion point
    std::vector<Point> control; // a spline's
    std::vector<double> knots;
    std::vector<Point> fit;
    std::vector<std::array<double, 3>> samples; // t, x, y evaluated by ezdxf
    QString text;
    double height = 0;
    int halign = 0; // a text's horizontal justification: 0 left, 1 centre, 2 right
    std::vector<Point> align; // a text's alignment point, which places a text not left-justified
    QString style; // a text's
    bool closed = false; // a polyline's
    std::vector<Part> parts; // a polyline's lines and arcs as ezdxf draws them, the closing one included

    // Where a text stands: its insertion point when left-justified, else its alignment point.
    Point textAt() const { return halign == 0 || align.empty() ? points.front() : align.front(); }
};

struct Drawing
{
    QString version;
    int insunits = 0;
    QStringList auditErrors; // and what the recovery and the audit fixed
    QJsonObject styles; // name: font file
    QJsonObject layers; // name: { "linetype" }
    QJsonObject linetypes; // name: { "pattern": [dash, gap, …] }
    std::vector<Entity> entities; // in the order of the file

    std::vector<Entity> onLayer(const QString &layer) const
    {
        std::vector<Entity> found;
        for (const Entity &e : entities)
            if (e.layer == layer)
                found.push_back(e);
        return found;
    }
};

inline std::vector<Point> pointsOf(const QJsonValue &value)
{
    std::vector<Point> points;
    for (const QJsonValue p : value.toArray())
        points.push_back({ p[0].toDouble(), p[1].toDouble() });
    return points;
}

inline Entity entityOf(const QJsonObject &o)
{
    Entity e { o["type"].toString(), o["layer"].toString(), o["linetype"].toString(), pointsOf(o["points"]),
        pointsOf(o["control"]), {}, pointsOf(o["fit"]), {}, o["text"].toString(), o["height"].toDouble(),
        o["halign"].toInt(), pointsOf(o["align"]), {}, false, {} };
    for (const QJsonValue k : o["knots"].toArray())
        e.knots.push_back(k.toDouble());
    for (const QJsonValue s : o["samples"].toArray())
        e.samples.push_back({ s[0].toDouble(), s[1].toDouble(), s[2].toDouble() });
    e.style = o["style"].toString();
    e.closed = o["closed"].toBool();
    for (const QJsonValue p : o["parts"].toArray()) {
        Part part;
        if (p["arc"].isArray()) {
            const QJsonArray a = p["arc"].toArray();
            part = { true, {}, {}, { a[0].toDouble(), a[1].toDouble() }, a[2].toDouble(), a[3].toDouble(),
                a[4].toDouble() };
        } else {
            const std::vector<Point> ends = pointsOf(p["line"]);
            part.from = ends.front();
            part.to = ends.back();
        }
        e.parts.push_back(part);
    }
    return e;
}

// The file as ezdxf reads it; nullopt with `error` set when the reader fails.
inline std::optional<Drawing> read(const QString &file, QString &error)
{
    QProcess reader;
    reader.start("/usr/bin/python3", { READ_DXF_SCRIPT, file });
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode()) {
        error = QString::fromUtf8(reader.readAllStandardError());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonObject o = QJsonDocument::fromJson(reader.readAllStandardOutput(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return std::nullopt;
    }
    Drawing d { o["version"].toString(), o["insunits"].toInt(), {}, o["styles"].toObject(),
        o["layers"].toObject(), o["linetypes"].toObject(), {} };
    for (const char *found : { "audit_errors", "audit_fixes" })
        for (const QJsonValue message : o[found].toArray())
            d.auditErrors.push_back(message.toString());
    for (const QJsonValue entity : o["entities"].toArray())
        d.entities.push_back(entityOf(entity.toObject()));
    return d;
}

} // namespace dxfreader
