// Shared by the files that call the kernel, and included by no others.

#pragma once

#include <Standard_Failure.hxx>
#include <gp_Pnt.hxx>

#include "host/drawing/error_status.h"
#include "host/geometry/vector.h"

namespace host::kernel {

inline gp_Pnt ToKernel(const AcGePoint3d& p) {
    return {p.x, p.y, p.z};
}

inline AcGePoint3d FromKernel(const gp_Pnt& p) {
    return {p.X(), p.Y(), p.Z()};
}

inline void Require(bool success) {
    if (!success) throw AcadError(Acad::eGeneralModelingFailure);
}

// The kernel's exceptions are not standard ones, so nothing further up would catch them.
template <class Work>
auto Guarded(Work work) {
    try {
        return work();
    } catch (const Standard_Failure&) {
        throw AcadError(Acad::eGeneralModelingFailure);
    }
}

}  // namespace host::kernel
