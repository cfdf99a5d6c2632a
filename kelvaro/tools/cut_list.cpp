// The BOM is the cut list. This command does nothing, and stays for the menus and macros that
// name it.

#include "host/editor/status.h"

namespace kelvaro {

int CutList() {
    return RTNORM;
}

}  // namespace kelvaro
