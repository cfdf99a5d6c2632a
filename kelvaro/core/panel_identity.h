// Whether two panels, shelves or tops are the same cut piece, wherever they stand. A polyline and
// a solid never are.

#pragma once

#include <QString>

#include <map>
#include <optional>

#include "host/drawing/object_id.h"
#include "kelvaro/core/outlines.h"

namespace kelvaro {

// Every part of `first` is in `second` as often.
bool SameCountMaps(const std::map<QString, int>& first, const std::map<QString, int>& second);

// What the comparisons read of one piece. It is taken once for each piece, because grouping
// compares a piece with many others.
class PanelShape {
public:
    explicit PanelShape(AcDbObjectId piece);

    // Outlines must also have equally many vertices. For solids it is the surface area.
    bool SameAreaAs(const PanelShape& other) const;
    // Outlines by their edge lengths and corner angles, solids by their recorded width and depth.
    bool IsSamePartAs(const PanelShape& other) const;

private:
    enum class Kind { Outline, Solid, Other };

    Kind m_kind = Kind::Other;
    double m_area = 0;
    std::size_t m_vertices = 0;
    PolylineShape m_outline;  // its lengths sorted
    std::optional<double> m_width, m_depth;
};

}  // namespace kelvaro
