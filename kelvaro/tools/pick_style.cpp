// Switches the selection of whole groups on and off.

#include "host/editor/host_api.h"

namespace kelvaro {

int TogglePickStyle() {
    const int style = (SysVar<int>("PICKSTYLE") + 1) % 2;
    acedSetVar("PICKSTYLE", style);
    acutPrintf(style == 1 ? "\nGroup Selection ON" : "\nGroup Selection OFF");
    return RTNORM;
}

}  // namespace kelvaro
