#include "host/dxf/foreign_repairs.h"

#include "host/dxf/field_list.h"

namespace host::dxf {

void RepairEllipse(DxfGroups& fields, AcDbDatabase& database) {
    DxfInFiler in(fields, database, false);
    const double ratio = in.real(40);
    if (ratio <= 1) return;
    const double start = NormalizedAngle(in.real(41) - kPi / 2);
    FieldList out(false);
    out.subclass("AcDbEllipse");
    out.point(10, in.point(10));
    out.vector(11, in.normal().crossProduct(in.vector(11)) * ratio);
    out.normal(in.normal());
    out.real(40, 1 / ratio);
    out.real(41, start);
    out.real(42, start + in.real(42, 2 * kPi) - in.real(41));
    fields = std::move(out.groups);
}

}  // namespace host::dxf
