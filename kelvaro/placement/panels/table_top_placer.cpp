// Places a level, rectangular table top between two corners.

#include "host/editor/host_api.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/catalogue/module_values.h"
#include "kelvaro/core/block_library.h"
#include "kelvaro/core/picking.h"
#include "kelvaro/core/reactor_pause.h"
#include "kelvaro/placement/panels/panel_body.h"
#include "kelvaro/placement/panels/sheet_product.h"

namespace kelvaro {
namespace {

// Turns two picked corners into a level plate and stores on it the sheet's data, a bracket number
// and a bracket quantity. PlaceTableTop checks the layer and loads the sheet product once, then
// hands each pair of corners, converted from the UCS to world coordinates, to BuildTop. BuildTop
// measures the rectangle in the plane from LevelPlane and adds the plate only after area and
// material size have passed. BracketCount works from the side lengths: 60 by 30 gives 2 * (2 + 1)
// = 6, while 20 by 20 gives 0 and is raised to 4.
int BracketCount(const AcGeVector3d& size) {
    constexpr double kPitch = 24;
    constexpr int kLeast = 4;
    // The cast cuts off the fraction, so the small addend keeps a side of 47.99999999999 at two
    // pitches instead of one.
    const auto pairs = [](double side) { return static_cast<int>(side / kPitch + 1e-9); };
    return std::max(kLeast, 2 * (pairs(size.x) + pairs(size.y)));
}

// The top's edges follow the rubber band when the UCS is level and turned, else the world's axes.
AcGePlane LevelPlane(const AcGePoint3d& corner) {
    const AcGeMatrix3d ucs = acedGetCurrentUCS();
    const bool level = ucs.zAxis().isParallelTo(AcGeVector3d::kZAxis, ModuleTolerance);
    // A rectangle's edges look the same after a quarter turn, so the remainder suffices: a UCS x
    // axis at 80 degrees gives -10.
    const double turn = level ? std::remainder(ucs.xAxis().angleOnPlane({}), kPi / 2) : 0;
    return AcGePlane(corner, AcGeVector3d::kZAxis).rotateBy(turn, AcGeVector3d::kZAxis, corner);
}

// False when the user is to give other corners.
bool BuildTop(const SheetProduct& sheet, const AcGePoint3d& first, const AcGePoint3d& opposite) {
    const AcGePlane plane = LevelPlane(first);
    // Either value is negative when the opposite corner lies on that side of the first, hence the
    // absolute values in the area test.
    const auto [x, y] = plane.paramOf(opposite);
    const AcDbExtents extents({}, {x, y, 0});
    if (std::min(std::abs(x), std::abs(y)) <= ModuleTolerance.equalPoint()) {
        acutPrintf("\nThe two corners span no area.");
        return false;
    }
    if (!CheckMaterialSize(extents, sheet.maxWidth, sheet.maxHeight)) return false;

    EntityXData top(
        AddPlate({first, plane.evalPoint({0, y}), plane.evalPoint({x, y}), plane.evalPoint({x, 0})},
                 AcGeVector3d::kZAxis * std::max(sheet.thickness, 0.0)));
    WriteSheetPart(top, sheet.id, first, extents.size(), sheet.thickness);
    top.SetString(key::kMountBraket, kXdText, "13KT5548");
    top.SetInt16(key::kMountQty, BracketCount(extents.size()));
    return top.Save();
}

}  // namespace

int PlaceTableTop() {
    const auto part = ChosenPart();
    if (!part) return RTNORM;
    const ReactorPause pause;
    if (!CheckLayersWritable({CreateProgramLayers().panels})) return RTNORM;
    const auto sheet = LoadSheetProduct(part->number);
    for (bool again = sheet.has_value(); again;) {
        const auto first = acedGetPoint("\nSelect first corner point: ");
        if (!first) break;
        const auto opposite = acedGetCorner("\nSelect opposite corner of top: ", *first);
        if (!opposite) break;
        const AcGeMatrix3d toWorld = acedGetCurrentUCS();
        // A rejected top asks for new corners even when the part is not to repeat.
        again = !BuildTop(*sheet, toWorld * *first, toWorld * *opposite) || part->repeat;
    }
    return RTNORM;
}

}  // namespace kelvaro
