// The kernel's text of a free-form solid, which is packed once more inside its stored form.

#include "host/drawing/error_status.h"
#include "host/solids/kernel.h"
#include "host/solids/shape.h"
#include "host/solids/solid.h"
#include "tests/fuzz/fuzzer.h"

namespace kernel = host::kernel;

QByteArrayList fuzz::Seeds() {
    AcDb3dSolid box;
    box.createBox(1, 2, 3);
    return {kernel::Write(kernel::UnitSphere()), kernel::Write(box.body().shape->KernelSolid(1))};
}

void fuzz::Read(const QByteArray& input) {
    try {
        kernel::Faces(kernel::Read(input));
    } catch (const AcadError&) {
        return;  // refusing it is right
    }
}
