// Edits the list of parts that are shipped loose with the frame.

#include "host/editor/status.h"
#include "kelvaro/tools/dialogs/spare_parts_dialog.h"

namespace kelvaro {

int BrowseSpareParts() {
    if (const auto spares = CSparePartsDlg::Ask(LoadSpareParts())) SaveSpareParts(*spares);
    return RTNORM;
}

}  // namespace kelvaro
