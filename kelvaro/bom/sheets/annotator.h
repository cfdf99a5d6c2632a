// Puts dimensions, notes and tags on one sheet, in the current units.

#pragma once

#include "host/drawing/entities/dimension.h"
#include "host/drawing/entities/mtext.h"

namespace kelvaro {

class Annotator {
public:
    // `scale` is the length on paper of one inch of the part.
    explicit Annotator(AcDbObjectId space, double scale = 1);

    void AddRotatedDimension(const AcGePoint3d& first, const AcGePoint3d& second,
                             const AcGePoint3d& onLine, double rotation) const;
    // The text stands at the arc point.
    void AddAngularDimension(const AcGePoint3d& vertex, const AcGePoint3d& first,
                             const AcGePoint3d& second, const AcGePoint3d& arcPoint,
                             const QString& suffix) const;
    void AddDiametricDimension(const AcGePoint3d& centre, double radius) const;
    // It measures y when its leader is level, else x. It gives way to an earlier one.
    void AddOrdinateDimension(const AcGePoint3d& origin, const AcGePoint3d& point,
                              AcGePoint3d leaderEnd);

    void AddLeaderNote(const QString& text, const AcGePoint3d& arrow, const AcGePoint3d& at,
                       int colorIndex = kColorByLayer) const;
    AcDbObjectId AddNote(const QString& text, const AcGePoint3d& at,
                         AcDbMText::AttachmentPoint attachment,
                         int colorIndex = kColorByLayer) const;

private:
    struct PlacedOrdinate {
        AcGePoint3d leaderEnd;
        bool measuresX = false;
    };

    AcGePoint3d ClearOfOthers(AcGePoint3d leaderEnd, bool measuresX) const;
    void Add(std::unique_ptr<AcDbDimension> dimension) const;

    AcDbObjectId m_space;
    double m_scale;
    AcDbObjectId m_layer;
    AcDbObjectId m_style;
    std::vector<PlacedOrdinate> m_ordinates;
};

}  // namespace kelvaro
