// A part of a circle. It runs counter-clockwise about its normal, and its angles count from the x
// axis that the arbitrary-axis rule gives.

#pragma once

#include "host/drawing/entity.h"

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbArc : public AcDbClass<AcDbArc, AcDbCurve> {
public:
    AcDbArc() = default;
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
            double endAngle);
    // Covers the same points; a clockwise `arc` has its ends exchanged.
    explicit AcDbArc(const AcGeCircArc3d& arc);

    const AcGePoint3d& center() const { return m_arc.plane.pointOnPlane(); }
    AcGeVector3d normal() const { return m_arc.plane.normal(); }
    double radius() const { return m_arc.radius; }
    double startAngle() const { return m_arc.startAngle; }
    double endAngle() const { return NormalizedAngle(m_arc.startAngle + m_arc.sweep); }

    const char* className() const override { return "AcDbArc"; }
    std::vector<Edge> edges() const override { return {m_arc}; }
    bool isClosed() const override { return m_arc.sweep >= 2 * kPi; }
    std::optional<AcGePlane> getPlane() const override { return m_arc.plane; }
    void draw(GraphicsSink& sink) const override { sink.Arc(m_arc); }
    QString dxfName() const override { return QStringLiteral("ARC"); }
    void dxfOutFields(DxfOutFiler& out) const override;
    void dxfInFields(DxfInFiler& in) override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void writeFields(DxfOutFiler& out) const;

    AcGeCircArc3d m_arc;
    DxfAsRead m_asRead;
};
// NOLINTEND(readability-identifier-naming)
