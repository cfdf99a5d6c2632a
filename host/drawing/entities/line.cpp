#include "host/drawing/entities/line.h"

namespace {
const DxfEntityType kType("LINE", DxfEntityType::Make<AcDbLine>);
}

void AcDbLine::draw(GraphicsSink& sink) const {
    sink.polyline(std::array{m_start, m_end}, false);
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& matrix) {
    m_start.transformBy(matrix);
    m_end.transformBy(matrix);
    return Acad::eOk;
}

void AcDbLine::dxfOutFields(DxfOutFiler& out) const {
    out.subclass("AcDbLine");
    out.point(10, m_start);
    out.point(11, m_end);
}

void AcDbLine::dxfInFields(DxfInFiler& in) {
    m_start = in.point(10);
    m_end = in.point(11);
}
