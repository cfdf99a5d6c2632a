// What has been drawn on a sheet so far, so that a further figure can be put where it can be read.

#pragma once

#include "host/drawing/entity.h"

namespace kelvaro {

class SheetInk {
public:
    SheetInk() = default;
    explicit SheetInk(const AcDbEntity& entity) { Add(entity); }

    void Add(const AcDbEntity& entity);

    // How many texts adding `other` would spoil, its own included. Lines may cross each other.
    int Spoilt(const SheetInk& other) const;

private:
    void AddLine(const AcGePoint3d& from, const AcGePoint3d& to);
    bool Touches(const AcDbExtents& box) const;

    std::vector<AcDbExtents> m_texts;
    std::vector<AcDbExtents> m_strokes;
};

}  // namespace kelvaro
