// Sections and bars that the tests of solids share.

#pragma once

#include <gtest/gtest.h>

#include "host/drawing/entities/circle.h"
#include "host/drawing/entities/polyline.h"
#include "host/solids/solid.h"
#include "tests/harness/geometry.h"

inline AcDbPolyline Rectangle(double width, double height) {
    const double x = width / 2;
    const double y = height / 2;
    return {{{{-x, -y}}, {{x, -y}}, {{x, y}}, {{-x, y}}}, true};
}

// 1.5 square, with rounded corners, a slot in each side and a bore.
inline std::unique_ptr<AcDbRegion> SlottedSection() {
    const BulgeLoop side{{{-0.625, -0.75}}, {{-0.16, -0.75}},
                         {{-0.16, -0.625}}, {{-0.4, -0.625}},
                         {{-0.15, -0.3}},   {{0.15, -0.3}},
                         {{0.4, -0.625}},   {{0.16, -0.625}},
                         {{0.16, -0.75}},   {{0.625, -0.75}, std::tan(kPi / 8)}};
    BulgeLoop outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto turn = AcGeMatrix3d::rotation(quarter * kPi / 2, AcGeVector3d::kZAxis);
        for (const BulgeVertex& vertex : side) {
            const AcGePoint3d p = turn * AcGePoint3d(vertex.point.x, vertex.point.y, 0);
            outline.push_back({{p.x, p.y}, vertex.bulge});
        }
    }
    const AcDbPolyline outer(outline, true);
    const AcDbCircle bore({}, AcGeVector3d::kZAxis, 0.13);
    return AcDbRegion::createFromCurves(std::array<const AcDbCurve*, 2>{&bore, &outer});
}

inline AcDb3dSolid Bar(const AcDbRegion& section, double length, const AcGeMatrix3d& at = {}) {
    AcDb3dSolid bar;
    EXPECT_EQ(bar.extrude(section, length), Acad::eOk);
    EXPECT_EQ(bar.transformBy(at), Acad::eOk);
    return bar;
}

// Cuts one end of a bar that `at` placed, keeping its lower face whole, with a box that is just
// as wide as the bar and as long as the cut.
inline void Miter(AcDb3dSolid& bar, const AcGeVector3d& size, double degrees, bool atStart,
                  const AcGeMatrix3d& at = {}) {
    const double slant = size.y / std::cos(Radians(degrees));
    AcDb3dSolid waste;
    ASSERT_EQ(waste.createBox(size.x, slant, slant), Acad::eOk);
    AcGeMatrix3d place = AcGeMatrix3d::translation({0, -size.y / 2, 0}) *
                         AcGeMatrix3d::rotation(Radians(degrees), AcGeVector3d::kXAxis) *
                         AcGeMatrix3d::translation({0, slant / 2, -slant / 2});
    if (!atStart)
        place = AcGeMatrix3d::mirroring({{0, 0, size.z / 2}, AcGeVector3d::kZAxis}) * place;
    waste.transformBy(at * place);
    EXPECT_EQ(bar.booleanOper(AcDb::kBoolSubtract, waste), Acad::eOk);
}

inline AcGeMatrix3d Anywhere() {
    return AcGeMatrix3d::translation({31, -7, 112}) * AcGeMatrix3d::rotation(0.7, {1, 2, 3});
}
