// Turns a profile drawing into an extrusion: a solid, with the xdata by which every other command
// knows it.

#pragma once

#include <QString>

#include "host/drawing/database.h"
#include "kelvaro/catalogue/extrusion_profile.h"

namespace kelvaro {

struct ExtrusionPlacement {
    AcGePoint3d position;
    AcGeVector3d direction;
    double rotation = 0;  // of the profile, about the direction
    double length = 0;    // negative: on the other side of the position
};

// Appends one solid to the block `owner` for each region of the drawing, which is given by its path
// or by its name in the block library. Answers the last solid, or a null id after a failure, which
// has been reported.
AcDbObjectId BuildExtrusionSolid(AcDbObjectId owner, const QString& drawing,
                                 ExtrusionPlacement placement, const QString& layer,
                                 const ExtrusionProfile& profile);

}  // namespace kelvaro
