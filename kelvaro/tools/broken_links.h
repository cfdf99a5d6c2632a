// Parts point at one another by handles. This finds those that lead nowhere, and changes nothing.

#pragma once

#include <QString>

#include <vector>

#include "host/geometry/vector.h"

namespace kelvaro {

struct AuditFinding {
    QString message;
    AcGePoint3dArray places;  // one for each broken link
};

// One finding for each of the seven kinds of link, also when all of that kind are sound.
std::vector<AuditFinding> FindBrokenLinks();

}  // namespace kelvaro
