#include "kelvaro/bom/sheets/annotator.h"

#include "host/drawing/drawing.h"
#include "host/drawing/entities/angular_dimension.h"
#include "host/drawing/entities/diametric_dimension.h"
#include "host/drawing/entities/leader.h"
#include "host/drawing/entities/ordinate_dimension.h"
#include "host/drawing/entities/rotated_dimension.h"
#include "kelvaro/bom/program_layers.h"
#include "kelvaro/bom/sheets/generated_graphics.h"
#include "kelvaro/core/module_values.h"
#include "kelvaro/core/unit_factors.h"

namespace kelvaro {
namespace {

constexpr double kTightGap = 0.03;

AcDbObjectId GetDimStyleId() {
    return LookUp(WorkingDatabase().dimStyleTableId(),
                  MetricUnits ? "Standard-Metric" : "Standard");
}

}  // namespace

Annotator::Annotator(AcDbObjectId space, double scale)
    : m_space(space),
      m_scale(scale),
      m_layer(CreateProgramLayers().dimensions),
      m_style(GetDimStyleId()) {}

void Annotator::AddRotatedDimension(const AcGePoint3d& first, const AcGePoint3d& second,
                                    const AcGePoint3d& onLine, double rotation) const {
    Add(std::make_unique<AcDbRotatedDimension>(rotation, first, second, onLine));
}

void Annotator::AddAngularDimension(const AcGePoint3d& vertex, const AcGePoint3d& first,
                                    const AcGePoint3d& second, const AcGePoint3d& arcPoint,
                                    const QString& suffix) const {
    auto dimension =
        std::make_unique<AcDb2LineAngularDimension>(vertex, first, vertex, second, arcPoint);
    if (!suffix.isEmpty()) dimension->setDimensionText("<>" + suffix);
    dimension->setTextPosition(arcPoint);
    dimension->setDimVar(DimVar::dimtmove, 1);
    Add(std::move(dimension));
}

void Annotator::AddDiametricDimension(const AcGePoint3d& centre, double radius) const {
    constexpr double kLeaderLength = 0.5;
    const AcGeVector3d slant = AcGeVector3d(1, 1, 0).normal() * radius;
    auto dimension =
        std::make_unique<AcDbDiametricDimension>(centre + slant, centre - slant, kLeaderLength);
    dimension->setDimVar(DimVar::dimgap, kTightGap);
    Add(std::move(dimension));
}

void Annotator::AddOrdinateDimension(const AcGePoint3d& origin, const AcGePoint3d& point,
                                     AcGePoint3d leaderEnd) {
    const bool measuresX = !(point - leaderEnd).isParallelTo(AcGeVector3d::kXAxis, ModuleTolerance);
    leaderEnd = ClearOfOthers(leaderEnd, measuresX);
    m_ordinates.push_back({leaderEnd, measuresX});

    auto dimension = std::make_unique<AcDbOrdinateDimension>(measuresX, point, leaderEnd);
    dimension->setOrigin(origin);
    dimension->setDimVar(DimVar::dimgap, kTightGap);
    Add(std::move(dimension));
}

AcGePoint3d Annotator::ClearOfOthers(AcGePoint3d leaderEnd, bool measuresX) const {
    const auto style = OpenForRead<AcDbDimStyleTableRecord>(m_style);
    const double height = style ? style->dimtxt() : 0;
    // Figures stand side by side along the axis that they measure, and are about five heights long.
    const AcGeVector3d across = measuresX ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    const auto collides = [&](const PlacedOrdinate& other) {
        const AcGeVector3d apart = leaderEnd - other.leaderEnd;
        return other.measuresX == measuresX && apart.length() <= 6 * height &&
               std::abs(apart.dotProduct(across)) < 1.5 * height;
    };
    double side = 0;
    for (auto other = std::ranges::find_if(m_ordinates, collides); other != m_ordinates.end();
         other = std::ranges::find_if(m_ordinates, collides)) {
        const double apart = (leaderEnd - other->leaderEnd).dotProduct(across);
        if (side == 0) side = apart < 0 ? -1 : 1;
        leaderEnd += across * (side * 2 * height - apart);
    }
    return leaderEnd;
}

void Annotator::AddLeaderNote(const QString& text, const AcGePoint3d& arrow, const AcGePoint3d& at,
                              int colorIndex) const {
    constexpr double kTextGap = 0.0625;
    const bool toTheRight = at.x > arrow.x;
    const AcDbObjectId note = AddNote(
        text, at, toTheRight ? AcDbMText::kMiddleLeft : AcDbMText::kMiddleRight, colorIndex);

    auto leader = std::make_unique<AcDbLeader>();
    leader->setColorIndex(colorIndex);
    leader->setDimensionStyle(m_style);
    leader->appendVertex(arrow);
    leader->appendVertex(at);
    leader->setAnnotationOffset({toTheRight ? -kTextGap : kTextGap, 0, 0});
    if (const auto added =
            OpenForWrite<AcDbLeader>(AddGenerated(m_space, m_layer, std::move(leader)))) {
        added->attachAnnotation(note);
        added->evaluateLeader();
    }
}

AcDbObjectId Annotator::AddNote(const QString& text, const AcGePoint3d& at,
                                AcDbMText::AttachmentPoint attachment, int colorIndex) const {
    auto note = std::make_unique<AcDbMText>();
    note->setTextHeight(0.1);
    note->setWidth(1.0);
    note->setAttachment(attachment);
    note->setTextStyle(LookUp(WorkingDatabase().textStyleTableId(), "STANDARD"));
    note->setContents(AcDbMText::Escaped(text));
    note->setColorIndex(colorIndex);
    note->setLocation(at);
    return AddGenerated(m_space, m_layer, std::move(note));
}

void Annotator::Add(std::unique_ptr<AcDbDimension> dimension) const {
    dimension->setDimensionStyle(m_style);
    dimension->setDimscale(1);
    dimension->setDimlfac(LengthFactor / m_scale);
    AddGenerated(m_space, m_layer, std::move(dimension));
}

}  // namespace kelvaro
