// A flat area bounded by straight and circular edges, such as the section of an extrusion.

#pragma once

#include <span>

#include "host/solids/shape_entity.h"

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbRegion : public AcDbClass<AcDbRegion, AcDbShapeEntity> {
public:
    AcDbRegion() = default;
    explicit AcDbRegion(host::Body body) : AcDbClass(std::move(body)) {}

    // One region from curves in any order and direction; a loop inside another is a hole. Null
    // unless they form closed loops in one plane that enclose an area and do not cross. Whichever
    // way they run, the normal points up (or else along +y, or else +x).
    static std::unique_ptr<AcDbRegion> createFromCurves(std::span<const AcDbCurve* const> curves);
    static std::unique_ptr<AcDbRegion> createFromCurves(const AcDbCurve& closedCurve);
    static std::unique_ptr<AcDbRegion> createFromEdges(std::span<const AcDbCurve::Edge> edges);

    const char* className() const override { return "AcDbRegion"; }
    QString dxfName() const override { return QStringLiteral("REGION"); }
    // Its lines, arcs and circles.
    std::vector<std::unique_ptr<AcDbEntity>> explode() const override;
};
// NOLINTEND(readability-identifier-naming)
