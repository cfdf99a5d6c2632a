#include "host/drawing/annotation/dimension_sketch.h"

#include "host/drawing/entities/arc.h"
#include "host/drawing/entities/filled_solid.h"
#include "host/drawing/entities/line.h"

namespace host {
namespace {

constexpr double kTiny = 1e-9;
constexpr double kArrowHalfWidth = 1.0 / 6;  // of its length

}  // namespace

DimensionSketch::DimensionSketch(DimVariables variables, const AcGePlane& axes)
    : m_variables(std::move(variables)), m_axes(axes) {
    m_text.setPlane(axes);
    m_text.setAttachment(AcDbMText::kMiddleCenter);
    m_text.setTextHeight(size(DimVar::dimtxt));
}

double DimensionSketch::size(DimVar variable) const {
    const double scale = m_variables.real(DimVar::dimscale);
    return std::abs(m_variables.real(variable)) * (scale > 0 ? scale : 1);
}

void DimensionSketch::setText(const QString& contents, AcDbObjectId style,
                              const std::optional<AcGePoint3d>& chosenPosition) {
    m_chosenPosition = chosenPosition;
    if (contents.trimmed().isEmpty()) return;
    m_text.setContents(contents);
    m_text.setTextStyle(style);
    const double gap = size(DimVar::dimgap);
    m_halfText = {m_text.actualWidth() / 2 + gap, m_text.actualHeight() / 2 + gap};
}

void DimensionSketch::turnText(const AcGeVector3d& line, bool level) {
    constexpr double kUpright = 1e-6;
    AcGeVector3d along = level ? m_axes.xAxis() : line;
    const double rightwards = along.dotProduct(m_axes.xAxis());
    if (std::abs(rightwards) < kUpright ? along.dotProduct(m_axes.yAxis()) < 0 : rightwards < 0)
        along = -along;
    m_text.setPlane({textPosition(), along, m_axes.normal().crossProduct(along)});
}

double DimensionSketch::textReach(const AcGeVector3d& direction) const {
    const AcGePlane& plane = m_text.plane();
    return m_halfText.x * std::abs(direction.dotProduct(plane.xAxis())) +
           m_halfText.y * std::abs(direction.dotProduct(plane.yAxis()));
}

AcGeVector3d DimensionSketch::textLift(const AcGeVector3d& line) const {
    const bool above = isSet(DimVar::dimtad) && line.isParallelTo(m_text.direction(), {0, 1e-6});
    return above ? m_text.plane().yAxis() * m_halfText.y : AcGeVector3d();
}

void DimensionSketch::placeText(const AcGePoint3d& middle) {
    moveText(m_chosenPosition.value_or(middle));
}

void DimensionSketch::leadToMovedText(const AcGePoint3d& point) {
    constexpr int kMovesWithLeader = 1;
    const AcGeVector3d away = textPosition() - point;
    if (m_variables.integer(DimVar::dimtmove) == kMovesWithLeader &&
        away.length() > textReach(away.normal()) + arrowSize())
        line(point, textPosition());
}

bool DimensionSketch::isUnderText(const AcGePoint3d& point) const {
    const AcGePoint2d at = m_text.plane().paramOf(point);
    return std::abs(at.x) < m_halfText.x - kTiny && std::abs(at.y) < m_halfText.y - kTiny;
}

void DimensionSketch::line(const AcGePoint3d& from, const AcGePoint3d& to) {
    const AcGePoint2d a = m_text.plane().paramOf(from);
    const AcGePoint2d b = m_text.plane().paramOf(to);
    // The share of the way at which it passes under the text, and at which it comes out.
    double enter = 0;
    double leave = 1;
    for (const auto& [start, run, half] :
         {std::array{a.x, b.x - a.x, m_halfText.x}, std::array{a.y, b.y - a.y, m_halfText.y}}) {
        if (std::abs(run) < kTiny) continue;
        enter = std::max(enter, -start / run - half / std::abs(run));
        leave = std::min(leave, -start / run + half / std::abs(run));
    }
    const auto at = [&](double share) { return from + (to - from) * share; };
    const auto add = [&](const AcGePoint3d& start, const AcGePoint3d& end) {
        if (start.distanceTo(end) > kTiny)
            m_pieces.push_back(std::make_unique<AcDbLine>(start, end));
    };
    if (enter >= leave || !isUnderText(at((enter + leave) / 2))) return add(from, to);
    add(from, at(enter));
    add(at(leave), to);
}

void DimensionSketch::arc(const AcGeCircArc3d& arc) {
    constexpr int kSteps = 180;
    const double step = arc.sweep / kSteps;
    int first = 0;
    for (int i = 0; i <= kSteps; ++i) {
        if (i < kSteps && !isUnderText(arc.evalPoint(arc.startAngle + step * (i + 0.5)))) continue;
        const AcGeCircArc3d clear{arc.plane, arc.radius, arc.startAngle + step * first,
                                  step * (i - first)};
        if (std::abs(clear.sweep) * arc.radius > kTiny)
            m_pieces.push_back(std::make_unique<AcDbArc>(clear));
        first = i + 1;
    }
}

void DimensionSketch::extensionLine(const AcGePoint3d& origin, const AcGePoint3d& foot) {
    const AcGeVector3d outwards = (foot - origin).normal();
    const double offset = std::min(size(DimVar::dimexo), origin.distanceTo(foot));
    line(origin + outwards * offset, foot + outwards * size(DimVar::dimexe));
}

void DimensionSketch::arrow(const AcGePoint3d& tip, const AcGeVector3d& pointing) {
    const AcGeVector3d across = m_axes.normal().crossProduct(pointing);
    if (const double tick = size(DimVar::dimtsz); tick > 0)
        return line(tip - (pointing + across) * tick, tip + (pointing + across) * tick);
    if (arrowSize() < kTiny) return;
    const AcGePoint3d back = tip - pointing * arrowSize();
    const AcGeVector3d wing = across * arrowSize() * kArrowHalfWidth;
    m_pieces.push_back(std::make_unique<AcDbSolid>(tip, back + wing, back - wing));
}

DimensionSketch::Pieces DimensionSketch::take() {
    std::ranges::move(m_text.explode(), std::back_inserter(m_pieces));
    return std::move(m_pieces);
}

}  // namespace host
