// The question with which the user steps through an extrusion's slots.

#pragma once

#include <QString>

#include <span>

#include "host/geometry/line.h"

namespace kelvaro {

inline const QString kSlotQuestion = QStringLiteral("Is this the correct slot?");

enum class SlotAnswer { Accept, Next, Stop };

// Shows `marker`, in world coordinates under the world UCS, until there is an answer.
SlotAnswer AskAboutSlot(const QString& question, std::span<const AcGeLineSeg3d> marker);

// Whether the point is strictly nearer to the line's start than to its end.
inline bool IsNearerStart(const AcGePoint3d& point, const AcGeLineSeg3d& line) {
    return point.distanceTo(line.endPoint()) > point.distanceTo(line.startPoint());
}

}  // namespace kelvaro
