// A window in a sheet through which the model is seen. Its display coordinates are those of the
// plane through the target that has the view direction as its normal.

#pragma once

#include "host/drawing/entity.h"

// NOLINTBEGIN(readability-identifier-naming): the platform's interface keeps its names.
class AcDbViewport : public AcDbClass<AcDbViewport, AcDbEntity> {
public:
    // On the paper.
    const AcGePoint3d& centerPoint() const { return m_center; }
    void setCenterPoint(const AcGePoint3d& center) { set(m_center, center); }
    double width() const { return m_width; }
    void setWidth(double width) { set(m_width, width); }
    double height() const { return m_height; }
    void setHeight(double height) { set(m_height, height); }

    void setViewDirection(const AcGeVector3d& direction);
    void setViewTarget(const AcGePoint3d& target) { set(m_target, target); }
    void setViewCenter(const AcGePoint2d& center) { set(m_viewCenter, center); }
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double height) { set(m_viewHeight, height); }

    double customScale() const;  // paper units for one unit of the model
    void setCustomScale(double scale);
    // Where the model appears on the paper; z grows towards the eye.
    AcGeMatrix3d modelToPaper() const;

    bool isOn() const { return m_on; }

    // Each sheet has one viewport that stands for the paper itself and shows no model. That has
    // the number 1, and the others count on in drawing order. -1 outside a drawing.
    bool isPaperView() const { return m_paperView; }
    void setPaperView(bool paperView) { set(m_paperView, paperView); }
    int number() const;

    const AcDbObjectIdArray& frozenLayers() const { return m_frozenLayers; }
    void freezeLayersInViewport(const AcDbObjectIdArray& layers);
    bool isLayerFrozenInViewport(AcDbObjectId layer) const;

    void setVisualStyle(AcDbObjectId style) { set(m_visualStyle, style); }
    bool hidesLines() const;

    const char* className() const override { return "AcDbViewport"; }
    void translateIds(const AcDbIdMapping& mapping) override;
    void draw(GraphicsSink& sink) const override;  // the frame only
    QString dxfName() const override { return QStringLiteral("VIEWPORT"); }
    void dxfOutFields(DxfOutFiler& out) const override;
    void dxfInFields(DxfInFiler& in) override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    void writeViewAsXData(DxfOutFiler& out) const;
    void takeViewFromXData();

    AcGePoint3d m_center;
    double m_width = 1;
    double m_height = 1;
    AcGeVector3d m_direction = AcGeVector3d::kZAxis;
    AcGePoint3d m_target;
    AcGePoint2d m_viewCenter;
    double m_viewHeight = 1;
    double m_twist = 0;
    int m_flags = 0;  // those of the file that the host does not model
    bool m_on = true;
    int m_stacking = 0;  // where a file had it in its stack of viewports; 0: by its number
    bool m_paperView = false;
    // Other programs number only the viewports of the sheet that is current, and give those of
    // the others neither number nor stacking, which they keep.
    bool m_unnumbered = false;
    AcDbObjectIdArray m_frozenLayers;
    AcDbObjectId m_visualStyle;
    AcDbObjectId m_clipBoundary;  // an entity that another program clips it by; the host does not
};
// NOLINTEND(readability-identifier-naming)
