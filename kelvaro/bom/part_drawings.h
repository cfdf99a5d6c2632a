// The drawings of the catalogue's parts. Each is given by its path, or by a bare name that the
// block library knows. A failure is reported to the user, with the part number.

#pragma once

#include <QString>

#include <memory>

#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

// Null after a failure. A file is parsed once while it stays unchanged.
std::shared_ptr<const AcDbDatabase> ReadPartDrawing(const QString& pathOrName);

// The block definition named after the part. One that exists is used as it is. Null after a
// failure.
AcDbObjectId ImportBlockDefinition(const QString& pathOrName,
                                   AcDbDatabase& target = WorkingDatabase());

void ReportPartFailure(const QString& pathOrName, Acad::ErrorStatus status);

}  // namespace kelvaro
