// A solid body. An uncut prism is only its profile, length and placement; the modelling kernel is
// called when something is cut. A call that fails leaves the solid as it was.

#pragma once

#include "host/solids/boundary.h"
#include "host/solids/oriented_box.h"
#include "host/solids/region.h"

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDb3dSolid : public AcDbClass<AcDb3dSolid, AcDbShapeEntity> {
public:
    struct Interference {
        Acad::ErrorStatus status = Acad::eOk;  // on failure nothing is known about the pair
        std::unique_ptr<AcDb3dSolid> common;   // null when they are apart or only touch
    };

    AcDb3dSolid() = default;
    explicit AcDb3dSolid(host::Body body) : AcDbClass(std::move(body)) {}

    // Along the region's normal, or against it for a negative height.
    Acad::ErrorStatus extrude(const AcDbRegion& region, double height);
    // The region, from where it is, by the length and direction of a straight path.
    Acad::ErrorStatus extrudeAlongPath(const AcDbRegion& region, const AcDbCurve& path);
    // Both are centred on the origin.
    Acad::ErrorStatus createBox(double xLength, double yLength, double zLength);
    Acad::ErrorStatus createSphere(double radius);

    // `other` is not changed. When nothing is left the answer is eOk and the solid is null.
    Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, const AcDb3dSolid& other);
    // Runs no boolean operation for solids whose oriented boxes do not penetrate, nor for bars
    // that meet in a miter, and only one for pairs that repeat.
    Interference checkInterference(const AcDb3dSolid& other) const;

    double getVolume() const;
    OrientedBox orientedBox() const;
    // The same order in every run. An uncut prism gives its base first, with the outline in
    // order, then its top, then its sides. Empty when the kernel fails.
    std::vector<AcBrFace> faces() const;

    const char* className() const override { return "AcDb3dSolid"; }
    QString dxfName() const override { return QStringLiteral("3DSOLID"); }

private:
    Acad::ErrorStatus adopt(const host::Body& body);
    Acad::ErrorStatus adoptModelled(const std::function<host::Body()>& model);
};
// NOLINTEND(readability-identifier-naming)
