#include "report/general.h"

#include "report/commandtexts.h"
#include "report/numbertext.h"
#include "report/report.h"
#include "report/resulttexts.h"

namespace report {

std::string edgeLengths(
    const calc::Outline &piece, const std::vector<calc::GeneralEdge> &edges, calc::GeneralEdge::Kind kind)
{
    std::string text;
    for (const calc::GeneralEdge &edge : edges) {
        if (edge.kind != kind)
            continue;
        text += (text.empty() ? "" : " ") + piece.points[edge.from].name + "-" + piece.points[edge.to].name
            + "= " + numberText(edge.trueLength, 9, 2) + ";";
    }
    return text;
}

namespace {

std::string lineName(const calc::Outline &piece, const calc::GeneralEdge &edge)
{
    return piece.points[edge.from].name + "-" + piece.points[edge.to].name;
}

} // namespace

std::string bendTable(const calc::Outline &piece)
{
    std::string text = bendTableHeading() + "\r";
    for (const calc::GeneralEdge &edge : piece.edges) {
        if (edge.kind == calc::GeneralEdge::Kind::Generator)
            text += bendTableRow(lineName(piece, edge), edge.trueLength, edge.bendAngle) + "\r";
    }
    return text;
}

std::vector<BendRow> bendRows(const calc::Outline &piece)
{
    std::vector<BendRow> rows;
    for (const calc::GeneralEdge &edge : piece.edges) {
        if (edge.kind == calc::GeneralEdge::Kind::Generator)
            rows.push_back(
                { lineName(piece, edge), bendLengthCell(edge.trueLength), bendAngleCell(edge.bendAngle) });
    }
    return rows;
}

std::string generalReport(const calc::GeneralInput &input, const calc::Development &g)
{
    std::string text = generalHeading(input) + "\r" + generalSize(g.size.B1, g.size.B2) + "\r";
    for (std::size_t i = 0; i < g.pieces.size(); ++i) {
        if (g.pieces.size() > 1)
            text += pieceHeading(i + 1) + "\r";
        for (const auto kind : { calc::GeneralEdge::Kind::Generator, calc::GeneralEdge::Kind::Side,
                 calc::GeneralEdge::Kind::Chord })
            text += edgeListLabel(kind) + ": " + edgeLengths(g.pieces[i], g.pieces[i].edges, kind) + "\r";
        text += bendTable(g.pieces[i]);
    }
    return text + areasAndMasses(g.areas);
}

} // namespace report
