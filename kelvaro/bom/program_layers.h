// The layers on which the module draws.

#pragma once

#include "kelvaro/core/working_drawing.h"

namespace kelvaro {

struct ProgramLayers {
    AcDbObjectId zero;
    AcDbObjectId dimensions;
    AcDbObjectId hardware;
    AcDbObjectId interferenceSolids;
    AcDbObjectId panels;
    AcDbObjectId vport;
};

// Makes those of LayerColourMap that are missing, and changes none that exists. It is cheap, so
// call it wherever an id is needed.
ProgramLayers CreateProgramLayers(AcDbDatabase& database = WorkingDatabase());

}  // namespace kelvaro
