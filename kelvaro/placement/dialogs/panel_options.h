// Asks how a panel is to be held in its frame.

#pragma once

#include "kelvaro/placement/panels/panel_options.h"

namespace kelvaro {

struct CRetainerOptionsDlg {
    // A dialog that is closed without OK answers the choice that it opened with.
    static Retainer Ask(double sheetThickness);
};

}  // namespace kelvaro
