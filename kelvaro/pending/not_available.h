// Each file of this folder holds the place of something that is still to be built.

#pragma once

#include "host/editor/display.h"
#include "host/editor/status.h"

namespace kelvaro {

inline int NotAvailableYet(const QString& command) {
    acutPrintf("\n" + command + " is not available yet.\n");
    return RTNORM;
}

}  // namespace kelvaro
