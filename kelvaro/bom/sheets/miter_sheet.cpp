// A mitered extrusion from the side, with its length and its angles.

#include "host/drawing/entities/polyline.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/bom/sheets/annotator.h"
#include "kelvaro/bom/sheets/generated_graphics.h"
#include "kelvaro/bom/sheets/part_sheets.h"
#include "kelvaro/bom/template_layouts.h"
#include "kelvaro/catalogue/product_lookups.h"
#include "kelvaro/core/entity_xdata.h"
#include "kelvaro/core/flat_pattern.h"

namespace kelvaro {
namespace {

constexpr AcGeVector3d kRight = AcGeVector3d::kXAxis;
constexpr AcGeVector3d kUp = AcGeVector3d::kYAxis;

// However tall the profile is drawn, its figures stay between the title block and the frame.
constexpr double kLowestLine = 1.3;
constexpr double kHighestLine = 7.55;
constexpr double kLineSpacing = 0.3;

// One end's cut, from its long point to its short one.
struct Cut {
    AcGePoint3d tip;
    AcGePoint3d heel;
    AcGeVector3d inward;  // along the bar
    AcGeVector3d across;  // from the tip's face to the heel's
};

Cut MakeCut(const AcGePoint3d& tip, const AcGeVector3d& inward, const AcGeVector3d& across,
            double height, double degrees) {
    return {tip, tip + (across + inward * std::tan(Radians(degrees))) * height, inward, across};
}

double SquareArcRadius(const Cut& cut, double height) {
    const double limit = cut.across.y > 0 ? kHighestLine - kLineSpacing : kLowestLine;
    return std::min(height + 1, std::abs(limit - cut.tip.y));
}

// The text stands on the arc, `towardsText` from the tip. It must meet neither the other end's
// text nor the bar's edge.
double SawArcRadius(const Cut& cut, double height, const AcGeVector3d& towardsText) {
    constexpr double kLargest = 3.4;
    constexpr double kClearance = 0.15;
    constexpr double kRoomyHeight = 0.8;  // from which the text is better off inside the outline
    const double radius = std::min(height + 1, kLargest);
    const double descent = towardsText.dotProduct(cut.across);
    if (std::abs(radius * descent - height) >= kClearance) return radius;
    return (height + (height > kRoomyHeight ? -kClearance : kClearance)) / descent;
}

// The angle once from the square end, and once from the bar's length, as a saw's fence has it.
void AnnotateCut(const Annotator& sheet, const Cut& cut, double height) {
    constexpr double kStub = 0.01;
    const AcGeVector3d slope = (cut.heel - cut.tip).normal();
    const AcGeVector3d square = (cut.across + slope).normal();
    const AcGeVector3d saw = (cut.inward + slope).normal();
    sheet.AddAngularDimension(cut.tip, cut.tip + cut.across * kStub, cut.heel,
                              cut.tip + square * SquareArcRadius(cut, height), {});
    sheet.AddAngularDimension(cut.tip, cut.tip + cut.inward * kStub, cut.heel,
                              cut.tip + saw * SawArcRadius(cut, height, saw), " - For Saw");
}

void NoteCounterbore(const Annotator& sheet, const Cut& cut) {
    sheet.AddLeaderNote("Include Counterbore", cut.tip + cut.inward * 0.5,
                        cut.tip + cut.inward - cut.across * 0.5);
}

}  // namespace

void MiterSheet(const QString& sheet, const std::vector<ExtrusionRecord>& group, Units units) {
    using Area = SheetDrawingArea;
    const ExtrusionRecord& bar = group.front();
    ClaimSheet(sheet, bar.Id, bar.PartNumber, group.size());
    if (bar.Length <= 0) return;

    const double scale = Area::kWidth / bar.Length;
    const bool keepsTopOrBottom = bar.MiterKeepFace == 0 || bar.MiterKeepFace == 2;
    const double height = scale * (keepsTopOrBottom ? bar.YDim : bar.XDim);
    const AcGePoint3d topLeft = Area::kCentre - kRight * (Area::kWidth / 2) + kUp * (height / 2);
    const AcGePoint3d topRight = topLeft + kRight * Area::kWidth;
    const bool parallel = bar.MiterMode == 0;
    const Cut near = MakeCut(topLeft, kRight, -kUp, height, bar.Miter1);
    const Cut far = MakeCut(parallel ? topRight - kUp * height : topRight, -kRight,
                            parallel ? kUp : -kUp, height, std::max(bar.Miter2, 0.0));
    const AcGePoint3dArray outline{near.tip, parallel ? far.heel : far.tip,
                                   parallel ? far.tip : far.heel, near.heel};
    AddGenerated(SheetSpace(sheet), CreateProgramLayers().zero,
                 std::make_unique<AcDbPolyline>(AsLoop(outline), true));

    const Annotator annotator(SheetSpace(sheet), units, scale);
    const bool anglesAbove = parallel && bar.Miter2 > 0;
    const double lengthLine =
        std::min(topLeft.y + 1 + (anglesAbove ? kLineSpacing : 0), kHighestLine);
    annotator.AddRotatedDimension(near.tip, far.tip, {Area::kCentre.x, lengthLine, 0}, 0);
    annotator.AddRotatedDimension(outline[1], outline[2], topRight + kRight * 0.5, kPi / 2);
    AnnotateCut(annotator, near, height);
    if (bar.Miter2 > 0) AnnotateCut(annotator, far, height);

    const EntityXData xdata(bar.Id);
    if (xdata.HasKey(key::kCb1Link)) NoteCounterbore(annotator, near);
    if (xdata.HasKey(key::kCb2Link)) NoteCounterbore(annotator, far);
}

void MarkWithSheet(AcDbObjectId entity, const QString& sheet) {
    EntityXData xdata(entity);
    xdata.SetString(key::kSheet, kXdText, sheet);
    xdata.Save();
}

void ClaimSheet(const QString& sheet, AcDbObjectId part, const QString& product,
                std::size_t count) {
    MarkWithSheet(part, sheet);
    SetTitleAttribute(GetProductDescription(product), "MATERIAL", SheetSpace(sheet));
    SetTitleAttribute(QString::number(count), "QTY", SheetSpace(sheet));
    SetLayoutTag("??", sheet);  // until the next BOM gives the item number
}

}  // namespace kelvaro
