#include "cli/transition.h"

#include "calc/conversion.h"
#include "cli/json.h"
#include "cli/text.h"
#include "job/keys.h"
#include "pattern/pieceblank.h"
#include "report/commandtexts.h"
#include "report/general.h"
#include "report/report.h"
#include "report/resulttexts.h"

#include <algorithm>
#include <new>

namespace cli {

using job::echoed;

namespace {

const char *edgeKind(calc::GeneralEdge::Kind kind)
{
    switch (kind) {
    case calc::GeneralEdge::Kind::Generator:
        return "generator";
    case calc::GeneralEdge::Kind::Side:
        return "side";
    case calc::GeneralEdge::Kind::Chord:
        break;
    }
    return "chord";
}

// A text of the report, its lines separated by a carriage return, with each line ended by "\n".
std::string printed(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

std::string windowText(const Transition &t)
{
    const report::Report r = report::RazvObshee(t.window);
    return printed(report::windowHeading(static_cast<int>(t.window.type), r.captionB1, r.captionB2) + "\r"
        + r.reference);
}

std::vector<double> tail(const auto &values)
{
    return std::vector<double>(values.begin() + 1, values.end());
}

std::string windowJson(const Transition &t)
{
    const calc::Calculation &c = t.window;
    const calc::PointSet &p = c.points;
    const report::Report r = report::RazvObshee(c);
    json::Object object;
    object.number("S", c.dimensions.S).number("Dv", c.dimensions.Dv).number("H", c.dimensions.H);
    object.number("L1", c.dimensions.L1).number("L2", c.dimensions.L2).number("Dn", c.neutralDiameter);
    object.numbers("Lg", tail(p.Lg)).number("Hord", p.Hord);
    object.number("XA", p.XA).number("YA", p.YA).number("XB", p.XB).number("YB", p.YB);
    object.number("XC", p.XC).number("YC", p.YC).numbers("X", tail(p.X)).numbers("Y", tail(p.Y));
    object.number("B1", c.size.B1).number("B2", c.size.B2).integer("type", static_cast<int>(c.type));
    object.string("captionB1", r.captionB1).string("captionB2", r.captionB2);
    object.string("report", r.reference);
    object.number("blankArea", c.areas.blankArea).number("developmentArea", c.areas.developmentArea);
    object.numbers("blankMass", { c.areas.blankMass.begin(), c.areas.blankMass.end() });
    object.numbers("developmentMass", { c.areas.developmentMass.begin(), c.areas.developmentMass.end() });
    return object.text();
}

std::string pieceJson(
    const calc::Outline &piece, const std::vector<calc::GeneralEdge> &edges, const calc::SheetFit *sheet)
{
    std::vector<std::string> points, lines;
    for (const calc::NamedPoint &point : piece.points)
        points.push_back(
            json::Object().string("name", point.name).number("x", point.x).number("y", point.y).text());
    for (const calc::GeneralEdge &edge : edges) {
        json::Object line;
        line.string("kind", edgeKind(edge.kind))
            .string("from", piece.points[edge.from].name)
            .string("to", piece.points[edge.to].name)
            .number("trueLength", edge.trueLength);
        if (edge.kind == calc::GeneralEdge::Kind::Generator) {
            if (edge.bendAngle)
                line.number("bendAngle", *edge.bendAngle);
            else
                line.raw("bendAngle", "null"); // a cut edge, no bend line
        }
        lines.push_back(line.text());
    }
    json::Object object;
    object.raw("points", json::array(points)).raw("edges", json::array(lines));
    if (sheet)
        object.raw("sheet",
            json::Object().raw("fits", sheet->fits ? "true" : "false").number("angle", sheet->angle).text());
    return object.text();
}

std::string generalJson(const Transition &t, const Options &options)
{
    const calc::Development &g = *t.general;
    json::Object object;
    object.number("S", g.corrected.S).number("Dv", g.corrected.Dv).number("H", g.corrected.H);
    object.number("L1", g.corrected.L1).number("L2", g.corrected.L2).number("Dn", g.neutralDiameter);
    object.integer("divisions", options.general.divisions);
    object.number("offsetX", options.general.offsetX).number("offsetY", options.general.offsetY);
    object.string("seam", job::keyOf(calc::seamKeys, options.general.seam));
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < g.pieces.size(); ++i)
        pieces.push_back(
            pieceJson(g.pieces[i], g.pieces[i].edges, i < t.sheetFits.size() ? &t.sheetFits[i] : nullptr));
    if (pattern::anyAllowance(options.allowances)) {
        const pattern::AllowanceWidths &w = options.allowances;
        object.raw("allowances",
            json::Object()
                .number("seamFirst", w.seamFirst)
                .number("seamSecond", w.seamSecond)
                .number("roundEnd", w.roundEnd)
                .number("rectangularEnd", w.rectangularEnd)
                .text());
    }
    object.raw("pieces", json::array(pieces));
    const StretchOut check = stretchOutOf(g);
    object.raw("stretchOut",
        json::Object()
            .number("curvedEdge", check.curvedEdge)
            .number("circle", check.circle)
            .number("difference", static_cast<double>(calc::Extended(check.curvedEdge) - check.circle))
            .text());
    object.number("B1", g.size.B1).number("B2", g.size.B2);
    object.number("blankArea", g.areas.blankArea).number("developmentArea", g.areas.developmentArea);
    object.numbers("blankMass", { g.areas.blankMass.begin(), g.areas.blankMass.end() });
    object.numbers("developmentMass", { g.areas.developmentMass.begin(), g.areas.developmentMass.end() });
    return object.text();
}

} // namespace

std::string interruption(report::Interrupted what)
{
    try {
        throw;
    } catch (const std::bad_alloc &) {
        return report::interruptedBy(what, true, {});
    } catch (const std::exception &error) {
        return report::interruptedBy(what, false, echoed(visibleText(error.what())));
    } catch (...) {
        return report::interruptedBy(what, false, {});
    }
}

std::string transitionText(const Transition &t, const Options &options)
{
    if (!t.general)
        return windowText(t);
    const StretchOut check = stretchOutOf(*t.general);
    std::string text = report::generalReport(options.general, *t.general) + "\r"
        + report::stretchOutLine(check.curvedEdge, check.circle);
    const pattern::AllowanceWidths &w = options.allowances;
    if (pattern::anyAllowance(w))
        text += "\r" + report::allowancesNote(w.seamFirst, w.seamSecond, w.roundEnd, w.rectangularEnd);
    for (std::size_t i = 0; i < t.sheetFits.size(); ++i)
        text += "\r"
            + report::sheetFitLine(
                i + 1, t.sheetFits.size(), options.sheet->first, options.sheet->second, t.sheetFits[i]);
    return printed(text);
}

std::string transitionJson(const Transition &t, const Options &options)
{
    return t.general ? generalJson(t, options) : windowJson(t);
}

} // namespace cli
