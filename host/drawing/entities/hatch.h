// A flat area filled with a pattern, in any plane. An associative hatch belongs to the curves that
// bound it: once it is their persistent reactor it follows them, cannot be moved away from them,
// loses a hole with that hole's curve, and is erased with its outline.

#pragma once

#include "host/drawing/annotation/hatch_loop.h"
#include "host/drawing/annotation/hatch_pattern.h"
#include "host/drawing/edge_loops.h"
#include "host/drawing/entity.h"

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbHatch : public AcDbClass<AcDbHatch, AcDbEntity> {
public:
    // A new hatch is "SOLID". eKeyNotFound, and no change, for a name that is not predefined.
    Acad::ErrorStatus setPattern(const QString& name);
    const QString& patternName() const { return m_pattern.name; }
    Acad::ErrorStatus setPatternScale(double scale);  // before or after the pattern

    // Set it before appending loops. The caller makes the hatch a persistent reactor of each curve.
    void setAssociative(bool associative);
    bool associative() const { return m_associative; }

    // The curves together form one closed loop. The first loop gives the hatch its plane.
    Acad::ErrorStatus appendLoop(const AcDbObjectIdArray& curves);
    // The same for a loop that no curve of the drawing stands behind.
    Acad::ErrorStatus appendEdgeLoop(const std::vector<AcDbCurve::Edge>& edges);
    AcDbObjectIdArray getAssocObjIds() const;  // in the order of the loops
    // Takes its loops from their curves again.
    Acad::ErrorStatus evaluateHatch();

    const char* className() const override { return "AcDbHatch"; }
    void draw(GraphicsSink& sink) const override;
    AcDbExtents getGeomExtents() const override;
    const AcGePlane& plane() const { return m_plane; }
    std::optional<AcGePlane> getPlane() const override { return m_plane; }
    std::vector<std::unique_ptr<AcDbEntity>> explode() const override;  // the pattern's lines
    void sourceChanged(const AcDbObject& source) override;
    void translateIds(const AcDbIdMapping& mapping) override;
    QString dxfName() const override { return QStringLiteral("HATCH"); }
    void dxfOutFields(DxfOutFiler& out) const override;
    void dxfInFields(DxfInFiler& in) override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void shapeLoop(host::HatchLoop& loop, const host::FlatLoops& flat);
    bool followsItsCurves() const;
    void dropAssociation();
    void dropLoopOf(AcDbObjectId erasedCurve);
    void moveToPlane(const AcGePlane& plane, const AcGeMatrix3d& matrix);
    void writePlane(DxfOutFiler& out) const;
    std::vector<AcGePoint3dArray> outlines() const;
    AcGePoint3dArray strokes(std::span<const AcGePoint3dArray> outlines) const;

    AcGePlane m_plane;  // its object coordinate system, at its elevation
    std::vector<host::HatchLoop> m_loops;
    host::HatchPattern m_pattern;
    bool m_associative = false;
    // Kept for other programs.
    int m_islandStyle = 0;
    DxfGroups m_gradient;
    std::optional<double> m_pixelSize;  // that another program found its loops with
    std::vector<AcGePoint2d> m_seeds;   // that another program found its area from
    DxfAsRead m_planeAsRead;
    DxfAsRead m_patternAsRead;
};
// NOLINTEND(readability-identifier-naming)
