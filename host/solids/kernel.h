// All that we ask of the modelling kernel, Open CASCADE. Whatever goes wrong in it is thrown as an
// AcadError with eGeneralModelingFailure.

#pragma once

#include <QByteArray>

#include "host/solids/body.h"
#include "host/solids/boundary.h"
#include "host/solids/profile.h"

class TopoDS_Shape;

namespace host::kernel {

using Solid = std::shared_ptr<const TopoDS_Shape>;

struct Measures {
    double area = 0;
    double volume = 0;
};

Solid Sweep(const Profile& profile, const AcGeVector3d& path);
Solid UnitSphere();
// `frame` keeps all angles.
Solid Transformed(const Solid& solid, const AcGeMatrix3d& frame);
// Null when nothing is left.
Solid Combine(AcDb::BoolOperType operation, const Solid& solid, const Solid& other);

Measures Measure(const Solid& solid);
Mesh Tessellate(const Solid& solid);
std::vector<AcBrFace> Faces(const Solid& solid);

QByteArray Write(const Solid& solid);
Solid Read(const QByteArray& text);

}  // namespace host::kernel
