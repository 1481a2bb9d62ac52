#pragma once

// A DXF file as an independent reader sees it: read_dxf.py loads and audits the file with ezdxf and
// prints what it found as JSON, which is taken apart here.

#include "export/curve.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace dxfreader {

using export_::Point;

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

    // Where a text stands: its insertion point when left-justified, else its alignment point.
    Point textAt() const { return halign == 0 || align.empty() ? points.front() : align.front(); }
};

struct Drawing
{
    QString version;
    int insunits = 0;
    QStringList auditErrors;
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
        o["halign"].toInt(), pointsOf(o["align"]) };
    for (const QJsonValue k : o["knots"].toArray())
        e.knots.push_back(k.toDouble());
    for (const QJsonValue s : o["samples"].toArray())
        e.samples.push_back({ s[0].toDouble(), s[1].toDouble(), s[2].toDouble() });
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
    Drawing d { o["version"].toString(), o["insunits"].toInt(), {}, o["layers"].toObject(),
        o["linetypes"].toObject(), {} };
    for (const QJsonValue message : o["audit_errors"].toArray())
        d.auditErrors.push_back(message.toString());
    for (const QJsonValue entity : o["entities"].toArray())
        d.entities.push_back(entityOf(entity.toObject()));
    return d;
}

} // namespace dxfreader
