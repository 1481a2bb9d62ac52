#include "pattern/bendrows.h"

#include "report/resulttexts.h"

#include <algorithm>

namespace pattern {

std::vector<report::BendRow> bendRows(const Pattern &pattern)
{
    const bool angled
        = std::any_of(pattern.pieces.begin(), pattern.pieces.end(), [](const calc::Outline &p) {
              return std::any_of(p.fans.begin(), p.fans.end(),
                  [](const calc::Fan &fan) { return !fan.bendAngles.empty(); });
          });
    std::vector<report::BendRow> rows;
    if (!angled)
        return rows;
    for (std::size_t i = 0; i < pattern.pieces.size(); ++i) {
        if (pattern.pieces.size() > 1)
            rows.push_back({ report::pieceHeading(i + 1), {}, {}, true });
        const std::vector<report::BendRow> piece = report::bendRows(pattern.pieces[i]);
        rows.insert(rows.end(), piece.begin(), piece.end());
    }
    return rows;
}

} // namespace pattern
