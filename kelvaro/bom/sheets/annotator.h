// Puts dimensions, notes and tags on one sheet, in the sheet's units.

#pragma once

#include "host/drawing/entities/dimension.h"
#include "host/drawing/entities/mtext.h"
#include "kelvaro/bom/sheets/sheet_ink.h"
#include "kelvaro/core/units.h"

namespace kelvaro {

class Annotator {
public:
    // `scale` is the length on paper of one inch of the part.
    Annotator(AcDbObjectId space, Units units, double scale = 1);

    // Figures that have a choice keep off this, and off each other.
    void KeepClearOf(const AcDbEntity& entity) { m_ink.Add(entity); }

    void AddRotatedDimension(const AcGePoint3d& first, const AcGePoint3d& second,
                             const AcGePoint3d& onLine, double rotation) const;
    // The text stands at the arc point.
    void AddAngularDimension(const AcGePoint3d& vertex, const AcGePoint3d& first,
                             const AcGePoint3d& second, const AcGePoint3d& arcPoint,
                             const QString& suffix) const;
    void AddDiametricDimension(const AcGePoint3d& centre, double radius);
    // It measures y when its leader is level, else x, and takes the first end that has room.
    void AddOrdinateDimension(const AcGePoint3d& origin, const AcGePoint3d& point,
                              const AcGePoint3dArray& leaderEnds);

    void AddLeaderNote(const QString& text, const AcGePoint3d& arrow, const AcGePoint3d& at,
                       int colorIndex = kColorByLayer) const;
    // Its text stands to that side of the arrow if there is room, else to another or further off.
    void AddLeaderNoteTowards(const QString& text, const AcGePoint3d& arrow,
                              const AcGeVector3d& side);
    void AddCentredNote(const QString& text, const AcGePoint3d& at);

private:
    struct PlacedOrdinate {
        AcGePoint3d leaderEnd;
        bool measuresX = false;
    };

    AcGePoint3d ClearOfOthers(AcGePoint3d leaderEnd, bool measuresX) const;
    std::unique_ptr<AcDbDimension> Styled(std::unique_ptr<AcDbDimension> dimension) const;
    void Add(std::unique_ptr<AcDbDimension> dimension) const;

    AcDbObjectId m_space;
    double m_lengthFactor;  // from inches of the part to the units of the figures
    AcDbObjectId m_layer;
    AcDbObjectId m_style;
    std::vector<PlacedOrdinate> m_ordinates;
    SheetInk m_ink;
};

}  // namespace kelvaro
